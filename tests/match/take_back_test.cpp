// Taking moves back: a table of positions, each taken back to the exact record before the
// player's move; repeated take-backs to the start; the refusals; rand() left as it was.
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "tests/match/match_fixture.h"

namespace {

using TakeBackTest = MatchTest;

// What a take-back must give back of the game record as it stood on the player's turn.
void ExpectRecordAsBefore(const MatchGame& before, SquareIndex movedFrom) {
    const MatchGame& now = CurrentGame;
    EXPECT_TRUE(SameBoard(now.Now.Boards.Current, before.Now.Boards.Current));
    EXPECT_TRUE(SameBoard(now.Now.Boards.PositivePast, before.Now.Boards.PositivePast));
    EXPECT_TRUE(SameBoard(now.Now.Boards.NegativePast, before.Now.Boards.NegativePast));
    EXPECT_EQ(std::memcmp(&now.Now.Flags, &before.Now.Flags, sizeof(PositionFlags)), 0);
    EXPECT_TRUE(SameBoard(now.Move.Marks, before.Now.Boards.Current));
    EXPECT_EQ(now.Move.From, -1);
    EXPECT_EQ(now.SideToMove, before.SideToMove);
    EXPECT_EQ(now.State, MATCH_TURN);
    EXPECT_EQ(now.Winner, 0);
    EXPECT_EQ(now.Selected, -1);
    EXPECT_EQ(now.Cursor, movedFrom);
    EXPECT_EQ(now.SearchOutcome, before.SearchOutcome);
    // The move clock starts again from the take-back's frames.
    if (now.MoveClockRunning) {
        EXPECT_EQ(now.MoveClockStart, ScriptNow);
    }
    EXPECT_EQ(now.Log.Count, before.Log.Count);
}

struct TakeBackCase {
    const char* Name;
    std::initializer_list<PlacedPiece> Pieces;
    PositionFlags Flags;
    PlacedPiece Past;  // a cell of the player's past layer, for en passant (0: none)
    SquareIndex From, To;
};

const TakeBackCase CASES[] = {
    {"capture", {{15, 6}, {85, -6}, {44, 1}, {55, -1}, {72, -1}}, {1, 1, 1, 1, 0, 0}, {0, 0}, 44, 55},
    {"en passant", {{15, 6}, {85, -6}, {55, 1}, {54, -1}, {72, -1}}, {1, 1, 1, 1, 0, 0}, {74, -1}, 55, 64},
    {"short castling", {{15, 6}, {18, 4}, {85, -6}, {72, -1}}, {1, 1, 0, 1, 0, 0}, {0, 0}, 15, 17},
    {"long castling", {{15, 6}, {11, 4}, {85, -6}, {72, -1}}, {0, 1, 1, 1, 0, 0}, {0, 0}, 15, 13},
    {"check", {{15, 6}, {85, -6}, {21, 4}, {72, -1}}, {1, 1, 1, 1, 0, 0}, {0, 0}, 21, 81},
    {"promotion", {{15, 6}, {57, -6}, {77, 1}, {72, -1}}, {1, 1, 1, 1, 0, 0}, {0, 0}, 77, 87},
};

// The move and the computer's reply, rand() seeded first; the promotion chooses a queen.
void PlayPair(SquareIndex from, SquareIndex to, unsigned seed) {
    srand(seed);
    PlayMove(from, to);
    ASSERT_TRUE(WaitForPlayerChoice(400));
    if (CurrentGame.State == MATCH_PROMOTION) {
        for (int i = 0; i < 3; ++i) Tap(DIK_RIGHT);
        Tap(KEY_DECISION);
        ASSERT_TRUE(WaitForPlayerTurn(400));
    }
    ASSERT_EQ(CurrentGame.Winner, 0);
}

TEST_F(TakeBackTest, EachMoveKindGoesBackToTheRecordBefore) {
    for (const TakeBackCase& c : CASES) {
        SCOPED_TRACE(c.Name);
        ResetMatch();
        StartMatch(1, 0);
        SetPosition(c.Pieces);
        CurrentGame.Now.Flags = c.Flags;
        if (c.Past.Square != 0) {
            CurrentGame.Now.Boards.PositivePast[c.Past.Square] = c.Past.Piece;
            CurrentGame.Now.Boards.PositivePast[c.Past.Square - 20] = EMPTY;
        }
        const std::vector<SquareIndex> targets = PlayerTargets(c.From);
        ASSERT_NE(std::find(targets.begin(), targets.end(), c.To), targets.end());
        const MatchGame before = CurrentGame;
        PlayPair(c.From, c.To, 3);
        ASSERT_EQ(CurrentGame.Log.Count, 2);
        Board afterPair;
        CopyBoard(afterPair, CurrentGame.Now.Boards.Current);
        Tap(KEY_F4);
        ExpectRecordAsBefore(before, c.From);
        EXPECT_TRUE(SoundIsPlaying(SOUND_LEAVE));
        // The same move from the same record and the same rand() gives the same reply.
        PlayPair(c.From, c.To, 3);
        EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, afterPair));
    }
}

TEST_F(TakeBackTest, TheMoveClocksRandomMoveIsTakenBackToo) {
    StartMatch(1, 0);  // 5 s a move
    const MatchGame before = CurrentGame;
    Frame();
    ScriptNow += 5001;
    Frame();
    ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
    const SquareIndex from = CurrentGame.Move.From;
    ASSERT_TRUE(WaitForPlayerTurn());
    const int32_t gameSeconds = MatchSettings.ClockSeconds[CLOCK_GAME];
    EXPECT_LT(gameSeconds, 3600);
    Tap(KEY_BACKSPACE);
    ExpectRecordAsBefore(before, from);
    // Time spent stays spent; the move clock starts again at the next frame.
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], gameSeconds);
    const uint32_t turnStart = ScriptNow;
    Frame();
    EXPECT_EQ(CurrentGame.MoveClockStart, turnStart);
}

TEST_F(TakeBackTest, RepeatedTakeBacksGoToTheStartAndNoFurther) {
    for (int32_t playerSide : {1, 2}) {
        SCOPED_TRACE(playerSide);
        ResetMatch();
        StartMatch(playerSide, 0);
        ASSERT_TRUE(WaitForPlayerTurn());
        // When the computer moved first, its first move stays.
        const MatchGame start = CurrentGame;
        EXPECT_EQ(start.Log.Count, playerSide == 1 ? 0 : 1);
        const SquareIndex froms[] = {22, 27, 12};
        const SquareIndex tos[] = {32, 37, 33};
        std::vector<MatchGame> points;
        for (int32_t i = 0; i < 3; ++i) {
            points.push_back(CurrentGame);
            PlayPair(froms[i], tos[i], 10 + i);
        }
        for (int32_t i = 2; i >= 0; --i) {
            Tap(KEY_F4);
            ExpectRecordAsBefore(points[i], froms[i]);
        }
        EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, start.Now.Boards.Current));
        Tap(KEY_F4);  // nothing further back
        ExpectRecordAsBefore(points[0], froms[0]);
    }
}

TEST_F(TakeBackTest, RefusedOffThePlayersTurnDuringMovesAndAfterTheGame) {
    StartMatch(1, 0);
    ProgramRun.MoveAnimationOn = 1;
    PlayPair(22, 32, 4);
    const int32_t logged = CurrentGame.Log.Count;
    // An animation: the player's next move is sliding.
    TapCursorTo(27);
    Tap(KEY_DECISION);
    TapCursorTo(37);
    Frame({KEY_DECISION});
    ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
    Frame({KEY_F4});
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
    Frame();
    // The computer's turn.
    for (int32_t i = 0; i < 200 && IsPlayerTurn(); ++i) {
        ScriptNow += 100;
        Frame();
    }
    ASSERT_FALSE(IsPlayerTurn());
    Frame({KEY_F4});
    EXPECT_FALSE(IsPlayerTurn());
    EXPECT_EQ(CurrentGame.Log.Count, logged + 1);
    ASSERT_TRUE(WaitForPlayerTurn());
    // The promotion choice.
    SetPosition({{15, 6}, {57, -6}, {77, 1}});
    PlayMove(77, 87);
    ASSERT_TRUE(WaitForPlayerChoice(100));
    Tap(KEY_F4);
    EXPECT_EQ(CurrentGame.State, MATCH_PROMOTION);
    Tap(KEY_DECISION);
    ASSERT_TRUE(WaitForPlayerTurn());
    // After the game.
    Tap(KEY_HELP7);
    ASSERT_NE(CurrentGame.Winner, 0);
    Board final;
    CopyBoard(final, CurrentGame.Now.Boards.Current);
    Tap(KEY_F4);
    EXPECT_TRUE(SameBoard(final, CurrentGame.Now.Boards.Current));
    EXPECT_NE(CurrentGame.Winner, 0);
}

TEST_F(TakeBackTest, DrawsNoRandomNumber) {
    StartMatch(1, 0);
    PlayPair(22, 32, 5);
    srand(77);
    const int expected = rand();
    srand(77);
    Tap(KEY_F4);
    ASSERT_EQ(CurrentGame.Log.Count, 0);
    EXPECT_EQ(rand(), expected);
}

}  // namespace
