// The match screen as the player sees it: one view, four views, a selection with its marks,
// the promotion panel and the judgment, each checked on the pixels that carry the behaviour.
#include <cstdlib>
#include <vector>

#include "frontend/frontend.h"
#include "tests/match_view/view_fixture.h"

namespace {

const Rgba YELLOW = {255, 255, 0, 255};
const Rgba GREEN = {0, 255, 0, 255};
const Rgba BLACK = {0, 0, 0, 255};

// The 2D board's piece cells: 20 by 20 pixels, row 1 at the bottom.
ScreenRect MiniCell(int32_t row, int32_t column) {
    float left = 598.0f + 22.0f * float(column), top = 554.0f - 21.0f * float(row - 1);
    return {left, top, left + 20.0f, top + 20.0f};
}

// The piece sheet's cell of each PieceCode (-6 to 6, by code + 6), top-left corners.
const float SHEET_CELLS[13][2] = {
    {0.25f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}, {0.0f, 0.25f}, {0, 0},
    {0.5f, 0.25f}, {0.75f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.75f, 0.5f}};

// What a sheet cell would look like laid over the empty board's pixels, as block means.
BlockMeans SheetOver(const Image& sheet, const float* cell, const std::vector<Rgba>& background) {
    Image composed = MakeImage(20, 20, {0, 0, 0, 255});
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            Rgba t = TexelAt(sheet, int32_t(cell[0] * sheet.Width) + x * sheet.Width / 80,
                             int32_t(cell[1] * sheet.Height) + y * sheet.Height / 80);
            Rgba b = background[size_t(y * 20 + x)];
            auto mix = [&](uint8_t top, uint8_t under) { return uint8_t((top * t.A + under * (255 - t.A)) / 255); };
            SetTexel(&composed, x, y, {mix(t.R, b.R), mix(t.G, b.G), mix(t.B, b.B), 255});
        }
    std::string path = TempPath("composed.png");
    WriteImagePng(path.c_str(), composed);
    return PictureBlocks(path.c_str(), WHOLE_TEXTURE);
}

TEST_F(MatchViewTest, OneViewLightsTheCursorSquareYellow) {
    CursorSquare = 44;  // empty at the start, so nothing stands on the lit square
    DrawFrame(false, "one_view");
    ScreenPoint centre = Project(0, SquareCentre(44));
    EXPECT_EQ(Pixel(centre.X, centre.Y), YELLOW);
    for (SquareIndex other : {43, 45, 34, 54}) {
        ScreenPoint p = Project(0, SquareCentre(other));
        EXPECT_FALSE(Pixel(p.X, p.Y) == YELLOW) << other;
    }
    // The cursor mesh floats red over the square.
    EXPECT_GT(CursorMeshPixels({255, 0, 0, 255}), 100);
}

TEST_F(MatchViewTest, TheMiniBoardShowsEachPieceOnItsSquare) {
    // An uneven position: a player's knight out on 33, a computer's pawn on 54, both e-pawns
    // and the computer's queen gone.
    int32_t* board = MatchBoards.Current;
    board[12] = EMPTY, board[33] = PIECE_KNIGHT;
    board[75] = EMPTY, board[54] = -PIECE_PAWN;
    board[25] = EMPTY, board[84] = EMPTY;
    std::vector<int32_t> position(board, board + BOARD_CELLS);
    DrawFrame(false, "mini_board");
    std::vector<BlockMeans> shown;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) shown.push_back(ScreenBlocks(MiniCell(row, column)));
    for (int32_t square = 11; square <= 88; ++square)
        if (IsPlayableSquare(square)) board[square] = EMPTY;
    DrawFrame(false, "mini_board_empty");
    Image sheet;
    ASSERT_TRUE(LoadImageFile("Data/Image/2dpiece.png", &sheet));
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            SquareIndex square = MakeSquare(row, column);
            const BlockMeans& with = shown[size_t((row - 1) * 8 + column - 1)];
            ScreenRect cell = MiniCell(row, column);
            PieceCode piece = position[size_t(square)];
            if (piece == EMPTY) {
                EXPECT_EQ(BlockDistance(with, ScreenBlocks(cell)), 0.0f) << square;
                continue;
            }
            std::vector<Rgba> background;
            for (int32_t y = 0; y < 20; ++y)
                for (int32_t x = 0; x < 20; ++x) background.push_back(Pixel(int32_t(cell.Left) + x, int32_t(cell.Top) + y));
            PieceCode nearest = EMPTY;
            float best = 0;
            for (PieceCode code = -PIECE_KING; code <= PIECE_KING; ++code) {
                if (code == EMPTY) continue;
                float distance = BlockDistance(with, SheetOver(sheet, SHEET_CELLS[code + 6], background));
                if (nearest == EMPTY || distance < best) nearest = code, best = distance;
            }
            EXPECT_EQ(nearest, piece) << square;
        }
}

TEST_F(MatchViewTest, TheFaceShowsTheQuarterOfTheOutcome) {
    const TexCoordRect quarters[4] = {
        {0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}, {0, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 1, 1}};
    for (int32_t outcome : {0, 1, 2}) {
        SearchOutcome = outcome;
        DrawFrame(false, "face_" + std::to_string(outcome));
        BlockMeans face = ScreenBlocks({620, 20, 780, 180});
        EXPECT_EQ(NearestPart(face, "Data/Image/face.jpg", quarters, 4), outcome);
    }
}

TEST_F(MatchViewTest, FourViewsShowTheBoardFromFourCameras) {
    SideToMove = SIDE_SECOND;  // the computer's turn: no cursor
    Cameras[1] = {{-4, 5, 3}, {-1, 1, 0}, {0, 1, 0}};
    Cameras[2] = {{4, 2, -5}, {1, 2, -2}, {-1, 1, 0}};
    Cameras[3] = {{-2, 6, -4}, {0, 1, 1}, {0, 1, -1}};
    DrawFrame(true, "four_views");
    const int32_t quarters[4][2] = {{0, 0}, {300, 0}, {0, 300}, {300, 300}};
    for (const auto& q : quarters) {
        EXPECT_GT(CountOther(q[0], q[1], q[0] + 300, q[1] + 300, BLACK), 20000) << q[0] << "," << q[1];
        EXPECT_EQ(CountOther(q[0], q[1], q[0] + 300, q[1] + 300, YELLOW), 300 * 300) << "no cursor";
    }
    // View 1 is camera 0 in the top-left quarter: the board's centre lands where it does in
    // the single view, halved.
    ScreenPoint single = Project(0, SquareCentre(44));
    ScreenPoint quarter = Project(1, SquareCentre(44));
    EXPECT_NEAR(quarter.X, single.X / 2, 1);
    EXPECT_NEAR(quarter.Y, single.Y / 2, 1);
}

// The translucent piece of each kind of mark, with the piece textures replaced by plain
// colours: ordinary marks add their colour, special marks multiply by it.
TEST_F(MatchViewTest, MarksShowTranslucentPiecesInTheSideTextureAndBlend) {
    ASSERT_TRUE(CreateSolidTexture(0, 255, 0, 0, TEXTURE_PLAYER_PIECES));
    ASSERT_TRUE(CreateSolidTexture(0, 0, 0, 255, TEXTURE_COMPUTER_PIECES));
    struct Case {
        const char* Name;
        SquareIndex Square;
        int32_t Mark;
        Rgba (*Expect)(Rgba);
    };
    const Case cases[] = {
        {"player", 44, MARK_KNIGHT, [](Rgba c) { return Rgba{255, c.G, c.B, 255}; }},
        {"computer", 45, -MARK_QUEEN, [](Rgba c) { return Rgba{c.R, c.G, 255, 255}; }},
        {"castle", 36, MARK_CASTLE, [](Rgba c) { return Rgba{c.R, 0, 0, 255}; }},
    };
    int32_t* board = MatchBoards.Current;
    for (int32_t square = 11; square <= 88; ++square)
        if (IsPlayableSquare(square)) board[square] = EMPTY;
    board[11] = PIECE_KING;
    LoadMarkBoard(board);
    for (const Case& c : cases) MarkBoard[c.Square] = c.Mark;
    SelectedSquare = 11;
    CursorSquare = 18;
    DrawFrame(false, "marks_blend");
    for (const Case& c : cases) {
        ScreenPoint body = Project(0, SquareCentre(c.Square, 0.3f));
        Rgba shown = Pixel(body.X, body.Y);
        EXPECT_EQ(shown, c.Expect(shown)) << c.Name;
        EXPECT_FALSE(shown == BLACK) << c.Name;
    }
}

TEST_F(MatchViewTest, ASelectedKnightShowsItsTargetsOnGreen) {
    CursorSquare = 12;
    ASSERT_TRUE(MarkMovesFromSquare(12, &MatchBoards, &MatchFlags));
    SelectedSquare = 12;
    CursorSquare = 33;
    DrawFrame(false, "selected_knight");
    // The near corners of a square stand in front of anything on it.
    auto nearCorner = [&](SquareIndex square) {
        Vector3 corner = SquareCentre(square);
        corner.X -= 0.4f, corner.Z -= 0.4f;
        return Project(0, corner);
    };
    for (SquareIndex target : {31, 33}) {
        ScreenPoint p = nearCorner(target);
        EXPECT_EQ(Pixel(p.X, p.Y).G, 255) << target;  // green added to the board under it
    }
    ScreenPoint cursor = Project(0, SquareCentre(33));
    EXPECT_FALSE(Pixel(cursor.X, cursor.Y) == YELLOW) << "the translucent knight stands on the cursor";
    ScreenPoint cursorCorner = nearCorner(33);
    EXPECT_EQ(Pixel(cursorCorner.X, cursorCorner.Y), YELLOW) << "the cursor square is lit last";
    ScreenPoint selected = nearCorner(12);
    EXPECT_EQ(Pixel(selected.X, selected.Y), GREEN);
    ScreenPoint plain = nearCorner(32);
    EXPECT_LT(Pixel(plain.X, plain.Y).G, 255);
    // With a piece selected the cursor mesh is blue.
    EXPECT_GT(CursorMeshPixels({0, 0, 255, 255}), 100);
    EXPECT_EQ(CursorMeshPixels({255, 0, 0, 255}), 0);
}

TEST_F(MatchViewTest, ThePromotionPanelAndTheChoiceName) {
    const TexCoordRect quarters[4] = {{0, 0, 1, 0.25f}, {0, 0.25f, 1, 0.5f}, {0, 0.5f, 1, 0.75f}, {0, 0.75f, 1, 1}};
    const ScreenRect name = {620, 365, 800, 395};
    for (int32_t choice = PROMOTION_FIRST; choice <= PROMOTION_LAST; ++choice) {
        // The name the cursor shows over a piece of that kind...
        MatchState = MATCH_TURN;
        MatchBoards.Current[44] = -choice;
        CursorSquare = 44;
        DrawFrame(false, "cursor_name_" + std::to_string(choice));
        BlockMeans expected = ScreenBlocks(name);
        // ...is the name of the choice while promoting.
        MatchState = MATCH_PROMOTION;
        SelectedSquare = choice;
        DrawFrame(false, "promotion_" + std::to_string(choice));
        EXPECT_EQ(BlockDistance(ScreenBlocks(name), expected), 0.0f) << choice;
        EXPECT_EQ(NearestPart(ScreenBlocks({50, 20, 550, 150}), "Data/Image/rule.png", quarters, 4), 1);
    }
}

// The judgment picture is translucent over the board, so the two outcomes' screens are
// compared with each other rather than with the picture alone.
TEST_F(MatchViewTest, TheJudgmentFollowsTheOutcome) {
    const BlockMeans upper = PictureBlocks("Data/Image/judgment.png", {0, 0, 1, 0.5f});
    const BlockMeans lower = PictureBlocks("Data/Image/judgment.png", {0, 0.5f, 1, 1});
    for (int32_t playerSide : {SIDE_FIRST, SIDE_SECOND}) {
        BlockMeans shown[2];  // won, lost
        for (int32_t lost : {0, 1}) {
            MatchSettings.PlayerSide = playerSide;
            SideToMove = playerSide;
            Winner = lost ? OtherSide(playerSide) : playerSide;
            DrawFrame(false, "judgment_side" + std::to_string(playerSide) + (lost ? "_lost" : "_won"));
            shown[lost] = ScreenBlocks({200, 250, 400, 350});
            EXPECT_EQ(CountOther(0, 0, 600, 600, YELLOW), 600 * 600) << "no cursor once the game is over";
        }
        // The change from the lost screen to the won one runs along the change from the lower
        // half of the picture to the upper half.
        float along = 0;
        for (int32_t y = 0; y < BLOCK_GRID; ++y)
            for (int32_t x = 0; x < BLOCK_GRID; ++x)
                for (int32_t c = 0; c < 3; ++c)
                    along += (shown[0].Channel[y][x][c] - shown[1].Channel[y][x][c]) *
                             (upper.Channel[y][x][c] - lower.Channel[y][x][c]);
        EXPECT_GT(along, 0.0f) << playerSide;
    }
}

}  // namespace
