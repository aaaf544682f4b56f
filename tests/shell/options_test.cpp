// The command line: which arguments start the game, print a text, or are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace {

// Unknown stays null unless the action is OPTIONS_UNKNOWN; then it holds the refused argument as
// typed.
struct OptionsCase {
    std::vector<const char*> Arguments;  // after the program name
    int32_t Action;
    bool FullScreen;
    const char* Unknown;
};

TEST(Options, EachCommandLineGivesItsAction) {
    // Arguments are judged from left to right and the first one that settles the outcome wins:
    // "--help --bogus" gives help, while "--bogus --help" is refused. The full screen flag is
    // expected only with OPTIONS_RUN, so "--fullscreen --version" reports false.
    const OptionsCase cases[] = {
        {{}, OPTIONS_RUN, false, nullptr},
        {{"--fullscreen"}, OPTIONS_RUN, true, nullptr},
        {{"--fullscreen", "--fullscreen"}, OPTIONS_RUN, true, nullptr},
        {{"--help"}, OPTIONS_HELP, false, nullptr},
        {{"-h"}, OPTIONS_HELP, false, nullptr},
        {{"--version"}, OPTIONS_VERSION, false, nullptr},
        {{"--fullscreen", "--version"}, OPTIONS_VERSION, false, nullptr},
        {{"--help", "--bogus"}, OPTIONS_HELP, false, nullptr},
        {{"--bogus", "--help"}, OPTIONS_UNKNOWN, false, "--bogus"},
        {{"--fullscreen", "-x"}, OPTIONS_UNKNOWN, false, "-x"},
        {{"Data"}, OPTIONS_UNKNOWN, false, "Data"},
        {{"--full"}, OPTIONS_UNKNOWN, false, "--full"},
        {{""}, OPTIONS_UNKNOWN, false, ""},
    };
    for (const OptionsCase& c : cases) {
        // Unlike the argv of main, this vector has no closing null pointer, so the parser must go
        // by the count.
        std::vector<const char*> argv = {"marrowgate"};
        argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
        std::string shown;
        for (const char* argument : c.Arguments) shown += std::string(" '") + argument + "'";
        Options options = ParseOptions(int(argv.size()), argv.data());
        EXPECT_EQ(options.Action, c.Action) << shown;
        EXPECT_EQ(options.FullScreen, c.FullScreen) << shown;
        // EXPECT_STREQ takes two nulls as equal but null and "" as different, so a refused empty
        // argument is told apart from none.
        EXPECT_STREQ(options.Unknown, c.Unknown) << shown;
    }
}

}  // namespace
