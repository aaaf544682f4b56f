// The match's loading-time drawing: it leaves the back buffer, the game and rand() alone.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/match_view/view_fixture.h"

TEST_F(MatchViewTest, TheWarmUpLeavesTheFrameTheGameAndRandAlone) {
    TapCursorTo(12);
    Tap(KEY_DECISION);  // a selection, so that the marks are on the board
    ASSERT_EQ(CurrentGame.Selected, 12);
    DrawFrame("before_warm_up");
    const std::vector<uint8_t> frame = Frame;
    const std::vector<int32_t> board(CurrentGame.Now.Boards.Current, CurrentGame.Now.Boards.Current + BOARD_CELLS);
    const std::vector<int32_t> marks(CurrentGame.Move.Marks, CurrentGame.Move.Marks + BOARD_CELLS);
    const int32_t state = CurrentGame.State, cursor = CurrentGame.Cursor, counter = CurrentGame.ThinkCounter;
    std::srand(11);
    WarmUpMatchFrames();
    const int after = std::rand();
    std::srand(11);
    EXPECT_EQ(after, std::rand());
    ReadFrame("after_warm_up");
    EXPECT_TRUE(Frame == frame);
    EXPECT_EQ(std::vector<int32_t>(CurrentGame.Now.Boards.Current, CurrentGame.Now.Boards.Current + BOARD_CELLS), board);
    EXPECT_EQ(std::vector<int32_t>(CurrentGame.Move.Marks, CurrentGame.Move.Marks + BOARD_CELLS), marks);
    EXPECT_EQ(CurrentGame.State, state);
    EXPECT_EQ(CurrentGame.Cursor, cursor);
    EXPECT_EQ(CurrentGame.Selected, 12);
    EXPECT_EQ(CurrentGame.ThinkCounter, counter);
}
