// The match's buttons, read once per frame after the poll, in their fixed order.
#include "match/match_draw.h"
#include "match/match_internal.h"

static void LeaveFinishedMatch() {
    PlayMenuSound(SOUND_LEAVE);
    ResetMatch();
    CurrentScene = SCENE_TITLE_INIT;
}

static void DecideOnPlayerTurn() {
    if (SelectedSquare == -1) {
        if (MarkMovesFromSquare(CursorSquare, &MatchBoards, &MatchFlags)) SelectedSquare = CursorSquare;
        return;
    }
    if (!BeginPlayerMove(MatchBoards.Current, CursorSquare, &MatchFlags)) return;
    MoveClockRunning = 0;
    CopyBoard(MatchBoards.PositivePast, MatchBoards.Current);
    MatchState = MATCH_MOVING;
}

// Returns true when DECISION has left a finished game: the rest of the frame's buttons
// belong to no match any more.
static bool HandleDecision() {
    if (Winner != 0) {
        LeaveFinishedMatch();
        return true;
    }
    if (MatchState == MATCH_TURN && IsPlayerTurn()) DecideOnPlayerTurn();
    else if (MatchState == MATCH_PROMOTION) {
        LoadMarkBoard(MatchBoards.Current);
        MatchState = MATCH_AFTER_MOVE;
    }
    return false;
}

static void ChangePromotionChoice(ButtonMask directions) {
    if ((directions & BUTTON_LEFT) && SelectedSquare != PROMOTION_FIRST) SelectedSquare -= 1;
    if ((directions & BUTTON_RIGHT) && SelectedSquare != PROMOTION_LAST) SelectedSquare += 1;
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

void HandleMatchButtons() {
    const ButtonState buttons = GetButtonState();
    // Read in every frame: its delay restarts only on a reading with nothing held.
    const ButtonMask directions = GetRepeatButtons();
    if ((buttons.Pressed & BUTTON_DECISION) && HandleDecision()) return;
    if ((buttons.Pressed & BUTTON_CANCEL) && MatchState == MATCH_TURN && IsPlayerTurn()) {
        LoadMarkBoard(MatchBoards.Current);
        SelectedSquare = -1;
    }
    for (const HeldAction& action : HELD_ACTIONS)
        if (buttons.Held & action.Button) action.Act();
    if (buttons.Pressed & BUTTON_HELP6) ToggleMoveAnimation();
    if (buttons.Pressed & BUTTON_HELP7) Winner = ComputerSide();
    if (MatchState == MATCH_TURN && IsPlayerTurn()) MoveCursor(directions);
    else if (MatchState == MATCH_PROMOTION) ChangePromotionChoice(directions);
}
