// "Config.ini": the ten logical buttons' keys or joystick masks, read by line position.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/input/input.h"

constexpr int32_t CONFIG_LINE_SIZE = 100;
constexpr int32_t FIRST_KEYBOARD_VALUE_LINE = 2;
constexpr int32_t FIRST_JOYSTICK_VALUE_LINE = 14;
static const char CONFIG_FILE_NAME[] = "Config.ini";
static const char CONFIG_BACKUP_NAME[] = "Config.ini.bak";

// What the file decides: which device is read, and each button's key or joystick mask.
int32_t InputMode = INPUT_KEYBOARD;
int32_t ButtonMap[BUTTON_MAP_SIZE] = {};

static const char* const DEFAULT_CONFIG_LINES[] = {
    "[KeyBoard]",
    "DECISION=30", "CANCEL=31", "HELP1=32", "HELP2=16", "HELP3=17",
    "HELP4=18", "HELP5=2", "HELP6=3", "HELP7=4", "UNDECIDED=28",
    "",
    "[JoyStick]",
    "BUTTON0=64", "BUTTON1=128", "BUTTON2=32", "BUTTON3=16", "BUTTON4=256",
    "BUTTON5=1024", "BUTTON6=512", "BUTTON7=2048", "BUTTON8=4096", "BUTTON9=8192",
};

static int32_t FirstValueLine() {
    return InputMode == INPUT_JOYSTICK ? FIRST_JOYSTICK_VALUE_LINE : FIRST_KEYBOARD_VALUE_LINE;
}

// The decimal number after the first "=", read as atoi does (blanks, sign, digits);
// no "=" or no digits give 0, and numbers beyond 32 bits are clamped.
static int32_t ParseConfigValue(const char* line) {
    const char* equals = std::strchr(line, '=');
    if (!equals) return 0;
    long value = std::strtol(equals + 1, nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

static void SetDefaultButtonMap() {
    for (int32_t entry = 0; entry < BUTTON_MAP_SIZE; ++entry)
        ButtonMap[entry] = ParseConfigValue(DEFAULT_CONFIG_LINES[FirstValueLine() - 1 + entry]);
}

static void ReportConfigProblem(const char* what, const char* reason) {
    std::fprintf(stderr, "marrowgate: \"%s\" cannot be %s (%s); the default buttons stay in force\n",
                 CONFIG_FILE_NAME, what, reason);
}

static void ReportConfigProblem(const char* what, int error) {
    ReportConfigProblem(what, std::strerror(error));
}

// Creates the missing file with the 23 default lines; a file left half-written is removed.
// Returns 0, or the error with what failed ("created" or "written").
static int WriteDefaultLines(const char** what) {
    std::FILE* file = std::fopen(CONFIG_FILE_NAME, "wx");  // never replaces an existing file
    *what = "created";
    if (!file) return errno;
    for (const char* line : DEFAULT_CONFIG_LINES) {
        std::fputs(line, file);
        std::fputc('\n', file);
    }
    int error = std::ferror(file) ? errno : 0;
    if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
    if (error == 0) return 0;
    std::remove(CONFIG_FILE_NAME);
    *what = "written";
    return error;
}

static bool WriteDefaultConfig() {
    const char* what = "";
    int error = WriteDefaultLines(&what);
    if (error != 0) ReportConfigProblem(what, error);
    return error == 0;
}

// The present file, whatever it holds, is moved aside first, so a damaged one is never lost.
bool ResetInputConfig() {
    struct stat info = {};
    if (lstat(CONFIG_FILE_NAME, &info) == 0 && std::rename(CONFIG_FILE_NAME, CONFIG_BACKUP_NAME) != 0) {
        std::fprintf(stderr, "marrowgate: \"%s\" cannot be moved to \"%s\" (%s); nothing was changed\n",
                     CONFIG_FILE_NAME, CONFIG_BACKUP_NAME, std::strerror(errno));
        return false;
    }
    const char* what = "";
    int error = WriteDefaultLines(&what);
    if (error == 0) return true;
    std::fprintf(stderr, "marrowgate: \"%s\" cannot be %s (%s)\n", CONFIG_FILE_NAME, what,
                 std::strerror(error));
    return false;
}

// Opens without blocking, so that a FIFO or a device of that name cannot hold up the
// start-up; only a regular file is read. On failure errno is open's, EISDIR for a
// directory, or 0 for any other kind of file.
static std::FILE* OpenRegularFile() {
    int fd = open(CONFIG_FILE_NAME, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info = {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::FILE* file = fdopen(fd, "rb");
        if (file) return file;
    }
    int error = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? errno : 0;
    close(fd);
    errno = error;
    return nullptr;
}

static void ReportUnopenedConfig(int error) {
    if (error != 0) ReportConfigProblem("read", error);
    else ReportConfigProblem("read", "not a regular file");
}

static std::FILE* OpenConfig() {
    std::FILE* file = OpenRegularFile();
    if (file) return file;
    if (errno != ENOENT) {
        ReportUnopenedConfig(errno);
        return nullptr;
    }
    if (!WriteDefaultConfig()) return nullptr;
    file = OpenRegularFile();
    if (!file) ReportUnopenedConfig(errno);
    return file;
}

// Reads line by line (at most 99 characters a read) and converts every read from the
// mode's first value line on. A read at the end of the file leaves the buffer as it
// was, so the last line read repeats. False on a read error.
static bool ReadConfigValues(std::FILE* file, int32_t values[BUTTON_MAP_SIZE]) {
    char buffer[CONFIG_LINE_SIZE] = "";
    int32_t filled = 0;
    for (int32_t read = 1; filled < BUTTON_MAP_SIZE; ++read) {
        if (!std::fgets(buffer, sizeof buffer, file) && std::ferror(file)) return false;
        if (read >= FirstValueLine()) values[filled++] = ParseConfigValue(buffer);
    }
    return true;
}

void LoadInputConfig() {
    SetDefaultButtonMap();
    std::FILE* file = OpenConfig();
    if (!file) return;
    int32_t values[BUTTON_MAP_SIZE];
    errno = 0;
    bool readOk = ReadConfigValues(file, values);
    int error = errno ? errno : EIO;
    std::fclose(file);
    if (!readOk) {
        ReportConfigProblem("read", error);
        return;
    }
    std::memcpy(ButtonMap, values, sizeof values);
}
