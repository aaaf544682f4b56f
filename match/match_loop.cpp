// One frame of the match: the views with their state-machine passes, the overlays, the
// clocks, the judgment, the presentation, then the buttons.
#include "match/match.h"
#include "match/match_draw.h"
#include "match/match_internal.h"

static const Viewport WHOLE_WINDOW = {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT, 0.0f, 1.0f};

struct ViewRange {
    int32_t First, Last;
};

// Chosen once, at the start of the frame, for the whole frame.
static ViewRange ChooseViews() {
    if (MatchSettings.FourViewDisplay == 1 && !IsPlayerTurn()) return {1, 4};
    return {0, 0};
}

static void DrawViews(ViewRange views) {
    for (int32_t view = views.First; view <= views.Last; ++view) {
        SetUpMatchView(view);
        DrawBoardSquares(BoardStyle);
        DrawPieces(MatchBoards.Current, PieceStyle);
        RunMatchPass(view);
    }
}

static void DrawOverlays() {
    // The overlays lie in front of everything the views drew.
    DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
    DrawSidePanel(SearchOutcome);
    DrawMiniBoard(MatchBoards.Current);
    DrawMatchTexts();
}

static void TickClocks() {
    if (MatchState != MATCH_TURN) return;
    TickGameClock();
    if (TickMoveClock()) MakeClockMove();
}

static void ShowOutcome() {
    if (Winner == 0) return;
    // A finished game is shown in one view with no clock running.
    SideToMove = PlayerSide();
    DrawJudgment(PlayerSide(), Winner);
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
    DeviceEndScene();
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
    PollInput();
    HandleMatchButtons();
}
