// Reading and writing the probe's numbers, squares and positions.
#include <cerrno>
#include <cstdlib>

#include "tools/probe/probe.h"

std::string ProbeError(const std::string& text) {
    return "error " + text;
}

// Requires the whole word to be one decimal number in int32_t range, and writes *value on success
// alone. The empty text is refused first because strtoll would return 0 for it with end already at
// the terminator.
bool ParseProbeInt(const std::string& text, int32_t* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old error would otherwise refuse
    // a good number.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    // Three refusals: errno for what overflows long long, a leftover character as in "12x", and
    // the int32_t limits, which stop a value such as 3000000000 that long long still holds.
    if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    *value = int32_t(parsed);
    return true;
}

bool ParseProbeSquare(const std::string& text, SquareIndex* square) {
    int32_t value;
    if (!ParseProbeInt(text, &value) || !IsPlayableSquare(value)) return false;
    *square = value;
    return true;
}

// Fills the 64 playable cells of a board from 64 words; the border is set to 99.
static bool ParseProbeCells(const ProbeArgs& args, size_t first, int32_t* board) {
    // The copy supplies the border cells; the loop then overwrites the rest. Cell index is row *
    // 10 + column, so the first word goes to 11 and the last to 88.
    CopyBoard(board, START_POSITION);
    size_t word = first;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            int32_t value;
            if (!ParseProbeInt(args[word++], &value) || value < -6 || value > 6) return false;
            board[row * 10 + column] = value;
        }
    return true;
}

bool ParseProbePosition(const ProbeArgs& args, size_t first, BoardSet* set, PositionFlags* flags) {
    // The exact count comes first because the words are indexed below without a bounds check.
    if (args.size() != first + PROBE_POSITION_INTS) return false;
    // Parsing into locals leaves the caller's set and flags as they were when a later word fails.
    BoardSet parsed;
    if (!ParseProbeCells(args, first, parsed.Current) ||
        !ParseProbeCells(args, first + 64, parsed.PositivePast) ||
        !ParseProbeCells(args, first + 128, parsed.NegativePast))
        return false;
    int32_t fields[6];
    for (int32_t i = 0; i < 6; ++i)
        if (!ParseProbeInt(args[first + 192 + i], &fields[i])) return false;
    *set = parsed;
    *flags = PositionFlags{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    return true;
}

std::string FormatProbeCells(const int32_t* board) {
    std::string text;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            if (!text.empty()) text += ' ';
            text += std::to_string(board[row * 10 + column]);
        }
    return text;
}

std::string FormatProbePosition(const BoardSet& set, const PositionFlags& flags) {
    std::string text = FormatProbeCells(set.Current) + ' ' + FormatProbeCells(set.PositivePast) + ' ' +
                       FormatProbeCells(set.NegativePast);
    // This order must match the one in which ParseProbePosition fills PositionFlags, or a shown
    // position would not read back the same.
    const int32_t fields[6] = {flags.NoCastleLongPositive, flags.NoCastleLongNegative,
                               flags.NoCastleShortPositive, flags.NoCastleShortNegative,
                               flags.NegativeInCheck, flags.PositiveInCheck};
    for (int32_t field : fields) text += ' ' + std::to_string(field);
    return text;
}

bool ParseProbeSeed(const std::string& text, unsigned* seed) {
    // strtoull accepts a minus sign and negates modulo 2^64, so "-18446744073709551615" would
    // otherwise pass as 1.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed > 0xFFFFFFFFull) return false;
    *seed = unsigned(parsed);
    return true;
}
