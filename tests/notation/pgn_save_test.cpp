// Saving a game under Games/: the folder made, names never reused, and a save that cannot be
// made leaves nothing behind and says why.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "notation/notation.h"
#include "tests/support/temp_folder.h"

namespace {

// Gives the file name 2026-12-19-013005, with the hour, minute and second padded to two digits
// each.
const CalendarTime WHEN = {2026, 12, 19, 1, 30, 5};

// A file that cannot be opened reads as an empty string, which differs from the texts these tests
// save.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The error code keeps a folder that is missing or cannot be opened from throwing; it gives an
// empty set. The set also sorts the names, as a directory is listed in no fixed order.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.insert(entry.path().filename().string());
    return names;
}


TEST(PgnSave, MakesGamesAndNeverOverwrites) {
    const std::string folder = MakeTempFolder("notation-save");
    ASSERT_FALSE(folder.empty());
    const std::string texts[3] = {"first\n", "second\n", "third\n"};
    const char* names[3] = {"2026-12-19-013005.pgn", "2026-12-19-013005-2.pgn", "2026-12-19-013005-3.pgn"};
    // The same second is used for all three saves, so the names collide: the first is plain, the
    // next ones get -2 and -3.
    for (int32_t i = 0; i < 3; ++i) {
        const SaveResult result = SaveGameText(folder.c_str(), texts[i], WHEN);
        ASSERT_TRUE(result.Saved) << result.Reason;
        EXPECT_EQ(std::string(result.Path), folder + "/Games/" + names[i]);
        EXPECT_EQ(ReadText(result.Path), texts[i]);
    }
    EXPECT_EQ(ReadText(folder + "/Games/" + names[0]), texts[0]);  // still the first game
    // Comparing the whole set also catches a stray file that a save might leave beside the games.
    EXPECT_EQ(FilesIn(folder + "/Games"), (std::set<std::string>{names[0], names[1], names[2]}));
    // Another second gets a name of its own; the whole PGN goes in.
    MoveLog log;
    StartMoveLog(&log, START_POSITION);
    const PgnGameInfo info = {1, 3, {1, 1}, {3600, 5}, 0, GAME_END_NONE, WHEN};
    // The time passed here differs from the one in info, which shows that the file name comes from
    // the argument and not from the game's own date.
    const SaveResult result = SaveGamePgn(folder.c_str(), &log, &info, {2026, 1, 2, 3, 4, 5});
    ASSERT_TRUE(result.Saved) << result.Reason;
    EXPECT_EQ(std::string(result.Path), folder + "/Games/2026-01-02-030405.pgn");
    EXPECT_EQ(ReadText(result.Path), WriteGamePgn(&log, &info));
    std::filesystem::remove_all(folder);
}

TEST(PgnSave, AFolderThatCannotBeWrittenSaysSoAndLeavesNothing) {
    const std::string folder = MakeTempFolder("notation-save");
    ASSERT_FALSE(folder.empty());
    // Reading and entering stay allowed, so what fails is the creation of Games/ and not the
    // lookup of the folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Run as root, the folder must belong to NOBODY for the owner bits above to apply; under
    // another owner that user would have no rights at all and could not even enter it.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), NOBODY, NOBODY), 0);
    }
    // The change of user is held around the save alone, so the listing and the removal below run
    // as they would without it.
    ASSERT_TRUE(FilesAsNobody(true));
    SaveResult result = SaveGameText(folder.c_str(), "game\n", WHEN);
    ASSERT_TRUE(FilesAsNobody(false));
    EXPECT_FALSE(result.Saved);
    EXPECT_STREQ(result.Reason, "folder not writable");
    EXPECT_TRUE(FilesIn(folder).empty());
    // Games/ there but closed: the same.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // The outer folder had to be opened again first, or a test not run as root could not create
    // Games/ in it. The save then gets as far as Games/ and fails one level deeper.
    std::filesystem::create_directory(folder + "/Games");
    std::filesystem::permissions(folder + "/Games", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (geteuid() == 0) {
        ASSERT_EQ(chown((folder + "/Games").c_str(), NOBODY, NOBODY), 0);
    }
    ASSERT_TRUE(FilesAsNobody(true));
    result = SaveGameText(folder.c_str(), "game\n", WHEN);
    ASSERT_TRUE(FilesAsNobody(false));
    EXPECT_STREQ(result.Reason, "folder not writable");
    EXPECT_TRUE(FilesIn(folder + "/Games").empty());
    // A folder that is a file.
    ASSERT_TRUE(WriteBytes(folder + "/plain", {'x'}));
    // The path exists but is no directory, and is reported with the same reason as a folder that
    // is not there.
    result = SaveGameText((folder + "/plain").c_str(), "game\n", WHEN);
    EXPECT_FALSE(result.Saved);
    EXPECT_STREQ(result.Reason, "folder missing");
    // Games/ is still closed, but it is empty, and removing it takes write access only to its
    // parent, which was opened again above.
    std::filesystem::remove_all(folder);
}

// A file size limit stops the write part way, as a full disk would: no half game is left.
TEST(PgnSave, AWriteThatFailsPartWayLeavesNoFile) {
    const std::string folder = MakeTempFolder("notation-save");
    ASSERT_FALSE(folder.empty());
    rlimit saved = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
    // which is where the reason "file too large" comes from.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the limit again
    // without privileges. Of the 1000 bytes below, 100 fit.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result = SaveGameText(folder.c_str(), std::string(1000, 'x'), WHEN);
    // Limit and handler belong to the whole process, so both are put back before the checks, whose
    // own output could otherwise run into the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(result.Saved);
    EXPECT_STREQ(result.Reason, "file too large");
    EXPECT_TRUE(FilesIn(folder + "/Games").empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
