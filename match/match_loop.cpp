// One frame of the match: the views with their state-machine passes, the overlays, the
// clocks, the judgment, the presentation, then the buttons.
#include "match/match.h"
#include "match/match_draw.h"
#include "match/match_internal.h"

static const Viewport WHOLE_WINDOW = {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, 0.0f, 1.0f};

// Chosen once, at the start of the frame, for the whole frame.
static ViewRange ChooseViews() {
    if (MatchSettings.FourViewDisplay == 1 && !IsPlayerTurn()) return {1, 4};
    return {0, 0};
}

static void DrawViews(ViewRange views) {
    for (int32_t view = views.First; view <= views.Last; ++view) {
        SetUpMatchView(view);
        DrawBoardSquares(CurrentGame.BoardStyle);
        DrawLastMoveSquares();
        // One view alone: its threads start on the board while the pieces are submitted.
        if (views.First == views.Last) DeviceFlush();
        DrawPieces(CurrentGame.Now.Boards.Current, CurrentGame.PieceStyle);
        RunMatchPass(view);
        // The renderer's threads start on this view while the next one, or the overlays,
        // are submitted.
        DeviceFlush();
    }
}

static void DrawOverlays() {
    // The overlays lie in front of everything the views drew.
    DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
    DrawSidePanel(CurrentGame.SearchOutcome);
    DrawMiniBoard(CurrentGame.Now.Boards.Current);
    // Under the promotion panel, which matters more while it is up.
    DrawMoveListOverlay();
    DrawMatchTexts();
}

static void TickClocks() {
    if (CurrentGame.State != MATCH_TURN) return;
    TickGameClock();
    if (TickMoveClock()) MakeClockMove();
}

static void ShowOutcome() {
    if (CurrentGame.Winner == 0) return;
    // A finished game is shown in one view with no clock running.
    CurrentGame.SideToMove = PlayerSide();
    DrawJudgment(PlayerSide(), CurrentGame.Winner);
}

void MatchLoop() {
    const ViewRange views = ChooseViews();
    // A clear covers only the current viewport.
    DeviceSetViewport(&WHOLE_WINDOW);
    DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
    DrawViews(views);
    DrawOverlays();
    TickClocks();
    ShowOutcome();
    KeepFinishedGame(false);
    DrawSaveNotice();
    DeviceEndScene();
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
    PollInput();
    HandleMatchButtons(views);
}
