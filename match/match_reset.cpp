// Prepares the next game when the player leaves a finished one.
#include "match/match_internal.h"

void ResetMatch() {
    CurrentGame = NewGame(LATER_GAME_CURSOR);
    // A game left in the middle of an animation must not carry its loops on.
    SoundStop(SOUND_SLIDE);
    SoundStop(SOUND_CAPTURE);
}
