// The match by the mouse: board squares picked through each view's camera, whole games made by
// clicks on the 3D board and on the 2D board giving the same moves as by keys, the promotion
// row, the judgment plate and CANCEL.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/input/mouse.h"
#include "tests/match/match_fixture.h"

namespace {

struct Point {
    int32_t X, Y;
};

// Where a world point lands in the view, projected forward from the view's camera as it is
// drawn (the pick goes the other way); false behind the eye or outside the view.
bool ProjectInView(int32_t view, Vector3 world, float* x, float* y) {
    const ViewPlace& place = ViewLayout[view];
    const Camera& camera = MatchCamera(place.CameraIndex);
    Matrix look, both;
    MatrixLookAtLH(&look, &camera.Eye, &camera.At, &camera.Up);
    MatrixMultiply(&both, &look, &ProgramRun.Projection);
    const float* m = both.m;
    const float cx = world.X * m[0] + world.Y * m[4] + world.Z * m[8] + m[12];
    const float cy = world.X * m[1] + world.Y * m[5] + world.Z * m[9] + m[13];
    const float cw = world.X * m[3] + world.Y * m[7] + world.Z * m[11] + m[15];
    if (!(cw > 0.1f)) return false;
    const Viewport& area = place.Area;
    *x = float(area.X) + (cx / cw + 1.0f) * 0.5f * float(area.Width);
    *y = float(area.Y) + (1.0f - cy / cw) * 0.5f * float(area.Height);
    return *x >= float(area.X) && *y >= float(area.Y) && *x < float(area.X + area.Width) &&
           *y < float(area.Y + area.Height);
}

// The pixel under the square's projected centre, when the square shows at least 3 pixels from
// its centre to each edge (a square seen edge-on has no centre to click).
bool SquareClickPoint(int32_t view, SquareIndex square, Point* point) {
    const Vector3 c = {float(SquareColumn(square)) - 4.5f, 0.0f, float(SquareRow(square)) - 4.5f};
    float x = 0, y = 0;
    if (!ProjectInView(view, c, &x, &y)) return false;
    const Vector3 edges[4] = {{c.X - 0.5f, 0, c.Z}, {c.X + 0.5f, 0, c.Z}, {c.X, 0, c.Z - 0.5f}, {c.X, 0, c.Z + 0.5f}};
    for (const Vector3& edge : edges) {
        float ex = 0, ey = 0;
        if (!ProjectInView(view, edge, &ex, &ey) || std::hypot(ex - x, ey - y) < 3.0f) return false;
    }
    *point = {int32_t(std::floor(x)), int32_t(std::floor(y))};
    return true;
}

Point MiniBoardPoint(SquareIndex square) {
    return {598 + 22 * SquareColumn(square) + 10, 554 - 21 * (SquareRow(square) - 1) + 10};
}

void Click(Point point, int32_t button = MOUSE_LEFT) {
    QueueMouseClick(button, point.X, point.Y);
    Frame();
    Frame();
}

using MousePickTest = MatchTest;

// Cameras 1 to 3 placed by the game's own random placement, from seeds that give views that can
// be looked through.
void PlaceUsableRandomCameras() {
    for (unsigned seed = 1; seed < 100; ++seed) {
        srand(seed);
        PlaceRandomCameras();
        bool usable = true;
        for (int32_t camera = 1; camera < CAMERA_COUNT; ++camera) usable = usable && IsCameraUsable(MatchCamera(camera));
        if (usable) return;
    }
    FAIL() << "no seed gives three usable cameras";
}

TEST_F(MousePickTest, TheProjectedCentreOfEverySquarePicksItThroughEachCamera) {
    StartMatch(1, 1);
    PlaceUsableRandomCameras();
    const struct {
        ViewRange Views;
        int32_t View;
        int32_t AtLeast;  // squares the view shows well enough to click
    } CASES[] = {{{0, 0}, 0, 64}, {{1, 4}, 1, 64}, {{1, 4}, 2, 12}, {{1, 4}, 3, 12}, {{1, 4}, 4, 12}};
    for (const auto& c : CASES) {
        int32_t picked = 0;
        for (int32_t row = 1; row <= 8; ++row)
            for (int32_t column = 1; column <= 8; ++column) {
                const SquareIndex square = MakeSquare(row, column);
                Point point;
                if (!SquareClickPoint(c.View, square, &point)) continue;
                EXPECT_EQ(PickBoardSquare(c.Views, point.X, point.Y), square) << "view " << c.View;
                ++picked;
            }
        EXPECT_GE(picked, c.AtLeast) << "view " << c.View;
    }
    // Outside the views, in the side panel, and above the board's far edge: no square.
    EXPECT_EQ(PickBoardSquare({0, 0}, 700, 300), -1);
    EXPECT_EQ(PickBoardSquare({0, 0}, -1, 300), -1);
    EXPECT_EQ(PickBoardSquare({0, 0}, 300, 20), -1);
}

TEST_F(MousePickTest, AViewDrawnBlackPicksNothing) {
    StartMatch(1, 1);
    PlaceUsableRandomCameras();
    Point point = {-1, -1};
    for (SquareIndex square = 11; square <= 88 && point.X < 0; ++square)
        if (IsPlayableSquare(square)) SquareClickPoint(2, square, &point);
    ASSERT_GE(point.X, 0);
    EXPECT_NE(PickBoardSquare({1, 4}, point.X, point.Y), -1);
    MatchCamera(1) = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};  // eye on its target
    EXPECT_EQ(PickBoardSquare({1, 4}, point.X, point.Y), -1);
    MatchCamera(0) = {{0, 3, 0}, {0, 1, 0}, {0, 1, 0}};  // looking along its up direction
    EXPECT_EQ(PickBoardSquare({0, 0}, 300, 300), -1);
}

TEST_F(MousePickTest, TheMiniBoardCellsReachAcrossTheirGaps) {
    for (SquareIndex square = 11; square <= 88; ++square) {
        if (!IsPlayableSquare(square)) continue;
        const Point centre = MiniBoardPoint(square);
        EXPECT_EQ(MiniBoardSquareAt(centre.X, centre.Y), square);
        EXPECT_EQ(MiniBoardSquareAt(centre.X - 11, centre.Y - 10), square);  // the gaps' near halves
    }
    EXPECT_EQ(MiniBoardSquareAt(619, 573), 11);
    EXPECT_EQ(MiniBoardSquareAt(640, 553), 11);
    EXPECT_EQ(MiniBoardSquareAt(641, 573), 12);
    EXPECT_EQ(MiniBoardSquareAt(620, 552), 21);
    EXPECT_EQ(MiniBoardSquareAt(618, 560), -1);  // the frame beside column 1
    EXPECT_EQ(MiniBoardSquareAt(700, 400), -1);  // above row 8
}

// ---- Whole games: the same moves by keys, by clicks on the 3D board and on the 2D board -----

enum PlayMeans { BY_KEYS, BY_BOARD_CLICKS, BY_MINI_BOARD_CLICKS };

struct PlayedGame {
    std::vector<MoveRecord> Moves;
    Board Final;
    int32_t Winner;
};

// The camera the player's move is clicked through: the start camera, or one at a random eye
// that shows both squares.
void ChooseClickCamera(int32_t move, Choice choice, std::mt19937* random) {
    MatchCamera(0) = PLAYER_CAMERA_START;
    if (move % 2 == 0) return;
    for (int32_t tries = 0; tries < 100; ++tries) {
        Camera thrown = PLAYER_CAMERA_START;
        thrown.Eye = {float(int32_t((*random)() % 10) - 5), float(int32_t((*random)() % 6) + 1),
                      float(int32_t((*random)() % 10) - 5)};
        if (!IsCameraUsable(thrown)) continue;
        MatchCamera(0) = thrown;
        Point point;
        if (SquareClickPoint(0, choice.From, &point) && SquareClickPoint(0, choice.To, &point)) return;
    }
    MatchCamera(0) = PLAYER_CAMERA_START;
}

// What the board clicks of a game went through, so that a game that never used them fails.
struct ClickCounts {
    int32_t ThrownCamera, FourViews;
};
ClickCounts Counted = {};

Point PointOf(PlayMeans means, SquareIndex square) {
    Point point = MiniBoardPoint(square);
    if (means != BY_BOARD_CLICKS) return point;
    const bool thrown = std::memcmp(&MatchCamera(0), &PLAYER_CAMERA_START, sizeof(Camera)) != 0;
    if (SquareClickPoint(0, square, &point)) {
        Counted.ThrownCamera += thrown ? 1 : 0;
        return point;
    }
    // The thrown camera does not show the square well: back to the start camera.
    MatchCamera(0) = PLAYER_CAMERA_START;
    EXPECT_TRUE(SquareClickPoint(0, square, &point));
    return point;
}

void MakeMove(PlayMeans means, Choice move) {
    if (means == BY_KEYS) return PlayMove(move.From, move.To);
    Click(PointOf(means, move.From));
    ASSERT_EQ(CurrentGame.Selected, move.From);
    Click(PointOf(means, move.To));
}

// The queen: RIGHT three times and DECISION, or a click on it and a second one to confirm.
void PromoteToQueen(PlayMeans means) {
    if (means == BY_KEYS) {
        for (int i = 0; i < 3; ++i) Tap(DIK_RIGHT);
        return Tap(KEY_DECISION);
    }
    MatchCamera(0) = PLAYER_CAMERA_START;
    PromotionPiece pieces[PROMOTION_CHOICES];
    PlacePromotionPieces(CurrentGame.PromotionChoice, 0, pieces);
    float x = 0, y = 0;
    ASSERT_TRUE(ProjectInView(0, pieces[PROMOTION_CHOICES - 1].At, &x, &y));
    Click({int32_t(x), int32_t(y)});
    ASSERT_EQ(CurrentGame.PromotionChoice, PIECE_QUEEN);
    ASSERT_EQ(CurrentGame.State, MATCH_PROMOTION);
    Click({int32_t(x), int32_t(y)});
}

// The computer's turn, in four views; the board clicks made during it pick squares through each
// view's camera and change nothing, as the keys would not.
bool WaitWhileClicking(PlayMeans means, std::mt19937* random) {
    for (int32_t frame = 0; frame < 400; ++frame) {
        if (CurrentGame.Winner != 0 || (CurrentGame.State == MATCH_TURN && IsPlayerTurn())) return true;
        ScriptNow += 100;
        // Not in the frame that hands the turn back: its click would act through the four views
        // the frame was drawn with, as it should, and a click in the king's capture frame on the
        // judgment plate would leave.
        const bool thinkingOrMoving = !IsPlayerTurn() && CurrentGame.State != MATCH_AFTER_MOVE;
        Point point;
        const int32_t view = 1 + frame % 4;
        const SquareIndex square = MakeSquare(int32_t((*random)() % 8) + 1, int32_t((*random)() % 8) + 1);
        if (means != BY_BOARD_CLICKS || !thinkingOrMoving || !SquareClickPoint(view, square, &point) ||
            IsOnJudgment(point.X, point.Y)) {
            Frame();
            continue;
        }
        EXPECT_EQ(PickBoardSquare({1, 4}, point.X, point.Y), square);
        Counted.FourViews += 1;
        QueueMouseClick(MOUSE_LEFT, point.X, point.Y);
        Frame();
        EXPECT_EQ(CurrentGame.Selected, -1);
        if (CurrentGame.ComputerMoveFound) {
            EXPECT_EQ(CurrentGame.Cursor, CurrentGame.ComputerMove.To);
        }
    }
    return false;
}

PlayedGame PlayWholeGame(PlayMeans means) {
    StartMatch(1, 1);
    Counted = {};
    std::mt19937 random(11), cameras(5);
    for (int32_t move = 0; CurrentGame.Winner == 0 && move < 400; ++move) {
        const Choice choice = ChoosePlayerMove(&random);
        EXPECT_GE(choice.From, 0);
        if (choice.From < 0) break;
        if (means == BY_BOARD_CLICKS) ChooseClickCamera(move, choice, &cameras);
        MakeMove(means, choice);
        EXPECT_EQ(CurrentGame.State, MATCH_MOVING) << "move " << move;
        EXPECT_TRUE(WaitWhileClicking(means, &cameras));
        if (CurrentGame.State == MATCH_PROMOTION) {
            PromoteToQueen(means);
            EXPECT_TRUE(WaitWhileClicking(means, &cameras));
        }
        if (testing::Test::HasFailure()) break;
    }
    MatchCamera(0) = PLAYER_CAMERA_START;
    PlayedGame game = {{CurrentGame.Log.Moves, CurrentGame.Log.Moves + CurrentGame.Log.Count}, {}, CurrentGame.Winner};
    CopyBoard(game.Final, CurrentGame.Now.Boards.Current);
    return game;
}

bool SameMove(const MoveRecord& a, const MoveRecord& b) {
    return a.From == b.From && a.To == b.To && a.Piece == b.Piece && a.Captured == b.Captured &&
           a.Kind == b.Kind && a.Promotion == b.Promotion && a.GaveCheck == b.GaveCheck && a.Side == b.Side;
}

class MouseGameTest : public MatchTest, public testing::WithParamInterface<PlayMeans> {};

TEST_P(MouseGameTest, ClicksPlayTheSameGameAsTheKeysAndTheJudgmentPlateLeaves) {
    const PlayedGame byKeys = PlayWholeGame(BY_KEYS);
    ASSERT_NE(byKeys.Winner, 0);
    ResetMatch();
    const PlayedGame byClicks = PlayWholeGame(GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(byClicks.Moves.size(), byKeys.Moves.size());
    for (size_t i = 0; i < byKeys.Moves.size(); ++i) EXPECT_TRUE(SameMove(byClicks.Moves[i], byKeys.Moves[i])) << i;
    EXPECT_TRUE(SameBoard(byClicks.Final, byKeys.Final));
    EXPECT_EQ(byClicks.Winner, byKeys.Winner);
    RecordProperty("moves", int(byKeys.Moves.size()));
    if (GetParam() == BY_BOARD_CLICKS) {
        EXPECT_GE(Counted.ThrownCamera, int32_t(byKeys.Moves.size()) / 2 - 2);
        EXPECT_GT(Counted.FourViews, 10);
    }

    // After the game: a click on the board or the 2D board does nothing, one on the plate leaves.
    Click({300, 500});
    Click(MiniBoardPoint(22));
    EXPECT_EQ(CurrentScene, SCENE_MATCH);
    EXPECT_EQ(CurrentGame.State, MATCH_OVER);
    Click({300, 300});
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
}

INSTANTIATE_TEST_SUITE_P(Clicks, MouseGameTest, testing::Values(BY_BOARD_CLICKS, BY_MINI_BOARD_CLICKS),
                         [](const testing::TestParamInfo<PlayMeans>& info) {
                             return info.param == BY_BOARD_CLICKS ? std::string("OnTheBoard")
                                                                  : std::string("OnTheMiniBoard");
                         });

using MouseClickTest = MatchTest;

TEST_F(MouseClickTest, ARightClickCancelsAndAClickOffThePromotionRowChangesNothing) {
    StartMatch(1, 0);
    ProgramRun.MoveAnimationOn = 0;
    SetPosition({{15, 6}, {85, -6}, {71, 1}, {12, 2}});
    Click(MiniBoardPoint(12));
    EXPECT_EQ(CurrentGame.Selected, 12);
    Click(MiniBoardPoint(44));  // not a target: the cursor goes there, nothing else
    EXPECT_EQ(CurrentGame.Selected, 12);
    EXPECT_EQ(CurrentGame.Cursor, 44);
    Click({10, 10}, MOUSE_RIGHT);
    EXPECT_EQ(CurrentGame.Selected, -1);
    Click(MiniBoardPoint(71));
    Click(MiniBoardPoint(81));
    ASSERT_EQ(CurrentGame.State, MATCH_PROMOTION);
    Click({300, 500});  // the board under the row
    Click(MiniBoardPoint(81));
    EXPECT_EQ(CurrentGame.State, MATCH_PROMOTION);
    EXPECT_EQ(CurrentGame.PromotionChoice, PROMOTION_FIRST);
    PromotionPiece pieces[PROMOTION_CHOICES];
    PlacePromotionPieces(CurrentGame.PromotionChoice, 0, pieces);
    for (int32_t i = PROMOTION_CHOICES - 1; i >= 0; --i) {
        float x = 0, y = 0;
        ASSERT_TRUE(ProjectInView(0, pieces[i].At, &x, &y));
        Click({int32_t(x), int32_t(y)});
        EXPECT_EQ(CurrentGame.PromotionChoice, pieces[i].Mesh);
        EXPECT_EQ(CurrentGame.Now.Boards.Current[81], pieces[i].Mesh);
    }
    // The knight is the choice now: a click on it confirms.
    float x = 0, y = 0;
    ASSERT_TRUE(ProjectInView(0, pieces[0].At, &x, &y));
    Click({int32_t(x), int32_t(y)});
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[81], PIECE_KNIGHT);
}

}  // namespace
