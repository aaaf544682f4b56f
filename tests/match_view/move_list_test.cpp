// The move list panel and the last move's outlines, switched with F2 and Tab: where they are
// drawn, that the lines fill the panel in order, and that switched off the frame is as before.
#include <algorithm>
#include <cstring>

#include "tests/match_view/view_fixture.h"

namespace {

constexpr int KEY_F2 = 0x3C, KEY_TAB = 0x0F;
bool IsLastMoveColour(const Rgba& p) { return p.R == 0x30 && p.G == 0xC8 && p.B == 0xFF; }
// The panel and its lines as the match lays them out.
constexpr int32_t PANEL_LEFT = 10, PANEL_TOP = 8, PANEL_RIGHT = 590, PANEL_BOTTOM = 190;
constexpr int32_t LINE_TOP = 18, LINE_HEIGHT = 18, LINE_LEFT = 20, LINE_WIDTH = 280, LINES = 8;

class MoveListTest : public MatchViewTest {
protected:
    // The brightest channel anywhere in one line of the panel.
    int32_t LineBrightness(int32_t line) const {
        int32_t brightest = 0;
        for (int32_t y = LINE_TOP + LINE_HEIGHT * line; y < LINE_TOP + LINE_HEIGHT * (line + 1); ++y)
            for (int32_t x = LINE_LEFT; x < LINE_LEFT + LINE_WIDTH; ++x) {
                const Rgba p = Pixel(x, y);
                brightest = std::max({brightest, int32_t(p.R), int32_t(p.G), int32_t(p.B)});
            }
        return brightest;
    }
    int32_t LastMovePixels(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
        int32_t count = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) count += IsLastMoveColour(Pixel(x, y)) ? 1 : 0;
        return count;
    }
};

TEST_F(MoveListTest, OnShowsTheListAndTheLastMoveOffDrawsTheFrameAsBefore) {
    PlayMove(25, 45);
    ASSERT_TRUE(WaitForPlayerTurn());
    ASSERT_EQ(CurrentGame.Log.Count, 2);
    const MoveRecord reply = CurrentGame.Log.Moves[1];
    DrawFrame("move_list_off");
    const std::vector<uint8_t> before = Frame;

    Tap(KEY_F2);
    DrawFrame("move_list_on");
    // One line, "1. e4 ...": bright glyphs on the first line, nothing on the second.
    EXPECT_GT(LineBrightness(0), 150);
    EXPECT_LT(LineBrightness(1), 60);
    // The panel darkens the backdrop only a little where the board shows through it.
    int32_t changedOutside = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) {
            const size_t at = (size_t(y) * 800 + size_t(x)) * 4;
            const bool inPanel = x >= PANEL_LEFT && x < PANEL_RIGHT && y >= PANEL_TOP && y < PANEL_BOTTOM;
            if (!inPanel && std::memcmp(&Frame[at], &before[at], 4) != 0 && !IsLastMoveColour(Pixel(x, y)))
                ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0) << "only the panel and the outlines change";
    // The reply's two squares are outlined on the 2D board (a frame inside each cell) and in 3D.
    for (SquareIndex square : {reply.From, reply.To}) {
        const int32_t left = 598 + 22 * SquareColumn(square), top = 554 - 21 * (SquareRow(square) - 1);
        EXPECT_EQ(LastMovePixels(left, top, left + 20, top + 20), 20 * 20 - 16 * 16) << square;
        const ScreenPoint centre = Project(0, SquareCentre(square));
        EXPECT_GT(LastMovePixels(centre.X - 30, centre.Y - 20, centre.X + 30, centre.Y + 20), 20) << square;
        EXPECT_EQ(LastMovePixels(centre.X - 3, centre.Y - 3, centre.X + 3, centre.Y + 3), 0) << "only the edges";
    }

    Tap(KEY_TAB);
    DrawFrame("move_list_off_again");
    EXPECT_TRUE(Frame == before) << "switched off, the frame is the one without the list";
}

// A knight going out and back for both sides, again and again: plies / 2 numbered lines.
void LogKnightShuffle(int32_t plies) {
    const SquareIndex hops[4][2] = {{17, 36}, {87, 66}, {36, 17}, {66, 87}};
    StartMoveLog(&CurrentGame.Log, START_POSITION);
    Board board;
    CopyBoard(board, START_POSITION);
    for (int32_t ply = 0; ply < plies; ++ply) {
        const SquareIndex from = hops[ply % 4][0], to = hops[ply % 4][1];
        MoveRecord move = BeginMoveRecord(board, from, to, ply % 2 + 1, false);
        ApplyMoveRecord(board, move);
        AppendMove(&CurrentGame.Log, move);
    }
}

TEST_F(MoveListTest, ALongGameShowsItsLastLinesAndTheListFollowsTheLog) {
    LogKnightShuffle(120);
    Tap(KEY_F2);
    DrawFrame("move_list_long");
    for (int32_t line = 0; line < LINES; ++line) EXPECT_GT(LineBrightness(line), 150) << line;
    EXPECT_LT(LineBrightness(LINES), 60);
    const std::vector<uint8_t> long_ = Frame;
    // A move taken back from the log shows at once: the last line loses its second move.
    CurrentGame.Log.Count -= 1;
    DrawFrame("move_list_taken_back");
    EXPECT_FALSE(Frame == long_);
    CurrentGame.Log.Count += 1;
    DrawFrame("move_list_long_again");
    EXPECT_TRUE(Frame == long_);
    Tap(KEY_F2);
}

}  // namespace
