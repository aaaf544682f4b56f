// Every sound of the game, each built as a buffer at SOUND_RATE.
#pragma once
#include "tools/assetgen/sounds_synth.h"

// One-shot effects (mono).
SoundBuffer MakeDecisionSound();        // se00: two rising bell notes
SoundBuffer MakeCancelSound();          // se01: two falling, softer notes
SoundBuffer MakeTitleCursorSound();     // se02: a short glassy tick
SoundBuffer MakeSettingsCursorSound();  // se03: a short wooden tock
SoundBuffer MakeCheckSound();           // check: a bell struck twice on a tritone

// Loops placed in 3D (mono, wrapping).
SoundBuffer MakeMoveLoop();     // a piece sliding over the wooden board
SoundBuffer MakeCaptureLoop();  // an endlessly falling shimmer

// Music (stereo, wrapping).
SoundBuffer MakeTitleMusic();     // D minor, 3/4, a slow minuet
SoundBuffer MakeSettingsMusic();  // E minor, 4/4, a thoughtful arpeggio piece
