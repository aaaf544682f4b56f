// The state machine that carries a move from its choice to the change of turn, one pass per view.
#include "match/match_draw.h"
#include "match/match_internal.h"
#include "opponent/opponent.h"

int32_t PlayerSide() { return MatchSettings.PlayerSide; }
int32_t ComputerSide() { return OtherSide(MatchSettings.PlayerSide); }
bool IsPlayerTurn() { return SideToMove == PlayerSide(); }

bool DetectKingCapture(const int32_t* board) {
    int32_t sum = 0;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            const PieceCode piece = board[MakeSquare(row, column)];
            if (piece == PIECE_KING) sum += 1;
            if (piece == -PIECE_KING) sum -= 1;
        }
    if (sum == -1) Winner = ComputerSide();
    if (sum == 1) Winner = PlayerSide();
    return sum == -1 || sum == 1;
}

void ToggleMoveAnimation() { MoveAnimationOn = MoveAnimationOn == 0 ? 1 : 0; }

// The player's aids: the selected piece's marks and square, then the cursor over its square.
static void DrawPlayerAids() {
    if (SelectedSquare != -1) {
        DrawMoveMarks();
        DrawMarkSquare(SelectedSquare);
    }
    const TextureSlot cursor = SelectedSquare == -1 ? TEXTURE_RED : TEXTURE_BLUE;
    DeviceSetTexture(0, GetTexture(cursor));
    DrawCursorMesh(CursorSquare);
    DrawCursorSquare(CursorSquare);
}

// The search writes into a copy of the pair, so that "no move" (-1, -1) never reaches the cursor.
static void ThinkComputerMove() {
    PlaceRandomCameras();
    SquareIndex pair[2] = {CursorPair[0], CursorPair[1]};
    ComputerMoveFound = ChooseComputerMove(pair, &MatchBoards, &MatchFlags, &SearchOutcome) ? 1 : 0;
    if (ComputerMoveFound) {
        CursorPair[0] = pair[0];
        CursorPair[1] = pair[1];
    }
}

static void BeginThoughtMove() {
    ThinkCounter = 0;
    if (!ComputerMoveFound) {
        // Nothing to move: the turn goes back to the player as it stands.
        SideToMove = PlayerSide();
        return;
    }
    BeginComputerMove(MatchBoards.Current, CursorPair, &MatchFlags);
    CopyBoard(MatchBoards.NegativePast, MatchBoards.Current);
    MatchState = MATCH_MOVING;
}

static void RunComputerTurnPass() {
    if (ThinkCounter == 0) ThinkComputerMove();
    ThinkCounter += 1;
    if (ThinkCounter > THINK_DELAY) BeginThoughtMove();
}

static void RunTurnPass() {
    if (Winner != 0) return;
    if (IsPlayerTurn()) DrawPlayerAids();
    else RunComputerTurnPass();
}

// With four views the landing is drawn in every view but handled once, in the last.
static void RunMovingPass(int32_t view) {
    if (!AnimateMove(MatchBoards.Current, PieceStyle)) return;
    if (view != 0 && view != 4) return;
    SelectedSquare = PROMOTION_FIRST;
    MatchState = ResolvePromotion(MatchBoards.Current);
    if (DetectKingCapture(MatchBoards.Current)) MatchState = MATCH_OVER;
}

static void RunAfterMovePass() {
    MatchFlags.NegativeInCheck = 0;
    MatchFlags.PositiveInCheck = 0;
    FinishMove(&SideToMove, PlayerSide(), &MatchBoards, &MatchFlags);
    MatchState = MATCH_TURN;
    SelectedSquare = -1;
}

void RunMatchPass(int32_t view) {
    switch (MatchState) {
    case MATCH_TURN: RunTurnPass(); break;
    case MATCH_MOVING: RunMovingPass(view); break;
    case MATCH_PROMOTION: ShowPromotionChoice(SelectedSquare, PieceStyle, MatchBoards.Current); break;
    case MATCH_AFTER_MOVE: RunAfterMovePass(); break;
    default: break;  // 3, 4 and MATCH_OVER
    }
}

void MakeClockMove() {
    MoveClockRunning = 0;
    LoadMarkBoard(MatchBoards.Current);
    // With no move to make the player keeps the turn and the move clock starts again.
    if (MakeRandomPlayerMove(&MatchBoards, &MatchFlags)) MatchState = MATCH_MOVING;
    else SelectedSquare = -1;
}
