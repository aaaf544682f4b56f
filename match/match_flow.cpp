// The state machine that carries a move from its choice to the change of turn, one pass per view.
#include "match/match_draw.h"
#include "match/match_internal.h"
#include "opponent/opponent.h"

int32_t PlayerSide() { return MatchSettings.PlayerSide; }
int32_t ComputerSide() { return OtherSide(MatchSettings.PlayerSide); }
bool IsPlayerTurn() { return CurrentGame.SideToMove == PlayerSide(); }

bool DetectKingCapture(const int32_t* board) {
    int32_t sum = 0;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            const PieceCode piece = board[MakeSquare(row, column)];
            if (piece == PIECE_KING) sum += 1;
            if (piece == -PIECE_KING) sum -= 1;
        }
    if (sum == -1) EndGame(ComputerSide(), GAME_END_KING_CAPTURED);
    if (sum == 1) EndGame(PlayerSide(), GAME_END_KING_CAPTURED);
    return sum == -1 || sum == 1;
}

void StartMoving() {
    CurrentGame.Hint.Step = 0;
    CurrentGame.AnimationPhase = CurrentGame.Move.Kind;
    CurrentGame.State = MATCH_MOVING;
}

void ToggleMoveAnimation() { ProgramRun.MoveAnimationOn = ProgramRun.MoveAnimationOn == 0 ? 1 : 0; }

// The player's aids: the selected piece's marks and square, then the cursor over its square.
static void DrawPlayerAids() {
    if (CurrentGame.Selected != -1) {
        DrawMoveMarks(CurrentGame.Move.Marks);
        DrawMarkSquare(CurrentGame.Selected);
    }
    const TextureSlot cursor = CurrentGame.Selected == -1 ? TEXTURE_RED : TEXTURE_BLUE;
    DeviceSetTexture(0, GetTexture(cursor));
    DrawCursorMesh(CurrentGame.Cursor);
    DrawCursorSquare(CurrentGame.Cursor);
}

// The cursor goes to the chosen move's destination; without a move it stays, and the player's
// check field is cleared, as the search has always left it.
static void ThinkComputerMove() {
    PlaceRandomCameras();
    const ComputerChoice choice = ChooseComputerMove(CurrentGame.Now);
    CurrentGame.SearchOutcome = choice.Outcome;
    CurrentGame.ComputerMoveFound = choice.Found ? 1 : 0;
    if (!choice.Found) {
        CurrentGame.Now.Flags.PositiveInCheck = 0;
        return;
    }
    CurrentGame.ComputerMove = choice.Move;
    CurrentGame.Cursor = choice.Move.To;
}

static void BeginThoughtMove() {
    CurrentGame.ThinkCounter = 0;
    if (!CurrentGame.ComputerMoveFound) {
        // Nothing to move: the turn goes back to the player as it stands.
        CurrentGame.SideToMove = PlayerSide();
        return;
    }
    Board before;
    CopyBoard(before, CurrentGame.Now.Boards.Current);
    BeginComputerMove(&CurrentGame.Now, &CurrentGame.Move, CurrentGame.ComputerMove,
                      ProgramRun.MoveAnimationOn != 0);
    RecordBegunMove(before, false);
    CopyBoard(CurrentGame.Now.Boards.NegativePast, CurrentGame.Now.Boards.Current);
    StartMoving();
}

static void RunComputerTurnPass() {
    if (CurrentGame.ThinkCounter == 0) ThinkComputerMove();
    CurrentGame.ThinkCounter += 1;
    if (CurrentGame.ThinkCounter > THINK_DELAY) BeginThoughtMove();
}

static void RunTurnPass() {
    if (CurrentGame.Winner != 0) return;
    if (IsPlayerTurn()) DrawPlayerAids();
    else RunComputerTurnPass();
}

// With four views the landing is drawn in every view but handled once, in the last.
static void RunMovingPass(int32_t view) {
    if (!AnimateMove(CurrentGame.Now.Boards.Current, CurrentGame.PieceStyle)) return;
    if (view != 0 && view != 4) return;
    MatchGame& game = CurrentGame;
    game.PromotionChoice = PROMOTION_FIRST;
    const bool choose = ResolvePromotion(game.Now.Boards.Current, &game.Move);
    game.State = choose ? MATCH_PROMOTION : MATCH_AFTER_MOVE;
    if (!DetectKingCapture(game.Now.Boards.Current)) return;
    game.State = MATCH_OVER;
    LogFinishedMove();
}

static void RunAfterMovePass() {
    MatchGame& game = CurrentGame;
    game.Now.Flags.NegativeInCheck = 0;
    game.Now.Flags.PositiveInCheck = 0;
    if (FinishMove(&game.Now, &game.Move, IsPlayerTurn())) SoundPlay(SOUND_CHECK, 0);
    LogFinishedMove();
    if (game.SideToMove == SIDE_FIRST || game.SideToMove == SIDE_SECOND)
        game.SideToMove = OtherSide(game.SideToMove);
    game.State = MATCH_TURN;
    game.Selected = -1;
}

void RunMatchPass(int32_t view) {
    switch (CurrentGame.State) {
    case MATCH_TURN: RunTurnPass(); break;
    case MATCH_MOVING: RunMovingPass(view); break;
    case MATCH_PROMOTION:
        ShowPromotionChoice(CurrentGame.PromotionChoice, CurrentGame.PieceStyle, CurrentGame.Now.Boards.Current);
        break;
    case MATCH_AFTER_MOVE: RunAfterMovePass(); break;
    default: break;  // 3, 4 and MATCH_OVER
    }
}

void MakeClockMove() {
    CurrentGame.MoveClockRunning = 0;
    LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
    const TakeBackPoint before = PointBeforePlayerMove();
    // With no move to make the player keeps the turn and the move clock starts again.
    if (MakeRandomPlayerMove(&CurrentGame.Now, &CurrentGame.Move, ProgramRun.MoveAnimationOn != 0)) {
        RecordBegunMove(before.Now.Boards.Current, true);
        KeepTakeBackPoint(before);
        StartMoving();
    } else {
        CurrentGame.Selected = -1;
    }
}
