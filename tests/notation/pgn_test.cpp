// PGN for games played through the rules' helpers: the tags, the moves as standard chess
// gives them, where and why the movetext stops, and each file read back by pgn-extract.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/board_tables.h"
#include "tests/notation/game_script.h"
#include "tests/support/temp_folder.h"

namespace {

// Used for the log and the game that pgn-extract writes; a file that cannot be opened gives an
// empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What pgn-extract makes of a PGN: its complaints, and the game's moves in coordinate form.
struct ReadBack {
    // Empty when the PGN was accepted. The helper puts its own failures here too, so one
    // comparison with "" covers both.
    std::string Complaints;
    std::string Tags;
    // Lower case throughout, with the promotion letter last, as in "b7b8n"; Coordinates gives the
    // same form.
    std::vector<std::string> Moves;
    std::string Result;
};

// Writes the PGN to a temporary file, runs pgn-extract on it and splits its output into tags,
// moves and result. The serial number gives each call files of its own, so a run never reads what
// an earlier one left.
ReadBack ReadBackWithPgnExtract(const std::string& pgn) {
    static int32_t serial = 0;
    const std::string base = TempPath("game" + std::to_string(++serial));
    ReadBack back;
    if (!WriteBytes(base + ".pgn", std::vector<uint8_t>(pgn.begin(), pgn.end()))) {
        back.Complaints = "could not write the PGN";
        return back;
    }
    // The -C option leaves comments out of the output. With them, the words of a comment such as
    // the one on where standard chess stops would be taken for moves below.
    const std::string command = std::string(PGN_EXTRACT) + " -s -C -Wuci -l " + base + ".log -o " + base +
                                ".out " + base + ".pgn";
    if (std::system(command.c_str()) != 0) {
        back.Complaints = "pgn-extract did not run: " + command;
        return back;
    }
    back.Complaints = ReadText(base + ".log");
    // The output is the tags, an empty line and then the movetext; the loop below uses up the
    // empty line, and the rest is read word by word.
    std::istringstream out(ReadText(base + ".out"));
    std::string line;
    while (std::getline(out, line) && !line.empty()) back.Tags += line + "\n";
    std::string token;
    while (out >> token) {
        for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        back.Moves.push_back(token);  // its promotion letters are capitals
    }
    // The last word of the movetext is the result, as in "e2e4 e7e5 *", and is taken off the
    // moves. Empty output leaves both fields empty.
    if (!back.Moves.empty()) {
        back.Result = back.Moves.back();
        back.Moves.pop_back();
    }
    return back;
}

// The piece code is the index into the letters: 2 is a knight and 5 a queen, and the absolute
// value serves the computer's negative codes, so -5 gives "q". No promotion is 0 and adds nothing;
// the remainder keeps the index within the six strings.
std::string Coordinates(const MoveRecord& move) {
    char from[SQUARE_NAME_SIZE], to[SQUARE_NAME_SIZE];
    SquareName(move.From, from);
    SquareName(move.To, to);
    const char* promotions[6] = {"", "", "n", "b", "r", "q"};
    return std::string(from) + to + promotions[std::abs(move.Promotion) % 6];
}

// The text with its lines joined, as a reader sees the movetext.
std::string Flat(std::string text) {
    // Where the movetext wraps depends on the length of what comes before, so the expected parts
    // are written with spaces and compared with this form. One character replaces one, so the
    // length stays the same.
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Fills in level 3, both clocks (3600 s for the game, 5 s for a move) and a fixed date.
PgnGameInfo InfoFor(const ScriptedGame& game, int32_t ending) {
    PgnGameInfo info = {game.PlayerSide, 3, {1, 1}, {3600, 5}, game.Winner, ending, {2026, 12, 19, 1, 30, 5}};
    // The scripted game knows only the taking of a king as its end, so its Winner is still 0 here.
    // In these two endings the player is the one who loses: PlayerSide 1 gives winner 2.
    if (ending == GAME_END_RESIGNED || ending == GAME_END_TIME_FORFEIT) info.Winner = OtherSide(game.PlayerSide);
    return info;
}

// One game with what its PGN must hold. The first LegalPlies moves of the script are expected back
// from pgn-extract, and the moves after them only inside the comment that ends the movetext.
struct PgnCase {
    const char* Name;
    int32_t PlayerSide;
    std::vector<std::string> Moves;
    int32_t Ending;
    int32_t LegalPlies;               // how many moves standard chess allows
    const char* Stop;                 // why it stops there, nullptr when it does not
    // Each part is searched from where the one before it was found, so their order matters.
    std::vector<std::string> Expect;  // in the text, in this order
    const char* Result;
    const char* Termination;
};

// Several games are those of the move list's test, and the texts differ where standard chess sees
// more than the game does: "Qxf7+" there is "Qxf7#" here. In the game with the computer first, 3
// of 5 plies are legal; a2a3 ignores the queen's check from h4, so it and h4e1 go into the
// comment. The result is by colour: the computer has the black pieces and wins 0-1 although it
// moved first.
const std::vector<PgnCase> PGN_CASES = {
    {"captures, en passant, check, a random move; lost on time", 1,
     {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6", "f1b5", "a6b5", "clock"}, GAME_END_TIME_FORFEIT, 9, nullptr,
     {"3. exd6 cxd6 4. Bb5+ axb5 5. d3 {random move: move clock} 0-1"}, "0-1", "time forfeit"},
    {"castling both ways; resigned", 1,
     {"e2e4", "d7d5", "g1f3", "b8c6", "f1c4", "c8g4", "e1g1", "d8d6", "d2d3", "e8c8"}, GAME_END_RESIGNED, 10,
     nullptr, {"4. O-O Qd6 5. d3 O-O-O 0-1"}, "0-1", "resigned"},
    {"a promotion with check, the game going on", 1,
     {"h2h4", "g7g5", "h4g5", "h7h6", "g5h6", "f8g7", "h6g7", "g8f6", "g7h8q"}, GAME_END_NONE, 9, nullptr,
     {"5. gxh8=Q+ *"}, "*", "unterminated"},
    {"pieces told apart by file and rank", 1,
     {"a2a4", "h7h6", "h2h4", "h6h5", "h1h3", "g7g6", "h3a3", "b7b6", "a3a2", "c7c6", "g1f3", "d7d6", "d2d3",
      "e7e6", "b1d2"},
     GAME_END_NONE, 15, nullptr, {"4. Rha3 b6 5. R3a2", "8. Nbd2 *"}, "*", "unterminated"},
    // Standard chess does not let the pinned knight move, so the other needs no file.
    {"a pinned knight does not count", 1, {"d2d4", "e7e6", "b1c3", "f8b4", "e2e3", "a7a6", "g1e2"}, GAME_END_NONE,
     7, nullptr, {"4. Ne2 *"}, "*", "unterminated"},
    {"the computer first, a move into check, the king taken", 2, {"e7e5", "f2f3", "d8h4", "a2a3", "h4e1"},
     GAME_END_KING_CAPTURED, 3, "a2a3 leaves White's king in check",
     {"[SetUp \"1\"] [FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1\"]", "1... e5 2. f3 Qh4+",
      "own rules: a2a3 h4e1} 0-1"},
     "0-1", "king captured"},
    {"checkmate, and the game going on to take the king", 1,
     {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7", "a7a6", "f7e8"}, GAME_END_KING_CAPTURED, 7,
     "Black is checkmated", {"4. Qxf7# {", "own rules: a7a6 f7e8} 1-0"}, "1-0", "king captured"},
    // The game's past layer lets a pawn that stepped once be taken en passant.
    {"an en passant that standard chess does not allow", 1,
     {"b1c3", "a7a6", "c3e4", "a6a5", "e4f6", "g7f6", "e2e4", "a5a4", "e4e5", "f6f5", "e5f6"}, GAME_END_NONE, 10,
     "e5f6 takes en passant without the double step just made", {"3. Nf6+ gxf6", "5. e5 f5 {"}, "*",
     "unterminated"},
};

TEST(Pgn, GamesReadBackByPgnExtractWithTheSameMoves) {
    for (const PgnCase& c : PGN_CASES) {
        SCOPED_TRACE(c.Name);
        ScriptedGame game;
        PlayScriptedGame(&game, c.PlayerSide, c.Moves);
        ASSERT_FALSE(HasFatalFailure());
        const PgnGameInfo info = InfoFor(game, c.Ending);
        const std::string pgn = WriteGamePgn(&game.Log, &info);
        // The whole PGN is printed with a failure from here on, next to the name of the case.
        SCOPED_TRACE(pgn);
        const std::string flat = Flat(pgn);
        size_t at = 0;
        for (const std::string& part : c.Expect) {
            at = flat.find(part, at);
            ASSERT_NE(at, std::string::npos) << part;
        }
        // Searched without a reason, so that a case with no Stop fails on a stop comment of
        // whatever kind.
        const size_t stop = flat.find("{Standard chess stops here: ");
        if (c.Stop) EXPECT_NE(flat.find(std::string("{Standard chess stops here: ") + c.Stop + "."), std::string::npos);
        else EXPECT_EQ(stop, std::string::npos);
        EXPECT_NE(pgn.find(std::string("[Result \"") + c.Result + "\"]"), std::string::npos);
        EXPECT_NE(pgn.find(std::string("[Termination \"") + c.Termination + "\"]"), std::string::npos);

        const ReadBack back = ReadBackWithPgnExtract(pgn);
        EXPECT_EQ(back.Complaints, "");
        std::vector<std::string> expected;
        // Taken from the log rather than the script, since "clock" names no squares and a
        // promotion's letter is in the record.
        for (int32_t i = 0; i < c.LegalPlies; ++i) expected.push_back(Coordinates(game.Log.Moves[i]));
        EXPECT_EQ(back.Moves, expected);
        EXPECT_EQ(back.Result, c.Result);
        EXPECT_NE(back.Tags.find(std::string("[Termination \"") + c.Termination + "\"]"), std::string::npos);
    }
}

TEST(Pgn, TheSevenTagsAndTheClocks) {
    ScriptedGame game;
    PlayScriptedGame(&game, 1, {"e2e4", "e7e5"});
    PgnGameInfo info = InfoFor(game, GAME_END_NONE);
    // Differs from the level InfoFor fills in, so the name in the Black tag must come from info.
    info.ComputerLevel = 5;
    // The "*" stands on a line of its own because the clock comment and "1. e4 e5" already make 79
    // characters, the longest line the PGN may have.
    EXPECT_EQ(WriteGamePgn(&game.Log, &info),
              "[Event \"Marrowgate game\"]\n[Site \"?\"]\n[Date \"2026.12.19\"]\n[Round \"-\"]\n"
              "[White \"Player\"]\n[Black \"Computer (level 5)\"]\n[Result \"*\"]\n"
              "[TimeControl \"3600\"]\n[Termination \"unterminated\"]\n\n"
              "{The player's move clock: 5 s for each move, then it moves at random.} 1. e4 e5\n*\n");
    // Without the clocks the TimeControl is "-" and the comment goes, so the moves and the "*" now
    // fit on one line.
    info.ClockEnabled[0] = info.ClockEnabled[1] = 0;
    const std::string untimed = WriteGamePgn(&game.Log, &info);
    EXPECT_NE(untimed.find("[TimeControl \"-\"]"), std::string::npos);
    EXPECT_NE(untimed.find("\n\n1. e4 e5 *\n"), std::string::npos);
    // The computer to move first with no move made yet still needs the set-up position.
    PlayScriptedGame(&game, 2, {});
    // info was made for the earlier game, so its side has to be set by hand to match the restarted
    // one.
    info.PlayerSide = 2;
    EXPECT_NE(WriteGamePgn(&game.Log, &info).find("[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1\"]"),
              std::string::npos);
}

// The game's check test sees only the moved piece's check, so its king may castle out of a
// discovered one.
TEST(Pgn, CastlingOutOfADiscoveredCheckStopsTheMovetext) {
    Board start;
    // The black knight on e4 stands between the rook on e8 and the white king on e1, and king and
    // rook are on their home squares for castling short.
    BoardWith(start, {{15, PIECE_KING}, {18, PIECE_ROOK}, {81, -PIECE_KING}, {85, -PIECE_ROOK}, {45, -PIECE_KNIGHT}});
    ScriptedGame game;
    // The knight's move to c5 opens the e file. The game's helpers accept the castling that
    // follows, or PlayScripted would fail the test.
    PlayScriptedGame(&game, 2, {"e4c5", "e1g1"}, 1, start);
    ASSERT_FALSE(HasFatalFailure());
    const PgnGameInfo info = InfoFor(game, GAME_END_NONE);
    const std::string pgn = WriteGamePgn(&game.Log, &info);
    // The right to castle, "K", is derived from where king and rook stand in the set-up board.
    EXPECT_NE(pgn.find("[FEN \"k3r3/8/8/8/4n3/8/8/4K2R b K - 0 1\"]"), std::string::npos) << pgn;
    EXPECT_NE(Flat(pgn).find("1... Nc5+ {Standard chess stops here: e1g1 castles where standard chess does not "
                             "allow it. The rest of the game, by its own rules: e1g1} *"),
              std::string::npos)
        << pgn;
    const ReadBack back = ReadBackWithPgnExtract(pgn);
    EXPECT_EQ(back.Complaints, "");
    // Only the knight's move is standard chess; the castling must not reach the movetext.
    EXPECT_EQ(back.Moves, std::vector<std::string>{"e4c5"});
    // The move list shows the game's own view: no check, and the castling.
    MoveListLine lines[2];
    // The same log gives "Nc5" here and "Nc5+" in the PGN, because the list relies on the check
    // stored in the record while the PGN works by standard chess.
    ASSERT_EQ(MoveListLastLines(&game.Log, lines, 2), 2);
    EXPECT_STREQ(lines[0].Text, "1. ... Nc5");
    EXPECT_STREQ(lines[1].Text, "2. O-O");
}

// A game from a set-up position, and one longer than the log: both read back whole.
TEST(Pgn, ASetUpStartAndAFullLog) {
    Board start;
    PromotionRaceStart(start);
    ScriptedGame game;
    PlayScriptedGame(&game, 1, {"b7b8n", "c2c1", "a1a2"}, 1, start);  // seed 1 promotes to a queen
    ASSERT_FALSE(HasFatalFailure());
    PgnGameInfo info = InfoFor(game, GAME_END_NONE);
    std::string pgn = WriteGamePgn(&game.Log, &info);
    // The FEN has no castling rights, as neither king is on its home square, and White moves first
    // because the player has the first side.
    EXPECT_NE(pgn.find("[SetUp \"1\"]\n[FEN \"7k/1P6/8/8/8/8/2p5/K7 w - - 0 1\"]"), std::string::npos) << pgn;
    EXPECT_NE(Flat(pgn).find("1. b8=N c1=Q+ 2. Ka2 *"), std::string::npos) << pgn;
    ReadBack back = ReadBackWithPgnExtract(pgn);
    EXPECT_EQ(back.Complaints, "");
    // The "q" of c2c1q is not in the script; it comes from the piece drawn and recorded for the
    // computer.
    EXPECT_EQ(back.Moves, (std::vector<std::string>{"b7b8n", "c2c1q", "a1a2"}));

    // One round more than fills the log, so 4 plies are dropped and have to be mentioned in the
    // PGN.
    PlayScriptedGame(&game, 1, KnightRounds(MOVE_LOG_CAPACITY / 4 + 1));
    ASSERT_FALSE(HasFatalFailure());
    info = InfoFor(game, GAME_END_RESIGNED);
    pgn = WriteGamePgn(&game.Log, &info);
    // The space after "0-1" is the file's last newline, turned into a space by Flat.
    EXPECT_NE(Flat(pgn).find("512. Ng1 Ng8 {4 more plies were played but not kept.} 0-1 "), std::string::npos);
    // Walks the text newline by newline; end minus begin is the line's length without its newline.
    for (size_t begin = 0, end; (end = pgn.find('\n', begin)) != std::string::npos; begin = end + 1)
        EXPECT_LE(end - begin, 79u) << "a line longer than export format allows";
    back = ReadBackWithPgnExtract(pgn);
    EXPECT_EQ(back.Complaints, "");
    EXPECT_EQ(back.Moves.size(), static_cast<size_t>(MOVE_LOG_CAPACITY));
    EXPECT_EQ(back.Result, "0-1");
}

// Every move the side to move may make by the game's marking, as coordinates.
std::vector<std::string> MarkedMoves(ScriptedGame* game) {
    const bool player = game->SideToMove == game->PlayerSide;
    const int32_t* current = game->Now.Boards.Current;
    std::vector<std::string> moves;
    for (SquareIndex from = 11; from <= 88; ++from) {
        // Squares are ten times the row plus the column, so the run from 11 to 88 also crosses
        // border cells such as 19 and 20, which are skipped.
        if (!IsPlayableSquare(from) || !IsSidePiece(current[from], player ? +1 : -1)) continue;
        // The marks are loaded afresh for each piece, or the squares marked for the one before
        // would count for this one too.
        LoadMarks(&game->Move, current);
        if (player && !MarkMovesFromSquare(from, game->Now, &game->Move)) continue;
        for (SquareIndex to = 11; to <= 88; ++to) {
            if (!IsPlayableSquare(to)) continue;
            // For the player, a mark of 10 or more is a square the piece may go to.
            // ComputerMoveKind marks on a board of its own and gives -1 for a square not marked.
            if (player ? game->Move.Marks[to] < 10 : ComputerMoveKind(*game, from, to) < 0) continue;
            char a[SQUARE_NAME_SIZE], b[SQUARE_NAME_SIZE];
            SquareName(from, a);
            SquareName(to, b);
            moves.push_back(std::string(a) + b);
        }
    }
    // Drops the marks of the last piece tried, so the caller gets its game back with none set.
    LoadMarks(&game->Move, current);
    return moves;
}

// Random games by the game's rules, with its quirks: pgn-extract takes every movetext without
// a complaint, its moves are the game's first ones, and the comment has all the rest.
TEST(Pgn, RandomGamesReadBackAsFarAsStandardChessGoes) {
    int32_t stopped = 0;
    for (unsigned seed = 1; seed <= 40 && !HasFatalFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScriptedGame game;
        // The player has the second side in every third game, so the computer moves first there.
        StartScriptedGame(&game, seed % 3 == 0 ? 2 : 1);
        // One stream of numbers feeds the choice of moves here, the clock's moves and the
        // computer's promotions. One rand() call more or less changes the rest of the game.
        srand(seed);
        // 160 plies stay well below the log's capacity, so no move is dropped and the comment can
        // be checked for the complete rest.
        for (int32_t ply = 0; ply < 160 && game.Winner == 0; ++ply) {
            const std::vector<std::string> moves = MarkedMoves(&game);
            // Without a marked move the game ends here with no winner, and the remainder below
            // would divide by zero.
            if (moves.empty()) break;
            const bool player = game.SideToMove == game.PlayerSide;
            // The clock moves only for the player, on about one turn in eight.
            std::string move = player && rand() % 8 == 0 ? "clock" : moves[rand() % moves.size()];
            move += std::string(1, "nbrq"[rand() % 4]);  // read only for a promotion
            // The letter was added to "clock" as well, and PlayScripted compares the whole word,
            // so "clockn" has to become "clock" again.
            if (move.rfind("clock", 0) == 0) move = "clock";
            PlayScripted(&game, move);
            ASSERT_FALSE(HasFatalFailure()) << move;
        }
        const PgnGameInfo info = InfoFor(game, game.Winner ? GAME_END_KING_CAPTURED : GAME_END_NONE);
        const std::string pgn = WriteGamePgn(&game.Log, &info);
        SCOPED_TRACE(pgn);
        const ReadBack back = ReadBackWithPgnExtract(pgn);
        EXPECT_EQ(back.Complaints, "");
        // How far standard chess went is taken from what pgn-extract read; the logged moves after
        // that point must then be exactly those in the comment.
        const size_t kept = back.Moves.size();
        // Must hold before the loop, which otherwise would leave some of the moves read back
        // unchecked.
        ASSERT_LE(kept, static_cast<size_t>(game.Log.Count));
        std::string rest;
        for (int32_t i = 0; i < game.Log.Count; ++i) {
            if (static_cast<size_t>(i) < kept) EXPECT_EQ(back.Moves[i], Coordinates(game.Log.Moves[i])) << i;
            else rest += " " + Coordinates(game.Log.Moves[i]);
        }
        if (!rest.empty()) {
            ++stopped;
            // rest begins with a space and the closing brace follows it, so the comment must hold
            // these moves in order and nothing after them.
            EXPECT_NE(Flat(pgn).find("own rules:" + rest + "}"), std::string::npos);
        }
        // The player has the white pieces on either side, so the player's win is 1-0 even when the
        // computer moved first.
        EXPECT_EQ(back.Result, info.Winner == 0 ? "*" : info.Winner == info.PlayerSide ? "1-0" : "0-1");
    }
    // Makes sure that the random games really reach the stop comment: more than 20 of the 40 must
    // leave standard chess, or the check of the rest would hardly be used.
    EXPECT_GT(stopped, 20) << "random play should leave standard chess in most games";
}

}  // namespace
