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

TEST_F(MatchViewTest, OneViewLightsTheCursorSquareYellow) {
    CurrentGame.Cursor = 44;  // empty at the start, so nothing stands on the lit square
    DrawFrame("one_view");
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
    int32_t* board = CurrentGame.Now.Boards.Current;
    board[12] = EMPTY, board[33] = PIECE_KNIGHT;
    board[75] = EMPTY, board[54] = -PIECE_PAWN;
    board[25] = EMPTY, board[84] = EMPTY;
    std::vector<int32_t> position(board, board + BOARD_CELLS);
    DrawFrame("mini_board");
    Image sheet;
    ASSERT_TRUE(LoadImageFile("Data/Image/2dpiece.png", &sheet));
    std::vector<PieceCode> shown;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) shown.push_back(MiniBoardPiece(sheet, row, column));
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column)
            EXPECT_EQ(shown[size_t((row - 1) * 8 + column - 1)], position[size_t(MakeSquare(row, column))])
                << MakeSquare(row, column);
}

TEST_F(MatchViewTest, TheFaceShowsTheQuarterOfTheOutcome) {
    const TexCoordRect quarters[4] = {
        {0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}, {0, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 1, 1}};
    for (int32_t outcome : {0, 1, 2}) {
        CurrentGame.SearchOutcome = outcome;
        DrawFrame("face_" + std::to_string(outcome));
        BlockMeans face = ScreenBlocks({620, 20, 780, 180});
        EXPECT_EQ(NearestPart(face, "Data/Image/face.jpg", quarters, 4), outcome);
    }
}

TEST_F(MatchViewTest, FourViewsShowTheBoardFromFourCamerasWhileTheComputerThinks) {
    StartGame(SIDE_SECOND, 1);  // the computer opens
    DrawFrame("four_views");
    ASSERT_EQ(CurrentGame.State, MATCH_TURN);
    ASSERT_EQ(CurrentGame.ThinkCounter, 8) << "two frames of four passes";
    const int32_t quarters[4][2] = {{0, 0}, {300, 0}, {0, 300}, {300, 300}};
    for (const auto& q : quarters) {
        EXPECT_GT(CountOther(q[0], q[1], q[0] + 300, q[1] + 300, BLACK), 5000) << q[0] << "," << q[1];
        EXPECT_EQ(CountOther(q[0], q[1], q[0] + 300, q[1] + 300, YELLOW), 300 * 300) << "no cursor";
    }
    // View 1 is camera 0 in the top-left quarter: a square lands where it does in the single
    // view, halved.
    ScreenPoint single = Project(0, SquareCentre(44));
    ScreenPoint quarter = Project(1, SquareCentre(44));
    EXPECT_NEAR(quarter.X, single.X / 2, 1);
    EXPECT_NEAR(quarter.Y, single.Y / 2, 1);
    Rgba shown = Pixel(quarter.X, quarter.Y);
    EXPECT_FALSE(shown == BLACK);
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
    int32_t* board = CurrentGame.Now.Boards.Current;
    for (int32_t square = 11; square <= 88; ++square)
        if (IsPlayableSquare(square)) board[square] = EMPTY;
    board[11] = PIECE_KING;
    LoadMarks(&CurrentGame.Move, board);
    for (const Case& c : cases) CurrentGame.Move.Marks[c.Square] = c.Mark;
    CurrentGame.Selected = 11;
    CurrentGame.Cursor = 18;
    DrawFrame("marks_blend");
    for (const Case& c : cases) {
        ScreenPoint body = Project(0, SquareCentre(c.Square, 0.3f));
        Rgba shown = Pixel(body.X, body.Y);
        EXPECT_EQ(shown, c.Expect(shown)) << c.Name;
        EXPECT_FALSE(shown == BLACK) << c.Name;
    }
}

TEST_F(MatchViewTest, ASelectedKnightShowsItsTargetsOnGreen) {
    TapCursorTo(12);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentGame.Selected, 12);
    TapCursorTo(33);
    DrawFrame("selected_knight");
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

// The name of each promotion choice, the panel's second quarter, and the 2D board's
// promotion square, along a real promotion chosen with RIGHT.
TEST_F(MatchViewTest, ThePromotionPanelTheChoiceNameAndTheMiniBoardFollowTheChoice) {
    const TexCoordRect quarters[4] = {{0, 0, 1, 0.25f}, {0, 0.25f, 1, 0.5f}, {0, 0.5f, 1, 0.75f}, {0, 0.75f, 1, 1}};
    const ScreenRect name = {620, 365, 800, 395};
    // The name the cursor shows over a piece of each kind...
    BlockMeans names[PROMOTION_LAST + 1];
    for (int32_t kind = PROMOTION_FIRST; kind <= PROMOTION_LAST; ++kind) {
        SetPosition({{11, PIECE_KING}, {85, -PIECE_KING}, {44, -kind}});
        CurrentGame.Cursor = 44;
        DrawFrame("cursor_name_" + std::to_string(kind));
        names[kind] = ScreenBlocks(name);
    }
    // ...is the name of the choice while promoting.
    SetPosition({{11, PIECE_KING}, {85, -PIECE_KING}, {72, PIECE_PAWN}});
    ProgramRun.MoveAnimationOn = 0;  // the pawn lands at once
    TapCursorTo(72);
    Tap(KEY_DECISION);
    TapCursorTo(82);
    Tap(KEY_DECISION);
    ASSERT_TRUE(FinishAnimation());
    ASSERT_EQ(CurrentGame.State, MATCH_PROMOTION);
    Image sheet;
    ASSERT_TRUE(LoadImageFile("Data/Image/2dpiece.png", &sheet));
    for (int32_t choice = PROMOTION_FIRST; choice <= PROMOTION_LAST; ++choice) {
        if (choice > PROMOTION_FIRST) Tap(DIK_RIGHT);
        ASSERT_EQ(CurrentGame.PromotionChoice, choice);
        DrawFrame("promotion_" + std::to_string(choice));
        EXPECT_EQ(BlockDistance(ScreenBlocks(name), names[choice]), 0.0f) << choice;
        EXPECT_EQ(NearestPart(ScreenBlocks({50, 20, 550, 150}), "Data/Image/rule.png", quarters, 4), 1);
        EXPECT_EQ(MiniBoardPiece(sheet, 8, 2), choice);
    }
}

// The judgment picture is translucent over the board, so the two outcomes' screens are
// compared with each other rather than with the picture alone: the player's queen takes the
// computer's king for the win, HELP7 resigns for the loss.
TEST_F(MatchViewTest, TheJudgmentFollowsTheOutcome) {
    const BlockMeans upper = PictureBlocks("Data/Image/judgment.png", {0, 0, 1, 0.5f});
    const BlockMeans lower = PictureBlocks("Data/Image/judgment.png", {0, 0.5f, 1, 1});
    for (int32_t playerSide : {SIDE_FIRST, SIDE_SECOND}) {
        BlockMeans shown[2];  // won, lost
        for (int32_t lost : {0, 1}) {
            StartGame(playerSide);
            ProgramRun.MoveAnimationOn = 0;  // the queen lands at once
            CurrentGame.SideToMove = playerSide;
            SetPosition({{11, PIECE_KING}, {55, PIECE_QUEEN}, {85, -PIECE_KING}});
            if (lost) {
                Tap(KEY_HELP7);
            } else {
                TapCursorTo(55);
                Tap(KEY_DECISION);
                TapCursorTo(85);
                Tap(KEY_DECISION);
                ASSERT_TRUE(FinishAnimation());
                ASSERT_EQ(CurrentGame.State, MATCH_OVER);
            }
            ASSERT_EQ(CurrentGame.Winner, lost ? OtherSide(playerSide) : playerSide);
            DrawFrame("judgment_side" + std::to_string(playerSide) + (lost ? "_lost" : "_won"));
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
