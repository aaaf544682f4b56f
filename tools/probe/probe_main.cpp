// The probe's main loop: reads command lines until "quit" or the end of input.
#include <cstdio>
#include <iostream>

#include "tools/probe/probe.h"

ProbeState Probe;

int main() {
    SetStartPosition(&Probe.Now.Boards);
    Probe.Now.Flags = PositionFlags{};
    Probe.Move = NoMoveInFlight();
    std::string line, answer;
    while (std::getline(std::cin, line)) {
        const bool goOn = RunProbeLine(line, &answer);
        if (!answer.empty()) {
            std::fputs(answer.c_str(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
        if (!goOn) break;
    }
    return 0;
}
