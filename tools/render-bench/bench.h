// The benchmark's pieces: the match it sets up and plays through the match's own frame, the
// heavy piece mesh, and the GL stand-ins with which the layer's own work is timed apart from
// the driver.
#pragma once
#include <cstdint>
#include <string>

// What the frames show: the player's turn in one view, the computer thinking in four views,
// or the player's turn with HELP3 and HELP4 held (both styles rerolled every frame).
enum BenchScene : int32_t { BENCH_ONE_VIEW = 0, BENCH_FOUR_VIEWS = 1, BENCH_REROLLS = 2 };

// Runs in a fresh working folder that links to the Data tree under root: the font and digits
// the front end leaves in slots 0 and 1, the match's scripted keys, then its set-up scene.
bool StartBenchMatch(const std::string& root);
void StopBenchMatch();
// A new game showing the scene; the frames that follow stay in it.
void SetUpBenchScene(BenchScene scene);
// One frame of the match loop.
void RunBenchFrame(BenchScene scene);

// Puts a piece-like body of 1,000 triangles into mesh slots 1 to 6, written into folder.
bool LoadHeavyPieces(const std::string& folder);

// Replaces the GL entry points the layer calls with functions that do nothing, and back.
void UseStubDriver(bool on);
