// Saving the game from the match: F5 writes the game of the match, --save-games every finished
// game once; a folder that cannot be written says so on the screen and the game loses nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/match/match_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using GameSaveTest = MatchTest;

// The relative path rests on the working folder the fixture enters. With the error_code the
// iterator comes back empty when there is no Games folder, where the plain form would throw, so no
// folder and an empty folder give the same list. The order is whatever the file system yields; the
// tests read games[0] only after asserting that there is exactly one.
std::vector<std::string> SavedGames() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("Games", ignored))
        names.push_back(entry.path().filename().string());
    return names;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The moves pgn-extract reads from the file, in coordinate form, and what it complained of.
std::vector<std::string> MovesReadBack(const std::string& path, std::string* complaints) {
    // -Wuci writes each move as coordinates, such as b2b3 for 22 to 32, which is the form
    // LoggedMoves builds; -C drops comments, so that only moves and the result follow the tags.
    const std::string command = std::string(PGN_EXTRACT) + " -s -C -Wuci -l read.log -o read.out " + path;
    // A non-zero status replaces the complaints, so a caller that expects "" fails with this text.
    if (std::system(command.c_str()) != 0) *complaints = "pgn-extract did not run";
    else *complaints = ReadText("read.log");
    std::istringstream out(ReadText("read.out"));
    std::string line, token;
    // Stops after the first empty line, which ends the tag section, and leaves the stream at the
    // first move.
    while (std::getline(out, line) && !line.empty()) {}  // the tags
    std::vector<std::string> moves;
    while (out >> token) moves.push_back(token);
    // A game still running ends in *, which would otherwise count as a move. The test for empty is
    // needed because pop_back on an empty vector is undefined.
    if (!moves.empty()) moves.pop_back();  // the result
    return moves;
}

// Joins the names of both squares and nothing more. UCI gives a promotion a fifth character, so
// such a move would not compare equal; the games compared here are too short to reach one.
std::vector<std::string> LoggedMoves() {
    std::vector<std::string> moves;
    for (int32_t i = 0; i < CurrentGame.Log.Count; ++i) {
        char from[SQUARE_NAME_SIZE], to[SQUARE_NAME_SIZE];
        SquareName(CurrentGame.Log.Moves[i].From, from);
        SquareName(CurrentGame.Log.Moves[i].To, to);
        moves.push_back(std::string(from) + to);
    }
    return moves;
}

// The moves are the player's alone; the wait after each one plays the computer's reply, so two
// pairs leave four moves in the log. A failed ASSERT returns from this helper but not from the
// test that called it.
void PlayPairs(std::initializer_list<std::pair<SquareIndex, SquareIndex>> moves) {
    for (const auto& move : moves) {
        PlayMove(move.first, move.second);
        ASSERT_TRUE(WaitForPlayerTurn(400));
    }
}

// Whether the name has the form YYYY-MM-DD-HHMMSS.pgn.
static bool IsGameFileName(const std::string& name) {
    // Each d stands for one digit and every other character for itself, which works because the
    // fixed part ".pgn" holds no d.
    const std::string form = "dddd-dd-dd-dddddd.pgn";
    // Equal lengths keep name[i] within the string in the loop below.
    if (name.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != form[i]) return false;
    return true;
}

// The file is checked in two ways: its tags as plain text, its moves by having pgn-extract read
// them and comparing the result with the game's own log.
TEST_F(GameSaveTest, F5SavesTheGameOfTheMatchAndSaysWhere) {
    StartMatch(1, 0);
    PlayPairs({{22, 32}, {27, 37}});
    ASSERT_EQ(CurrentGame.Log.Count, 4);
    Tap(KEY_F5);
    const std::vector<std::string> games = SavedGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(IsGameFileName(games[0])) << games[0];
    const std::string path = "Games/" + games[0];
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[White \"Player\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("[Black \"Computer (level " + std::to_string(MatchSettings.ComputerLevel) + ")\"]"),
              std::string::npos) << text;
    EXPECT_NE(text.find("[Result \"*\"]"), std::string::npos) << text;
    std::string complaints;
    EXPECT_EQ(MovesReadBack(path, &complaints), LoggedMoves());
    EXPECT_EQ(complaints, "");
    EXPECT_EQ(std::string(ProgramRun.Notice.Text), "Game saved to " + path);
    // The line stays two seconds; the game goes on.
    ScriptNow += 1900;
    Frame();
    EXPECT_EQ(ProgramRun.Notice.Shown, 1);
    // Tap and Frame leave ScriptNow alone, so the check above stood 1900 ms after the press and
    // the next one stands at 2100 ms, on either side of the two seconds.
    ScriptNow += 200;
    Frame();
    EXPECT_EQ(ProgramRun.Notice.Shown, 0);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    // On the judgment too, and never over the first file.
    Tap(KEY_HELP7);
    Tap(KEY_F5);
    EXPECT_EQ(SavedGames().size(), 2u);
}

// The computer's first move comes from a set-up position, as the dark pieces moved first.
TEST_F(GameSaveTest, AGameTheComputerBeganIsSavedFromItsSetUp) {
    StartMatch(2, 0);
    ASSERT_TRUE(WaitForPlayerTurn());
    PlayPairs({{22, 32}});
    // The computer's opening move, the player's move and the computer's reply.
    ASSERT_EQ(CurrentGame.Log.Count, 3);
    Tap(KEY_F5);
    const std::vector<std::string> games = SavedGames();
    ASSERT_EQ(games.size(), 1u);
    const std::string path = "Games/" + games[0];
    const std::string text = ReadText(path);
    // PGN takes the usual start with White to move for granted. Here Black moves first, so the
    // file needs the SetUp and FEN tags, with b as the side to move, for a reader to accept the
    // moves.
    EXPECT_NE(text.find("[SetUp \"1\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1\"]"), std::string::npos)
        << text;
    std::string complaints;
    EXPECT_EQ(MovesReadBack(path, &complaints), LoggedMoves());
    EXPECT_EQ(complaints, "");
}

// Name labels the trace and also picks, by comparison in the loop, how the game is brought to its
// end. The other two are the tag values expected in the file; the player has White, so a loss
// reads 0-1.
struct EndingCase {
    const char* Name;
    const char* Termination;
    const char* Result;
};

// With --save-games each finished game is saved once, whichever way it ended; leaving it
// saves nothing more.
TEST_F(GameSaveTest, SaveGamesKeepsEveryFinishedGameOnce) {
    const EndingCase cases[] = {
        {"resigned", "resigned", "0-1"},
        {"time forfeit", "time forfeit", "0-1"},
        {"king captured", "king captured", "1-0"},
    };
    SetSaveGames(true);
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, so that the count of one below means this game's file and not an
        // earlier one.
        std::filesystem::remove_all("Games");
        ResetMatch();
        StartMatch(1, 0);
        PlayPairs({{22, 32}});
        if (std::string(c.Name) == "resigned") Tap(KEY_HELP7);
        if (std::string(c.Name) == "time forfeit") {
            MatchSettings.ClockSeconds[CLOCK_GAME] = 1;
            // Makes the game clock start anew with the one second just set.
            ProgramRun.GameClockStarted = 0;
            // Thirty frames of 100 ms give three seconds at most, enough for a clock of one
            // second; the loop ends as soon as a winner is set.
            for (int32_t i = 0; i < 30 && CurrentGame.Winner == 0; ++i) {
                ScriptNow += 100;
                Frame();
            }
        }
        if (std::string(c.Name) == "king captured") {
            // Row 8 is empty between the rook on 81 and the king on 85, so a single move takes the
            // king.
            SetPosition({{15, 6}, {85, -6}, {81, 4}});
            PlayMove(81, 85);
            ASSERT_TRUE(WaitForPlayerTurn(100));
        }
        ASSERT_NE(CurrentGame.Winner, 0);
        // The folder is read after one frame with the winner set. The two frames further down, the
        // second of them leaving for the title, must add no file.
        Frame();
        std::vector<std::string> games = SavedGames();
        ASSERT_EQ(games.size(), 1u);
        const std::string text = ReadText("Games/" + games[0]);
        EXPECT_NE(text.find(std::string("[Termination \"") + c.Termination + "\"]"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("[Result \"") + c.Result + "\"]"), std::string::npos) << text;
        Frame();
        Frame({KEY_DECISION});
        ASSERT_EQ(CurrentScene, SCENE_TITLE_INIT);
        EXPECT_EQ(SavedGames().size(), 1u);
    }
    // The setting outlives ResetMatch, as the loop above relies on; left on, it would reach other
    // tests in the same process.
    SetSaveGames(false);
}

TEST_F(GameSaveTest, WithoutSavingAFinishedGameWritesNothing) {
    StartMatch(1, 0);
    PlayPairs({{22, 32}});
    Tap(KEY_HELP7);
    Frame({KEY_DECISION});
    // Stricter than an empty SavedGames(), which would also pass if an empty folder had been made.
    EXPECT_FALSE(std::filesystem::exists("Games"));
}

TEST_F(GameSaveTest, AnUnwritableFolderSaysSoAndTheGameLosesNothing) {
    StartMatch(1, 0);
    PlayPairs({{22, 32}});
    // Made beforehand, so that the save fails on writing into the folder and not on creating it.
    ASSERT_TRUE(std::filesystem::create_directory("Games"));
    ASSERT_EQ(chmod("Games", 0555), 0);
    // Root passes over the permission bits, so the mode alone would not stop the save; the folder
    // then gets another owner as well.
    if (geteuid() == 0) {
        ASSERT_EQ(chown("Games", NOBODY, NOBODY), 0);
    }
    const MatchGame before = CurrentGame;
    ASSERT_TRUE(FilesAsNobody(true));
    // Frame and not Tap, so that just the one frame with the press runs between the two
    // FilesAsNobody calls. The empty Frame further down releases the key, and the later Tap counts
    // as a new press.
    Frame({KEY_F5});
    ASSERT_TRUE(FilesAsNobody(false));
    EXPECT_EQ(std::string(ProgramRun.Notice.Text), "Game not saved: folder not writable");
    EXPECT_EQ(ProgramRun.Notice.Shown, 1);
    EXPECT_TRUE(SavedGames().empty());
    EXPECT_EQ(CurrentGame.Log.Count, before.Log.Count);
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, before.Now.Boards.Current));
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    // The game goes on, and saves whole once the folder can be written.
    Frame();
    PlayPairs({{27, 37}});
    ASSERT_EQ(chmod("Games", 0755), 0);
    Tap(KEY_F5);
    const std::vector<std::string> games = SavedGames();
    ASSERT_EQ(games.size(), 1u);
    std::string complaints;
    EXPECT_EQ(MovesReadBack("Games/" + games[0], &complaints), LoggedMoves());
    // Two moves of the player and two replies: the move pair played before the failed save is
    // still in the log.
    EXPECT_EQ(LoggedMoves().size(), 4u);
}

}  // namespace
