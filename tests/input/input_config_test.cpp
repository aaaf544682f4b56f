// "Config.ini": the default file, reading by line position, and files that cannot be used.
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "input_test_support.h"

namespace {

// Checks how LoadInputConfig turns "Config.ini" in the working directory into the ten entries of
// ButtonMap. Load chooses the mode, runs the reader and returns a copy of the map, while the tests
// vary the file beforehand. Good and odd files are compared entry by entry; unusable ones go
// through ExpectDefaultsWithOneLine, which also checks the message. InputMode and ButtonMap are
// globals, so loads must not overlap.
const char DEFAULT_TEXT[] =
    "[KeyBoard]\nDECISION=30\nCANCEL=31\nHELP1=32\nHELP2=16\nHELP3=17\nHELP4=18\nHELP5=2\n"
    "HELP6=3\nHELP7=4\nUNDECIDED=28\n\n[JoyStick]\nBUTTON0=64\nBUTTON1=128\nBUTTON2=32\n"
    "BUTTON3=16\nBUTTON4=256\nBUTTON5=1024\nBUTTON6=512\nBUTTON7=2048\nBUTTON8=4096\n"
    "BUTTON9=8192\n";
const std::vector<int32_t> DEFAULT_KEYBOARD = {30, 31, 32, 16, 17, 18, 2, 3, 4, 28};
const std::vector<int32_t> DEFAULT_JOYSTICK = {64, 128, 32, 16, 256, 1024, 512, 2048, 4096, 8192};

class InputConfig : public TempDirectoryTest {
protected:
    // Static, so that it can be handed as a plain function pointer to ExpectDefaultsWithOneLine.
    static std::vector<int32_t> Load(int32_t mode) {
        InputMode = mode;
        // A value that no test expects, so an entry the reader failed to write shows up.
        for (int32_t& entry : ButtonMap) entry = -12345;
        LoadInputConfig();
        return std::vector<int32_t>(ButtonMap, ButtonMap + BUTTON_MAP_SIZE);
    }
};

TEST_F(InputConfig, MissingFileIsWrittenWithTheDefaultsAndRead) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(INPUT_KEYBOARD), DEFAULT_KEYBOARD);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // nothing to say
    EXPECT_EQ(ReadFile("Config.ini"), DEFAULT_TEXT);
    // This load reads the file that the keyboard load wrote, so both sections must be in it.
    EXPECT_EQ(Load(INPUT_JOYSTICK), DEFAULT_JOYSTICK);
    ASSERT_EQ(std::filesystem::remove("Config.ini"), true);
    // With the file gone again, a start in joystick mode must write the same text, independent of
    // the mode.
    EXPECT_EQ(Load(INPUT_JOYSTICK), DEFAULT_JOYSTICK);
    EXPECT_EQ(ReadFile("Config.ini"), DEFAULT_TEXT);
}

TEST_F(InputConfig, DefaultKeysAreASDQWE123Enter) {
    Load(INPUT_KEYBOARD);
    const SDL_Scancode keys[BUTTON_MAP_SIZE] = {
        SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_Q, SDL_SCANCODE_W,
        SDL_SCANCODE_E, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_RETURN,
    };
    // Ties the bare numbers of the default file to real keys: entry 0 is 30 and must be the code
    // of the A key.
    for (int entry = 0; entry < BUTTON_MAP_SIZE; ++entry)
        EXPECT_EQ(ButtonMap[entry], KeyCodeOfScancode(keys[entry])) << "entry " << entry;
}

TEST_F(InputConfig, AnExistingFileIsReadAsItIs) {
    std::string text = DEFAULT_TEXT;
    // The first "=30" belongs to DECISION, so only entry 0 changes.
    text.replace(text.find("=30"), 3, "=57");
    WriteFile("Config.ini", text);
    EXPECT_EQ(Load(INPUT_KEYBOARD)[0], 57);
    // Loading must not rewrite or tidy a file that is already there.
    EXPECT_EQ(ReadFile("Config.ini"), text);
}

// The damaged file is kept beside the new default one; an older backup gives way, and when
// the old file cannot be moved aside nothing changes.
TEST_F(InputConfig, ResetKeepsTheOldFileAndWritesTheDefaults) {
    const std::string damaged = "[KeyBoard]\nDECISION\n\x01\x02";
    WriteFile("Config.ini", damaged);
    WriteFile("Config.ini.bak", "older");
    ASSERT_TRUE(ResetInputConfig());
    EXPECT_EQ(ReadFile("Config.ini"), DEFAULT_TEXT);
    EXPECT_EQ(ReadFile("Config.ini.bak"), damaged);
    EXPECT_EQ(Load(INPUT_KEYBOARD), DEFAULT_KEYBOARD);

    ASSERT_TRUE(std::filesystem::remove("Config.ini"));
    ASSERT_TRUE(ResetInputConfig());  // nothing to keep: the backup stays as it was
    EXPECT_EQ(ReadFile("Config.ini"), DEFAULT_TEXT);
    EXPECT_EQ(ReadFile("Config.ini.bak"), damaged);

    WriteFile("Config.ini", damaged);
    ASSERT_TRUE(std::filesystem::remove("Config.ini.bak"));
    ASSERT_TRUE(std::filesystem::create_directories("Config.ini.bak/full"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ResetInputConfig());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be moved to \"Config.ini.bak\""),
              std::string::npos);
    EXPECT_EQ(ReadFile("Config.ini"), damaged);
}

std::string Repeat(char c, size_t count) { return std::string(count, c); }

// One file text, the mode to read it in and the map it must give; Name only labels a failure.
struct FileCase {
    const char* Name;
    std::string Text;
    int32_t Mode;
    std::vector<int32_t> Expected;
};

TEST_F(InputConfig, ValuesGoByLinePosition) {
    const std::string keyboardHead = "[KeyBoard]\n";
    const std::string joystickHead = "x\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n\n[JoyStick]\n";
    const std::vector<FileCase> cases = {
        {"names and headers are ignored",
         "[Other]\nCANCEL=5\nDECISION=6\nX=7\n=8\nHELP9=9\nQ=10\nW=11\nE=12\nR=13\nT=14\n",
         INPUT_KEYBOARD, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"carriage returns and no final line feed",
         "[KeyBoard]\r\nA=1\r\nB=2\r\nC=3\r\nD=4\r\nE=5\r\nF=6\r\nG=7\r\nH=8\r\nI=9\r\nJ=10",
         INPUT_KEYBOARD, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"seven joystick lines repeat the last",
         joystickHead + "BUTTON0=1\nBUTTON1=2\nBUTTON2=3\nBUTTON3=4\nBUTTON4=5\nBUTTON5=6\nBUTTON6=77\n",
         INPUT_JOYSTICK, {1, 2, 3, 4, 5, 6, 77, 77, 77, 77}},
        {"blanks after = and text after the digits",
         keyboardHead + "A=   57abc\nB=\t-3\nC=+4x\nD=\nE=x9\nF=1=2\nG==5\nH= 0012\nI=0x1F\nJ=99999999999\n",
         INPUT_KEYBOARD, {57, -3, 4, 0, 0, 1, 0, 12, 0, INT32_MAX}},
        {"a line without = gives 0 and shifts nothing",
         keyboardHead + "A=1\nno value here\nC=3\n\nE=5\nF=6\nG=7\nH=8\nI=9\nJ=10\n",
         INPUT_KEYBOARD, {1, 0, 3, 0, 5, 6, 7, 8, 9, 10}},
        {"a line over 99 characters is two reads",
         keyboardHead + "A=7" + Repeat('x', 140) + "\nB=2\nC=3\nD=4\nE=5\nF=6\nG=7\nH=8\nI=9\nJ=10\n",
         INPUT_KEYBOARD, {7, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"an = beyond character 99 lands in the second read",
         keyboardHead + Repeat('y', 99) + "=42\nB=2\nC=3\nD=4\nE=5\nF=6\nG=7\nH=8\nI=9\nJ=10\n",
         INPUT_KEYBOARD, {0, 42, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"exactly 98 characters and a line feed is one read",
         keyboardHead + "A=1" + Repeat('z', 95) + "\nB=2\nC=3\nD=4\nE=5\nF=6\nG=7\nH=8\nI=9\nJ=10\n",
         INPUT_KEYBOARD, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"lines after line 23 change nothing",
         std::string(DEFAULT_TEXT) + "BUTTON10=1\nDECISION=2\n",
         INPUT_JOYSTICK, DEFAULT_JOYSTICK},
        {"the keyboard section alone read for a joystick repeats its last line",
         "[KeyBoard]\nDECISION=30\nCANCEL=31\nHELP1=32\nHELP2=16\nHELP3=17\nHELP4=18\nHELP5=2\n"
         "HELP6=3\nHELP7=4\nUNDECIDED=28\n",
         INPUT_JOYSTICK, std::vector<int32_t>(10, 28)},
        {"a file that ends before the first value line",
         "[KeyBoard]\n", INPUT_KEYBOARD, std::vector<int32_t>(10, 0)},
        {"an empty file", "", INPUT_JOYSTICK, std::vector<int32_t>(10, 0)},
        {"a zero byte ends a line's text",
         keyboardHead + std::string("A=1\0=9\nB=2\n", 11), INPUT_KEYBOARD, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const FileCase& file : cases) {
        WriteFile("Config.ini", file.Text);
        EXPECT_EQ(Load(file.Mode), file.Expected) << file.Name;
    }
}

// The default mapping stays and start-up goes on, with one line saying why.
void ExpectDefaultsWithOneLine(std::vector<int32_t> (*load)(int32_t)) {
    // Loads twice, once for each mode, so whatever makes the file unusable must still hold after
    // the first load.
    for (int32_t mode : {INPUT_KEYBOARD, INPUT_JOYSTICK}) {
        // The capture encloses the load alone, so the test's own failure messages stay out of the
        // counted text.
        testing::internal::CaptureStderr();
        std::vector<int32_t> map = load(mode);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(map, mode == INPUT_KEYBOARD ? DEFAULT_KEYBOARD : DEFAULT_JOYSTICK);
        EXPECT_NE(said.find("\"Config.ini\""), std::string::npos) << said;
        // One line feed, which is also the last character, means exactly one complete line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.back(), '\n');
    }
}

TEST_F(InputConfig, FileThatCannotBeReadKeepsTheDefaults) {
    // A directory under this name cannot be read as text even by the superuser, so the test needs
    // no permission tricks.
    std::filesystem::create_directory("Config.ini");
    ExpectDefaultsWithOneLine(Load);
    // The loader must not clear away something it did not create.
    EXPECT_TRUE(std::filesystem::is_directory("Config.ini"));
}

// Neither may hold up the start-up: a FIFO without a writer would block a plain open,
// and a device would be read as endless text.
TEST_F(InputConfig, ANameThatIsNoRegularFileKeepsTheDefaults) {
    alarm(20);  // a blocked open ends the test program instead of hanging the suite
    ASSERT_EQ(mkfifo("Config.ini", 0600), 0);
    ExpectDefaultsWithOneLine(Load);
    // The FIFO must still be there, neither removed nor replaced by a default file.
    EXPECT_EQ(std::filesystem::status("Config.ini").type(), std::filesystem::file_type::fifo);
    ASSERT_TRUE(std::filesystem::remove("Config.ini"));
    std::filesystem::create_symlink("/dev/zero", "Config.ini");
    ExpectDefaultsWithOneLine(Load);
    // Cancels the timer, which would otherwise end the program during a later test.
    alarm(0);
}

TEST_F(InputConfig, FileThatCannotBeCreatedKeepsTheDefaults) {
    std::filesystem::create_directory("gone");
    // The relative name "Config.ini" is resolved against this folder, so once it is removed no
    // file can be created, whoever runs the test.
    std::filesystem::current_path("gone");
    std::filesystem::remove(Directory / "gone");  // the working directory no longer exists
    ExpectDefaultsWithOneLine(Load);
}

constexpr uid_t NOBODY = 65534;

// Permissions do not stop the superuser, so for it the file accesses are checked as the
// unprivileged user "nobody" while on (the file system user id); false when that is refused.
bool CheckFilesAsNobody(bool on) {
    // An ordinary user is already bound by the permissions, so there is nothing to switch.
    if (geteuid() != 0) return true;
    const uid_t wanted = on ? NOBODY : 0;
    // setfsuid returns the previous id and reports no error, so success can only be seen by asking
    // again.
    setfsuid(wanted);
    return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == wanted;  // -1 only asks
}

TEST_F(InputConfig, AnUnreadableFileIsNotOverwritten) {
    WriteFile("Config.ini", "[KeyBoard]\nDECISION=57\n");
    // Without any permission bits even the owner cannot open the file.
    std::filesystem::permissions("Config.ini", std::filesystem::perms::none);
    // For the superuser "nobody" owns the folder and the file, as the user running the test would.
    if (geteuid() == 0) {
        // As owner of the folder "nobody" could replace the file, so only the loader's own
        // restraint keeps it.
        ASSERT_EQ(chown(Directory.c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(chown("Config.ini", NOBODY, NOBODY), 0);
    }
    // Tries the switch in both directions first, because the lambda below returns a map and cannot
    // use ASSERT itself.
    ASSERT_TRUE(CheckFilesAsNobody(true));
    ASSERT_TRUE(CheckFilesAsNobody(false));
    ExpectDefaultsWithOneLine([](int32_t mode) {
        // The identity changes around the load only, so the capture of standard error works with
        // the usual rights.
        CheckFilesAsNobody(true);
        std::vector<int32_t> map = Load(mode);
        CheckFilesAsNobody(false);
        return map;
    });
    // Reading must be allowed again before the contents can be compared.
    std::filesystem::permissions("Config.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile("Config.ini"), "[KeyBoard]\nDECISION=57\n");
}

TEST_F(InputConfig, AFileThatCannotBeWrittenWholeIsRemoved) {
    // A file size limit of 150 bytes makes the default file fail part way; the line
    // on standard error still fits in the capture file.
    rlimit saved = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the program by default; when it is ignored
    // the write fails with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again afterwards. 150 bytes end within the
    // BUTTON2 line of the default text.
    small.rlim_cur = 150;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectDefaultsWithOneLine(Load);
    // The limit has to be lifted before the last load, which writes the whole file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // A cut file left behind would be taken as it is at the next start, with its joystick section
    // ending early.
    EXPECT_FALSE(std::filesystem::exists("Config.ini"));
    EXPECT_EQ(Load(INPUT_KEYBOARD), DEFAULT_KEYBOARD);  // and written once it can be
    EXPECT_EQ(ReadFile("Config.ini"), DEFAULT_TEXT);
}

}  // namespace
