// The invariants checked after every move, and the process's memory.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "match/match_internal.h"
#include "tools/soak/soak.h"

// Zero, the empty square, lies inside the range.
static bool IsPieceCell(int32_t cell) { return cell >= -PIECE_KING && cell <= PIECE_KING; }

// Every border cell of every layer holds OFF_BOARD; the 64 cells hold pieces, never marks.
static std::string CheckLayer(const int32_t* board, const char* name) {
    for (SquareIndex s = 0; s < BOARD_CELLS; ++s) {
        const bool ok = IsPlayableSquare(s) ? IsPieceCell(board[s]) : board[s] == OFF_BOARD;
        if (!ok) return std::string(name) + " cell " + std::to_string(s) + " holds " + std::to_string(board[s]);
    }
    return "";
}

// Each king stands on exactly one square until the game is over; then at most one is gone.
static std::string CheckKings(bool gameOver) {
    int32_t kings[2] = {0, 0};
    // The range also crosses border cells between the rows. CheckLayer has run by then, so those
    // are known to hold OFF_BOARD.
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (CurrentGame.Now.Boards.Current[s] == PIECE_KING) ++kings[0];
        if (CurrentGame.Now.Boards.Current[s] == -PIECE_KING) ++kings[1];
    }
    if (kings[0] > 1 || kings[1] > 1) return "a side has two kings";
    if (!gameOver && (kings[0] == 0 || kings[1] == 0)) return "a king is gone while the game goes on";
    // A finished game may lack a king, but not the player's own when the player is the winner.
    if (gameOver && CurrentGame.Winner == PlayerSide() && kings[0] == 0) return "the player won without a king";
    return "";
}

std::string CheckBoardInvariants(bool gameOver) {
    // The table points at the live layers, and the first fault found is the one returned.
    const struct {
        const int32_t* Board;
        const char* Name;
    } layers[] = {
        {CurrentGame.Now.Boards.Current, "current"},
        {CurrentGame.Now.Boards.PositivePast, "positive past"},
        {CurrentGame.Now.Boards.NegativePast, "negative past"},
    };
    for (const auto& layer : layers) {
        const std::string fault = CheckLayer(layer.Board, layer.Name);
        if (!fault.empty()) return fault;
    }
    // Only the border is checked here, because the playable cells of this board may rightly hold
    // marks.
    for (SquareIndex s = 0; s < BOARD_CELLS; ++s)
        if (!IsPlayableSquare(s) && CurrentGame.Move.Marks[s] != OFF_BOARD) return "mark board border cell " + std::to_string(s);
    return CheckKings(gameOver);
}

// Returns the number after a field's name, or -1 when the file cannot be opened or has no such
// field. For a line "VmRSS:  5120 kB", atoll skips the blanks and stops at the unit, giving 5120.
// The colon in the field keeps a longer name with the same beginning from matching.
static int64_t StatusKilobytes(const char* field) {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    char line[256];
    int64_t value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, field, length) == 0) value = std::atoll(line + length);
    std::fclose(file);
    return value;
}

int64_t ResidentKilobytes() { return StatusKilobytes("VmRSS:"); }
int64_t PeakResidentKilobytes() { return StatusKilobytes("VmHWM:"); }
