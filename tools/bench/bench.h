// The benchmark's pieces: the match it sets up and plays through the match's own frame, the
// heavy piece mesh, the GL stand-ins with which the layer's own work is timed apart from
// the driver, and its two modes: the frames of three scenes, and whole games.
#pragma once
#include <cstdint>
#include <string>

// What the frames show: the player's turn in one view, the computer thinking in four views,
// or the player's turn with HELP3 and HELP4 held (both styles rerolled every frame).
enum BenchScene : int32_t { BENCH_ONE_VIEW = 0, BENCH_FOUR_VIEWS = 1, BENCH_REROLLS = 2 };

// The front end's font and digits in slots 0 and 1, and the scripted keys and timer; the
// working folder (with the Data tree) is already entered.
bool StartBenchServices();
void StopBenchServices();
// The match's set-up scene with the default settings, on the system's clock, as the frames
// run it.
bool StartBenchMatch();
// A new game showing the scene; the frames that follow stay in it.
void SetUpBenchScene(BenchScene scene);
// Every scene set up from now on shows the move list (switched on by its key) with a long
// game's lines, or does not.
void ShowBenchMoveList(bool on);
// One frame of the match loop.
void RunBenchFrame(BenchScene scene);

// Puts a piece-like body of 1,000 triangles into mesh slots 1 to 6, written into folder.
bool LoadHeavyPieces(const std::string& folder);

// Replaces the GL entry points the layer calls with functions that do nothing, and back.
void UseStubDriver(bool on);

// The program's allocations through operator new so far.
unsigned long AllocationCount();

// The frame modes: each scene's frames for the whole frame and the layer alone, a table and
// one "summary" line of key=value pairs; pictures of the last frames go to shots.
void PrintFrameModes(int32_t frames, const std::string& shots);
// The overlay mode: the median frame with the move list (full) and without, from frames that
// switch it in turn, and their difference, on a "summary" line.
void PrintOverlayCost(int32_t frames);
// The whole-game mode: games at the level from the given seed on, one line each.
void PrintWholeGames(int32_t level, int32_t games, unsigned seed);
