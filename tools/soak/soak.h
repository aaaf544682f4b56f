// The soak: whole games through the match scenes with a scripted timer and scripted keys.
#pragma once
#include <cstdint>
#include <random>
#include <string>

// What one game came to; Fault is empty while nothing was wrong.
struct GameResult {
    int32_t Moves;
    int32_t ClockMoves;  // the player's moves the move clock made
    int32_t Winner;
    std::string Fault;
};

// Starts the scripted keyboard and timer and the sound service on the silent output.
void StartSoakServices();
void StopSoakServices();
// Plays one game at the level and side from the set-up scene to the return to the title.
GameResult PlaySoakGame(int32_t level, int32_t playerSide, std::mt19937* random);

// The board's invariants at rest; "" when they hold.
std::string CheckBoardInvariants(bool gameOver);
// Resident and peak memory of this process in kilobytes, from /proc/self/status.
int64_t ResidentKilobytes();
int64_t PeakResidentKilobytes();
