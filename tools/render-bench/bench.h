// The benchmark's pieces: its assets, the frame it draws, and the GL stand-ins with which
// the layer's own work is timed apart from the driver.
#pragma once
#include <string>

// Writes the pictures and the piece mesh into folder and loads them into the slots the
// match uses. Returns false when anything fails to load.
bool LoadBenchAssets(const std::string& folder);

// Loads the game's own pictures and meshes from the Data folder under root, into the slots
// and with the colour keys the title, the settings and the match set-up use.
bool LoadGameAssets(const std::string& root);

// One match frame with 64 squares, 32 pieces, the cursor, in one or four views, and the
// side panel, 2D board, texts and clock hand; presented without pacing.
void DrawBenchFrame(bool fourViews, bool present);

// Replaces the GL entry points the layer calls with functions that do nothing, and back.
void UseStubDriver(bool on);
