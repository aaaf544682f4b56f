// Each kind of match frame drawn once while the match loads, where no one sees it: one view
// with the player's aids, four views, and the overlays. The wireframe and outline styles are
// left out: lines need nothing built for them beyond what solid drawing builds, and binning
// the wireframe pieces would hold tens of megabytes that the allocator then keeps.
#include "match/match_draw.h"

static void DrawSampleView(int32_t view) {
    SetUpMatchView(view);
    DrawBoardSquares(0);
    DrawPieces(CurrentGame.Now.Boards.Current, 0);
}

// An ordinary and a special mark, for both blends of the translucent pieces.
static void DrawSampleAids() {
    Board marks = {};
    marks[MakeSquare(4, 4)] = MARK_KNIGHT;
    marks[MakeSquare(3, 6)] = MARK_CASTLE;
    DrawMoveMarks(marks);
    DrawMarkSquare(MakeSquare(2, 2));
    DeviceSetTexture(0, GetTexture(TEXTURE_RED));
    DrawCursorMesh(MakeSquare(2, 2));
    DrawCursorSquare(MakeSquare(2, 2));
}

static void DrawSampleFrame() {
    DrawSampleView(0);
    DrawSampleAids();
    DeviceFlush();
    for (int32_t view = 1; view < VIEW_COUNT; ++view) {
        DrawSampleView(view);
        DeviceFlush();
    }
    DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
    DrawSidePanel(CurrentGame.SearchOutcome);
    DrawMiniBoard(CurrentGame.Now.Boards.Current);
    DrawMatchTexts();
    DrawMoveClockHand(0.0f);
    DrawJudgment(PlayerSide(), PlayerSide());
}

// Twice: a frame starts from the state the one before it left.
static void DrawSampleFrames() {
    DrawSampleFrame();
    DrawSampleFrame();
}

void WarmUpMatchFrames() { DeviceWarmUp(DrawSampleFrames); }
