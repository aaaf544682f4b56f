// Prepares the next game when the player leaves a finished one.
#include "match/match_internal.h"

void ResetMatch() {
    SetStartPosition(&MatchBoards);
    MatchFlags = {};
    SearchOutcome = 0;
    SideToMove = SIDE_FIRST;
    Winner = 0;
    BoardStyle = 0;
    PieceStyle = 0;
    SelectedSquare = -1;
    CursorSquare = 11;
    Cameras[0] = PLAYER_CAMERA_START;
    MatchState = MATCH_TURN;
    ThinkCounter = 0;
    MoveClockRunning = 0;
    // A game left in the middle of an animation must not carry its loops or its phase on.
    SoundStop(SOUND_SLIDE);
    SoundStop(SOUND_CAPTURE);
    AnimationStarted = 0;
}
