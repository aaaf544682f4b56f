/*
 * Turns the command line into one Options value and, for anything but a normal run, prints the
 * answer and picks the exit code. ParseOptions looks each argument up in a small table and prints
 * nothing itself. ReportOptions then acts on its result.
 */
#include "shell/options.h"

#include <cstdio>
#include <cstring>

#ifndef MARROWGATE_VERSION
// Must be a string literal, since it is joined to the program name at compile time.
#define MARROWGATE_VERSION "unknown"
#endif

static const char HELP_TEXT[] =
    "Usage: marrowgate [--fullscreen]\n"
    "A chess game against the computer. Reads Data and Config.ini in the working folder.\n"
    "\n"
    "  --fullscreen  start in full screen; Alt+Enter or F11 switches at any time\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n";

struct OptionName {
    const char* Name;
    int32_t Action;
};
static const OptionName OPTION_NAMES[] = {
    {"--help", OPTIONS_HELP}, {"-h", OPTIONS_HELP}, {"--version", OPTIONS_VERSION},
    {"--fullscreen", OPTIONS_RUN},
};

// Read left to right: the first unknown argument, --help or --version decides.
Options ParseOptions(int argc, const char* const* argv) {
    Options options = {OPTIONS_RUN, false, nullptr};
    for (int i = 1; i < argc; ++i) {
        const OptionName* known = nullptr;
        for (const OptionName& option : OPTION_NAMES)
            if (std::strcmp(argv[i], option.Name) == 0) known = &option;
        // Unknown points into argv, not to a copy. An earlier --fullscreen is dropped.
        if (!known) return Options{OPTIONS_UNKNOWN, false, argv[i]};
        if (known->Action != OPTIONS_RUN) return Options{known->Action, false, nullptr};
        // Holds because --fullscreen is the only OPTIONS_RUN name; another one would also switch
        // full screen on.
        options.FullScreen = true;
    }
    return options;
}

int32_t ReportOptions(const Options& options) {
    switch (options.Action) {
    case OPTIONS_HELP:
        std::fputs(HELP_TEXT, stdout);
        return 0;
    case OPTIONS_VERSION:
        std::puts("marrowgate " MARROWGATE_VERSION);
        return 0;
    case OPTIONS_UNKNOWN:
        std::fprintf(stderr, "marrowgate: unknown option '%s'\n\n%s", options.Unknown, HELP_TEXT);
        return 2;
    default:
        return -1;
    }
}
