// The match's buttons, read once per frame after the poll, in their fixed order.
#include "match/match_draw.h"
#include "match/match_internal.h"
#include "platform/input/extra_keys.h"

static void LeaveFinishedMatch() {
    PlayMenuSound(SOUND_LEAVE);
    KeepFinishedGame(true);
    ResetMatch();
    CurrentScene = SCENE_TITLE_INIT;
}

static void DecideOnPlayerTurn() {
    MatchGame& game = CurrentGame;
    if (game.Selected == -1) {
        if (MarkMovesFromSquare(game.Cursor, game.Now, &game.Move)) game.Selected = game.Cursor;
        return;
    }
    const TakeBackPoint before = PointBeforePlayerMove();
    if (!BeginPlayerMove(&game.Now, &game.Move, game.Cursor, ProgramRun.MoveAnimationOn != 0)) return;
    RecordBegunMove(before.Now.Boards.Current, false);
    KeepTakeBackPoint(before);
    game.MoveClockRunning = 0;
    CopyBoard(game.Now.Boards.PositivePast, game.Now.Boards.Current);
    StartMoving();
}

// Returns true when DECISION has left a finished game: the rest of the frame's buttons
// belong to no match any more.
static bool HandleDecision() {
    if (CurrentGame.Winner != 0) {
        LeaveFinishedMatch();
        return true;
    }
    if (CurrentGame.State == MATCH_TURN && IsPlayerTurn()) DecideOnPlayerTurn();
    else if (CurrentGame.State == MATCH_PROMOTION) {
        LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
        CurrentGame.State = MATCH_AFTER_MOVE;
    }
    return false;
}

static void ChangePromotionChoice(ButtonMask directions) {
    int32_t& choice = CurrentGame.PromotionChoice;
    if ((directions & BUTTON_LEFT) && choice != PROMOTION_FIRST) choice -= 1;
    if ((directions & BUTTON_RIGHT) && choice != PROMOTION_LAST) choice += 1;
}

// The buttons acting for as long as they are held, in their order.
struct HeldAction {
    ButtonMask Button;
    void (*Act)();
};
static const HeldAction HELD_ACTIONS[] = {
    {BUTTON_HELP2, ThrowPlayerCamera},
    {BUTTON_HELP5, RestorePlayerCamera},
    {BUTTON_HELP3, RerollBoardStyle},
    {BUTTON_HELP4, RerollPieceStyle},
};

// The player's comforts beside the buttons; each refuses where it does not belong.
static void HandleExtraKeys() {
    if (ExtraKeyPressed(EXTRA_TAKE_BACK)) TakeBackMove();
    if (ExtraKeyPressed(EXTRA_HINT)) ShowHint();
    if (ExtraKeyPressed(EXTRA_SAVE)) SaveCurrentGame();
}

void HandleMatchButtons(ViewRange views) {
    ButtonState buttons = GetButtonState();
    // A click counts as a press of the buttons it stands for, together with the keys.
    buttons.Pressed |= MatchClickButtons(views);
    // Read in every frame: its delay restarts only on a reading with nothing held.
    const ButtonMask directions = GetRepeatButtons();
    if ((buttons.Pressed & BUTTON_DECISION) && HandleDecision()) return;
    if ((buttons.Pressed & BUTTON_CANCEL) && CurrentGame.State == MATCH_TURN && IsPlayerTurn()) {
        LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
        CurrentGame.Selected = -1;
    }
    for (const HeldAction& action : HELD_ACTIONS)
        if (buttons.Held & action.Button) action.Act();
    if (buttons.Pressed & BUTTON_HELP6) ToggleMoveAnimation();
    if (buttons.Pressed & BUTTON_HELP7) EndGame(ComputerSide(), GAME_END_RESIGNED);
    HandleExtraKeys();
    if (CurrentGame.State == MATCH_TURN && IsPlayerTurn()) MoveCursor(directions);
    else if (CurrentGame.State == MATCH_PROMOTION) ChangePromotionChoice(directions);
}
