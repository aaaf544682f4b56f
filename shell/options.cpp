// The command line: the options, the help that lists them, and the actions that end at once.
#include "shell/options.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/input/input.h"

#ifndef MARROWGATE_VERSION
// Has to be a string literal, since ReportOptions joins it to "marrowgate " by literal
// concatenation.
#define MARROWGATE_VERSION "unknown"
#endif

// Written by hand apart from OPTION_NAMES, so a new option needs an entry in both.
static const char HELP_TEXT[] =
    "Usage: marrowgate [--fullscreen] [--save-games]\n"
    "       marrowgate --reset-keys\n"
    "A chess game against the computer. Reads Data and Config.ini in the working folder.\n"
    "\n"
    "  --fullscreen  start in full screen; Alt+Enter or F11 switches at any time\n"
    "  --save-games  keep every finished game as PGN in Games/ under the working folder\n"
    "  --reset-keys  write the default Config.ini, keep the old one as .bak, and exit\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n";

// An option that runs the game switches the field on.
struct OptionName {
    const char* Name;
    int32_t Action;
    // Null for an option that ends at once; a row with OPTIONS_RUN needs a member here, because
    // ParseOptions writes through it unchecked.
    bool Options::*Switch;
};
static const OptionName OPTION_NAMES[] = {
    {"--help", OPTIONS_HELP, nullptr}, {"-h", OPTIONS_HELP, nullptr}, {"--version", OPTIONS_VERSION, nullptr},
    {"--reset-keys", OPTIONS_RESET_KEYS, nullptr}, {"--fullscreen", OPTIONS_RUN, &Options::FullScreen},
    {"--save-games", OPTIONS_RUN, &Options::SaveGames},
};

// Read left to right: the first unknown argument or option that ends at once decides.
Options ParseOptions(int argc, const char* const* argv) {
    Options options = {OPTIONS_RUN, false, false, nullptr};
    for (int i = 1; i < argc; ++i) {
        const OptionName* known = nullptr;
        for (const OptionName& option : OPTION_NAMES)
            if (std::strcmp(argv[i], option.Name) == 0) known = &option;
        // Unknown points at the caller's argument text, which must outlive the result. Switches
        // read earlier are dropped: "--fullscreen --bogus" returns FullScreen false.
        if (!known) return Options{OPTIONS_UNKNOWN, false, false, argv[i]};
        // Later arguments are not looked at: "--help --bogus" gives OPTIONS_HELP, while "--bogus
        // --help" gives OPTIONS_UNKNOWN.
        if (known->Action != OPTIONS_RUN) return Options{known->Action, false, false, nullptr};
        // Only OPTIONS_RUN rows get this far, so Switch is not null; repeating an option just sets
        // true again.
        options.*known->Switch = true;
    }
    return options;
}

static int32_t ResetKeys() {
    if (!ResetInputConfig()) return 1;
    char folder[PATH_MAX];
    // getcwd returns null when it fails, for instance on a path longer than the buffer; the
    // message then names the folder as ".".
    std::printf("marrowgate: Config.ini in %s has the default keys again (a file that was there "
                "is kept as Config.ini.bak)\n",
                getcwd(folder, sizeof folder) ? folder : ".");
    return 0;
}

int32_t ReportOptions(const Options& options) {
    switch (options.Action) {
    case OPTIONS_HELP:
        std::fputs(HELP_TEXT, stdout);
        return 0;
    case OPTIONS_VERSION:
        std::puts("marrowgate " MARROWGATE_VERSION);
        return 0;
    case OPTIONS_RESET_KEYS:
        return ResetKeys();
    case OPTIONS_UNKNOWN:
        // Relies on Unknown being set, as ParseOptions does for this action.
        std::fprintf(stderr, "marrowgate: unknown option '%s'\n\n%s", options.Unknown, HELP_TEXT);
        return 2;
    default:
        return -1;
    }
}
