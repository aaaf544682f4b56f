// The command line: --help, --version, --reset-keys, --fullscreen and --save-games, read
// before any window opens.
#pragma once
#include <cstdint>

enum : int32_t {
    OPTIONS_RUN = 0,         // start the game
    OPTIONS_HELP = 1,        // print the help and exit 0
    OPTIONS_VERSION = 2,     // print the version and exit 0
    OPTIONS_UNKNOWN = 3,     // print the help on standard error and exit 2
    OPTIONS_RESET_KEYS = 4,  // write the default Config.ini, keeping the old one; exit 0 or 1
};

struct Options {
    int32_t Action;
    bool FullScreen;
    bool SaveGames;
    const char* Unknown;  // the first argument not understood, for OPTIONS_UNKNOWN
};

Options ParseOptions(int argc, const char* const* argv);
// Prints what the action asks for and returns the exit code; -1 for OPTIONS_RUN.
int32_t ReportOptions(const Options& options);
