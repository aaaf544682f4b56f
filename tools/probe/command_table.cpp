// The probe's command table and the dispatch of one input line.
#include <sstream>

#include "tools/probe/probe.h"

// Every command, one line each: X(name, handler). The handler is declared from this line;
// define it in the file of its subsystem. Search commands go first, so that a search handler
// for "move" sees the line before the rules' handler does.
#define PROBE_COMMAND_LIST(X)          \
    /* search: search_commands.cpp */  \
    X("eval", ProbeEval)               \
    X("search", ProbeSearch)           \
    X("move", ProbeComputerMove)       \
    X("bench", ProbeBench)             \
    /* rules: rules_commands.cpp */    \
    X("startpos", ProbeStartpos)       \
    X("position", ProbePosition)       \
    X("show", ProbeShow)               \
    X("mark", ProbeMark)               \
    X("markop", ProbeMarkop)           \
    X("attacked", ProbeAttacked)       \
    X("random", ProbeRandom)           \
    X("move", ProbeMove)

#define PROBE_DECLARE(name, handler) std::string handler(const ProbeArgs& args);
PROBE_COMMAND_LIST(PROBE_DECLARE)
#undef PROBE_DECLARE

#define PROBE_ENTRY(name, handler) {name, handler},
static const ProbeCommand PROBE_COMMANDS[] = {PROBE_COMMAND_LIST(PROBE_ENTRY)};
#undef PROBE_ENTRY

bool RunProbeLine(const std::string& line, std::string* answer) {
    answer->clear();
    std::istringstream words(line);
    std::string name, word;
    if (!(words >> name) || name[0] == '#') return true;
    ProbeArgs args;
    while (words >> word) args.push_back(word);
    if (name == "quit") {
        if (args.empty()) return false;
        *answer = ProbeError("quit takes no arguments");
        return true;
    }
    bool known = false;
    for (const ProbeCommand& command : PROBE_COMMANDS) {
        if (name != command.Name) continue;
        known = true;
        *answer = command.Handler(args);
        if (!answer->empty()) return true;
    }
    *answer = ProbeError(known ? name + " not handled" : "unknown command " + name);
    return true;
}
