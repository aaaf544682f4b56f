// The command line: which arguments start the game, print a text, or are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace {

// In the expected results both flags are false unless Action is OPTIONS_RUN, even when a flag came
// before the deciding argument.
struct OptionsCase {
    std::vector<const char*> Arguments;  // after the program name
    int32_t Action;
    bool FullScreen;
    bool SaveGames;
    // The first refused argument as it was typed, or null when none is refused; an empty argument
    // is refused too and gives "", not null.
    const char* Unknown;
};

// The first argument that is not a run flag decides: "--help --bogus" gives the help, "--bogus
// --help" is refused. Run flags combine in either order and may repeat.
TEST(Options, EachCommandLineGivesItsAction) {
    const OptionsCase cases[] = {
        {{}, OPTIONS_RUN, false, false, nullptr},
        {{"--fullscreen"}, OPTIONS_RUN, true, false, nullptr},
        {{"--fullscreen", "--fullscreen"}, OPTIONS_RUN, true, false, nullptr},
        {{"--save-games"}, OPTIONS_RUN, false, true, nullptr},
        {{"--save-games", "--fullscreen"}, OPTIONS_RUN, true, true, nullptr},
        {{"--save-games", "--help"}, OPTIONS_HELP, false, false, nullptr},
        {{"--help"}, OPTIONS_HELP, false, false, nullptr},
        {{"-h"}, OPTIONS_HELP, false, false, nullptr},
        {{"--version"}, OPTIONS_VERSION, false, false, nullptr},
        {{"--fullscreen", "--version"}, OPTIONS_VERSION, false, false, nullptr},
        {{"--reset-keys"}, OPTIONS_RESET_KEYS, false, false, nullptr},
        {{"--fullscreen", "--reset-keys", "--help"}, OPTIONS_RESET_KEYS, false, false, nullptr},
        {{"--save-games", "--reset-keys"}, OPTIONS_RESET_KEYS, false, false, nullptr},
        {{"--reset"}, OPTIONS_UNKNOWN, false, false, "--reset"},
        {{"--help", "--bogus"}, OPTIONS_HELP, false, false, nullptr},
        {{"--bogus", "--help"}, OPTIONS_UNKNOWN, false, false, "--bogus"},
        {{"--fullscreen", "-x"}, OPTIONS_UNKNOWN, false, false, "-x"},
        {{"Data"}, OPTIONS_UNKNOWN, false, false, "Data"},
        {{"--full"}, OPTIONS_UNKNOWN, false, false, "--full"},
        {{""}, OPTIONS_UNKNOWN, false, false, ""},
    };
    for (const OptionsCase& c : cases) {
        // ParseOptions gets a count that includes the program name, so a row without arguments
        // passes 1. Unlike main's argv, this one has no null after its last element, so the count
        // is the only end mark.
        std::vector<const char*> argv = {"marrowgate"};
        argv.insert(argv.end(), c.Arguments.begin(), c.Arguments.end());
        // The quotes keep an empty argument visible in a failure message, as ''.
        std::string shown;
        for (const char* argument : c.Arguments) shown += std::string(" '") + argument + "'";
        Options options = ParseOptions(int(argv.size()), argv.data());
        EXPECT_EQ(options.Action, c.Action) << shown;
        EXPECT_EQ(options.FullScreen, c.FullScreen) << shown;
        EXPECT_EQ(options.SaveGames, c.SaveGames) << shown;
        // Compares the text, not the pointers; null equals only null, so the "" row fails if null
        // comes back.
        EXPECT_STREQ(options.Unknown, c.Unknown) << shown;
    }
}

}  // namespace
