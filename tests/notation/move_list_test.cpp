// The on-screen move list: its text for games with every kind of move, the panel's last
// lines, the records the game's helpers leave, and a log that runs full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/notation/game_script.h"

namespace {

// A list line takes up to two moves, so room for MOVE_LOG_CAPACITY lines is more than a full log
// can need, and the result is the whole list, oldest line first.
std::vector<std::string> AllLines(const MoveLog& log) {
    MoveListLine lines[MOVE_LOG_CAPACITY];
    const int32_t count = MoveListLastLines(&log, lines, MOVE_LOG_CAPACITY);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < count; ++i) texts.push_back(lines[i].Text);
    return texts;
}

// PlayerSide 1 lets the player move first, 2 the computer; the player's pieces are the white ones
// either way. Lines is the complete list, so a missing or extra line fails the case too.
struct ListCase {
    const char* Name;
    int32_t PlayerSide;
    int32_t AnimationOn;
    std::vector<std::string> Moves;
    std::vector<std::string> Lines;
};

// The tests further down pick games from here by index (0, 1, 2, 4, 6 and 8), and read single
// moves of them by ply, so new cases belong at the end. The "d3" of the clock move in the first
// case is what seed 1 draws, and changes with the order of the rand() calls.
const std::vector<ListCase> LIST_CASES = {
    {"captures, en passant, check, a random clock move", 1, 1,
     {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6", "f1b5", "a6b5", "clock"},
     {"1. e4 a6", "2. e5 d5", "3. exd6 cxd6", "4. Bb5+ axb5", "5. d3?!"}},
    {"en passant with the animation off", 1, 0,
     {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, {"1. e4 a6", "2. e5 d5", "3. exd6"}},
    {"castling short and long", 1, 1,
     {"e2e4", "d7d5", "g1f3", "b8c6", "f1c4", "c8g4", "e1g1", "d8d6", "d2d3", "e8c8"},
     {"1. e4 d5", "2. Nf3 Nc6", "3. Bc4 Bg4", "4. O-O Qd6", "5. d3 O-O-O"}},
    {"castling with the animation off", 1, 0,
     {"e2e4", "d7d5", "g1f3", "b8c6", "f1c4", "c8g4", "e1g1", "d8d6", "d2d3", "e8c8"},
     {"1. e4 d5", "2. Nf3 Nc6", "3. Bc4 Bg4", "4. O-O Qd6", "5. d3 O-O-O"}},
    {"a promotion that takes and checks", 1, 1,
     {"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6g7", "g8f6", "g7h8q"},
     {"1. h4 g5", "2. hxg5 h6", "3. gxh6 Bg7", "4. hxg7 Nf6", "5. gxh8=Q+"}},
    {"an under-promotion", 1, 1,
     {"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6g7", "g8f6", "g7h8n"},
     {"1. h4 g5", "2. hxg5 h6", "3. gxh6 Bg7", "4. hxg7 Nf6", "5. gxh8=N"}},
    {"rooks and knights told apart by file and rank", 1, 1,
     {"a2a4", "h7h6", "h2h4", "h6h5", "h1h3", "g7g6", "h3a3", "b7b6", "a3a2", "c7c6", "g1f3", "d7d6",
      "d2d3", "e7e6", "b1d2"},
     {"1. a4 h6", "2. h4 h5", "3. Rh3 g6", "4. Rha3 b6", "5. R3a2 c6", "6. Nf3 d6", "7. d3 e6", "8. Nbd2"}},
    // The game's marking lets a pinned knight move, so the list names the other one's file.
    {"a pinned knight still counts", 1, 1,
     {"d2d4", "e7e6", "b1c3", "f8b4", "e2e3", "a7a6", "g1e2"},
     {"1. d4 e6", "2. Nc3 Bb4", "3. e3 a6", "4. Nge2"}},
    {"the computer first, a move into check, the king taken", 2, 1,
     {"e7e5", "f2f3", "d8h4", "a2a3", "h4e1"}, {"1. ... e5", "2. f3 Qh4+", "3. a3 Qxe1"}},
    {"a check the game answers with no move, then the king taken", 1, 1,
     {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7", "a7a6", "f7e8"},
     {"1. e4 e5", "2. Qh5 Nc6", "3. Bc4 Nf6", "4. Qxf7+ a6", "5. Qxe8"}},
};

TEST(MoveList, GamesWithEveryKindOfMove) {
    // The fatal checks inside PlayScriptedGame only return from that function, so HasFatalFailure
    // has to be asked here before the log is compared.
    for (const ListCase& c : LIST_CASES) {
        SCOPED_TRACE(c.Name);
        ScriptAnimate = c.AnimationOn != 0;
        ScriptedGame game;
        PlayScriptedGame(&game, c.PlayerSide, c.Moves);
        // ScriptAnimate is shared by the scripted games of all tests, so it goes back to true
        // before the ASSERT, which may leave the test early.
        ScriptAnimate = true;
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(AllLines(game.Log), c.Lines);
        // Each move's own text is the one in its line.
        std::string joined;
        // The spaces around each line make the search below match whole words: " d3 " is found in
        // " 7. d3 e6 " but would not be in "Nd3".
        for (const std::string& line : c.Lines) joined += " " + line + " ";
        for (int32_t i = 0; i < game.Log.Count; ++i) {
            char text[MOVE_TEXT_SIZE];
            MoveListText(&game.Log, i, text);
            EXPECT_NE(joined.find(std::string(" ") + text + " "), std::string::npos) << text;
        }
    }
}

// The castling game is played with the animation on and then off, and both runs must leave the
// same records.
TEST(MoveList, RecordsAreTheMovesAsPlayedWhateverTheAnimation) {
    for (int32_t animation : {1, 0}) {
        ScriptAnimate = animation != 0;
        ScriptedGame game;
        PlayScriptedGame(&game, 1, LIST_CASES[2].Moves);
        ScriptAnimate = true;
        ASSERT_FALSE(HasFatalFailure());
        // Plies count from 0, so the player's e1g1 is ply 6 and the computer's e8c8 is ply 9.
        // Castling is recorded as the king's move; the rook's part has to follow from Kind when
        // the record is replayed.
        const MoveRecord& shortCastle = game.Log.Moves[6];
        EXPECT_EQ(shortCastle.Kind, MOVE_CASTLE);
        EXPECT_EQ(shortCastle.Piece, PIECE_KING);
        EXPECT_EQ(shortCastle.Side, SIDE_FIRST);
        EXPECT_EQ(game.Log.Moves[9].Kind, MOVE_CASTLE);
        EXPECT_EQ(game.Log.Moves[9].Side, SIDE_SECOND);
        // The log replayed from its start is the game's position.
        Board replayed;
        CopyBoard(replayed, game.Log.Start);
        // The replay uses nothing but the records, so a castling rook left in its corner would
        // show up as a differing cell below.
        for (int32_t i = 0; i < game.Log.Count; ++i) ApplyMoveRecord(replayed, game.Log.Moves[i]);
        for (int32_t s = 0; s < BOARD_CELLS; ++s) ASSERT_EQ(replayed[s], game.Now.Boards.Current[s]) << s;
    }
    // ScriptAnimate is true again here, so this en passant game runs animated although its own
    // case asks for no animation.
    ScriptedGame game;
    PlayScriptedGame(&game, 1, LIST_CASES[1].Moves);
    const MoveRecord& enPassant = game.Log.Moves[4];
    EXPECT_EQ(enPassant.Kind, MOVE_EN_PASSANT);
    // Ply 4 is e5d6. The square d6 was empty and the pawn taken stood on d5, so Captured cannot be
    // read from the target square.
    EXPECT_EQ(enPassant.Captured, -PIECE_PAWN);
    EXPECT_EQ(enPassant.GaveCheck, 0);
}

TEST(MoveList, ChecksPromotionsAndTheClockAreInTheRecords) {
    ScriptedGame game;
    // One ScriptedGame serves for all three games, because PlayScriptedGame starts the position,
    // the winner and the log afresh.
    PlayScriptedGame(&game, 1, LIST_CASES[4].Moves);
    // Ply 8 is g7h8q: the pawn takes the rook on h8, and the new queen checks along the rank,
    // since g8 and f8 were vacated earlier.
    EXPECT_EQ(game.Log.Moves[8].Promotion, PIECE_QUEEN);
    EXPECT_EQ(game.Log.Moves[8].Captured, -PIECE_ROOK);
    EXPECT_EQ(game.Log.Moves[8].GaveCheck, 1);
    PlayScriptedGame(&game, 2, LIST_CASES[8].Moves);
    EXPECT_EQ(game.Log.Moves[2].GaveCheck, 1);  // Qh4+, found by the game's test after the computer moved
    EXPECT_EQ(game.Log.Moves[4].Captured, PIECE_KING);
    EXPECT_EQ(game.Log.Moves[4].GaveCheck, 0);  // no check test after a king is taken
    EXPECT_EQ(game.Winner, SIDE_FIRST);         // the computer's side
    PlayScriptedGame(&game, 1, LIST_CASES[0].Moves);
    EXPECT_EQ(game.Log.Moves[8].ByMoveClock, 1);
    // Ply 7 is the computer's a6b5, just before the clock's move, and shows that the mark stays
    // with the one move.
    EXPECT_EQ(game.Log.Moves[7].ByMoveClock, 0);
}

// The computer's pawn becomes the piece ResolvePromotion draws; the list shows that piece.
TEST(MoveList, TheComputersRandomPromotion) {
    Board start;
    PromotionRaceStart(start);
    ScriptedGame game;
    // "c2c1" names no piece because the computer's choice is drawn at random, while the letter in
    // "b7b8n" is the player's choice.
    PlayScriptedGame(&game, 1, {"b7b8n", "c2c1", "a1a2"}, 1, start);  // seed 1 draws a queen
    ASSERT_FALSE(HasFatalFailure());
    // The sign is negative as for the computer's other pieces. A different draw stops the test
    // here, before the text that depends on it is compared.
    ASSERT_EQ(game.Log.Moves[1].Promotion, -PIECE_QUEEN);
    EXPECT_EQ(AllLines(game.Log), (std::vector<std::string>{"1. b8=N c1=Q+", "2. Ka2"}));
}

TEST(MoveList, ThePanelShowsTheLastLinesWithTheLatestAtTheBottom) {
    ScriptedGame game;
    PlayScriptedGame(&game, 1, LIST_CASES[6].Moves);
    MoveListLine lines[3];
    ASSERT_EQ(MoveListLastLines(&game.Log, lines, 3), 3);
    EXPECT_STREQ(lines[0].Text, "6. Nf3 d6");
    EXPECT_STREQ(lines[1].Text, "7. d3 e6");
    EXPECT_STREQ(lines[2].Text, "8. Nbd2");
    EXPECT_EQ(MoveListLastLines(&game.Log, lines, 0), 0);
    PlayScriptedGame(&game, 2, LIST_CASES[8].Moves);
    ASSERT_EQ(MoveListLastLines(&game.Log, lines, 2), 2);
    EXPECT_STREQ(lines[0].Text, "2. f3 Qh4+");
    EXPECT_STREQ(lines[1].Text, "3. a3 Qxe1");
    ASSERT_EQ(MoveListLastLines(&game.Log, lines, 3), 3);
    EXPECT_STREQ(lines[0].Text, "1. ... e5");
    // A restarted log has no lines to give, even though the buffer still holds the earlier texts.
    StartMoveLog(&game.Log, START_POSITION);
    EXPECT_EQ(MoveListLastLines(&game.Log, lines, 3), 0);
}

// Knights out and back for longer than the log holds: the moves past it are counted, not kept.
TEST(MoveList, AFullLogKeepsItsPliesAndSaysMoreWerePlayed) {
    ScriptedGame game;
    // A round is four plies, so one round more than a quarter of the capacity plays exactly 4
    // plies too many.
    PlayScriptedGame(&game, 1, KnightRounds(MOVE_LOG_CAPACITY / 4 + 1));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(game.Log.Count, MOVE_LOG_CAPACITY);
    EXPECT_EQ(game.Log.Dropped, 4);
    MoveRecord extra = game.Log.Moves[0];
    // AppendMove refuses the record but still counts it, which takes Dropped from 4 to 5.
    EXPECT_FALSE(AppendMove(&game.Log, extra));
    EXPECT_EQ(game.Log.Dropped, 5);
    MoveListLine lines[2];
    // The note about dropped moves uses up one of the two lines asked for, so only one line of
    // moves is left above it.
    ASSERT_EQ(MoveListLastLines(&game.Log, lines, 2), 2);
    EXPECT_STREQ(lines[0].Text, "512. Ng1 Ng8");
    EXPECT_STREQ(lines[1].Text, "(5 more not kept)");
}

}  // namespace
