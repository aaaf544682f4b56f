// The match's variables, with their values at program start.
#include "match/match_internal.h"

static BoardSet StartBoards() {
    BoardSet set;
    SetStartPosition(&set);
    return set;
}

BoardSet MatchBoards = StartBoards();
PositionFlags MatchFlags = {};
int32_t SideToMove = SIDE_FIRST;
int32_t Winner = 0;
SquareIndex CursorPair[2] = {22, -1};  // the first match of a run starts on 22, later ones on 11
int32_t MatchState = MATCH_TURN;
int32_t ThinkCounter = 0;
int32_t SearchOutcome = 0;
int32_t MoveClockRunning = 0;
int32_t BoardStyle = 0;
int32_t PieceStyle = 0;
Camera Cameras[CAMERA_COUNT] = {PLAYER_CAMERA_START};
Matrix MatchProjection = {};
int32_t ComputerMoveFound = 0;
int32_t AnimationStarted = 0;
uint32_t AnimationStart = 0;
int32_t GameClockStarted = 0;
uint32_t GameClockLastTick = 0;
uint32_t MoveClockStart = 0;
