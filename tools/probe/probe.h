// The probe: one command per line on standard input, one answer line on standard output.
// Commands live in the table of command_table.cpp; their handlers share the state below.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/rules.h"

// The position every command reads and the moves change; the start position at program start.
struct ProbeState {
    Position Now;
    MoveInFlight Move;  // the match's move state, with its scratch board of marks
};
extern ProbeState Probe;

// The words of a command line after the command's name.
using ProbeArgs = std::vector<std::string>;

// A handler answers one command line without the newline. A malformed command answers
// ProbeError(...) and changes nothing. An empty answer declines the line, which then goes
// to the next table entry of the same name (how the search takes up the negative side of
// "move" before the rules' handler answers for the positive side).
using ProbeHandler = std::string (*)(const ProbeArgs& args);

struct ProbeCommand {
    const char* Name;
    ProbeHandler Handler;
};

// Answers one input line; false when it was "quit". Blank and "#" lines give an empty answer.
bool RunProbeLine(const std::string& line, std::string* answer);

// ---- Reading and writing positions ---------------------------------------------------

constexpr int32_t PROBE_POSITION_INTS = 3 * 64 + 6;

std::string ProbeError(const std::string& text);  // "error <text>"
bool ParseProbeInt(const std::string& text, int32_t* value);
bool ParseProbeSeed(const std::string& text, unsigned* seed);  // 0..2^32-1, digits only
bool ParseProbeSquare(const std::string& text, SquareIndex* square);  // playable squares only
// args[first..] must be exactly the 198 ints of a position; cells -6..6.
bool ParseProbePosition(const ProbeArgs& args, size_t first, BoardSet* set, PositionFlags* flags);
// The 64 playable cells in the order 11..18, 21..28, ..., 81..88, separated by spaces.
std::string FormatProbeCells(const int32_t* board);
std::string FormatProbePosition(const BoardSet& set, const PositionFlags& flags);

// After a landed and promoted move: the match's check test unless a king is gone, then the
// answer "move <kind> <captured> <promotion> <over>". side is the side that has just moved.
std::string FinishProbeMove(int32_t side, bool choosePromotion);
