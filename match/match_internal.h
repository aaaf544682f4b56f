// The match's own variables and the steps its frame is made of. The variables live for the
// whole run; ResetMatch prepares them for the next game.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "rules/rules.h"

// ---- States and constants ------------------------------------------------------

enum : int32_t {
    MATCH_TURN = 0,
    MATCH_MOVING = 1,
    MATCH_PROMOTION = PROMOTION_CHOOSE,  // 2
    MATCH_AFTER_MOVE = PROMOTION_NONE,   // 5
    MATCH_OVER = 10,
};
constexpr int32_t THINK_DELAY = 10;
constexpr int32_t PROMOTION_FIRST = PIECE_KNIGHT;
constexpr int32_t PROMOTION_LAST = PIECE_QUEEN;
constexpr int32_t CAMERA_COUNT = 4;
constexpr int32_t VIEW_COUNT = 5;  // view 0 alone, or views 1 to 4

struct Camera {
    Vector3 Eye;
    Vector3 At;
    Vector3 Up;
};

// ---- The match's variables (match_state.cpp) -----------------------------------

extern BoardSet MatchBoards;
extern PositionFlags MatchFlags;
extern int32_t SideToMove;
extern int32_t Winner;
// CursorSquare and SelectedSquare, in this order: also the computer's move pair
// (destination first, origin second).
extern SquareIndex CursorPair[2];
inline SquareIndex& CursorSquare = CursorPair[0];
inline SquareIndex& SelectedSquare = CursorPair[1];  // -1 for none; the piece choice in MATCH_PROMOTION
extern int32_t MatchState;
extern int32_t ThinkCounter;
extern int32_t SearchOutcome;
extern int32_t MoveClockRunning;
extern int32_t BoardStyle;
extern int32_t PieceStyle;
extern Camera Cameras[CAMERA_COUNT];
extern Matrix MatchProjection;
