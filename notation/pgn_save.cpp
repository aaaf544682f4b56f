// Saving a game's PGN under Games/: written whole to a temporary file, then given its name
// without ever replacing a file that is there.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "notation/notation.h"

namespace {

constexpr int32_t SAVE_NAME_TRIES = 1000;  // "-2" up to "-1000" before giving up

SaveResult Failure(const char* reason) {
    SaveResult result = {};
    std::snprintf(result.Reason, SAVE_REASON_SIZE, "%s", reason);
    return result;
}

// A short reason for the screen line.
SaveResult FailureFromErrno(int error) {
    switch (error) {
    case EACCES: case EPERM: case EROFS: return Failure("folder not writable");
    case ENOSPC: case EDQUOT: return Failure("disk full");
    case EFBIG: return Failure("file too large");
    case ENOENT: case ENOTDIR: return Failure("folder missing");
    case ENAMETOOLONG: return Failure("path too long");
    default: return Failure("could not write the file");
    }
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new temporary file in the folder, opened exclusively; -1 (errno set) when none can be made.
int OpenTemporary(const std::string& games, char path[SAVE_PATH_SIZE]) {
    for (int32_t i = 0; i < SAVE_NAME_TRIES; ++i) {
        if (std::snprintf(path, SAVE_PATH_SIZE, "%s/.saving-%d-%d.pgn", games.c_str(), static_cast<int>(getpid()),
                          static_cast<int>(i)) >= SAVE_PATH_SIZE) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The temporary file's text, flushed to the disk, so that the name never shows half a game.
bool WriteTemporary(int fd, const std::string& text) {
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!written) errno = error;
    return written && closed;
}

// Gives the temporary file the name: a rename that never replaces a file, or where the file
// system cannot do that, a hard link (which never replaces one either) and the temporary's removal.
bool GiveName(const char* temporary, const char* path) {
    if (renameat2(AT_FDCWD, temporary, AT_FDCWD, path, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(temporary, path) != 0) return false;
    unlink(temporary);
    return true;
}

// Gives the temporary file the first free name of the base.
bool NameFreely(const char* temporary, const std::string& base, char path[SAVE_PATH_SIZE]) {
    for (int32_t i = 1; i <= SAVE_NAME_TRIES; ++i) {
        const int n = i == 1 ? std::snprintf(path, SAVE_PATH_SIZE, "%s.pgn", base.c_str())
                             : std::snprintf(path, SAVE_PATH_SIZE, "%s-%d.pgn", base.c_str(), static_cast<int>(i));
        if (n >= SAVE_PATH_SIZE) {
            errno = ENAMETOOLONG;
            return false;
        }
        if (GiveName(temporary, path)) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

}  // namespace

CalendarTime LocalCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

SaveResult SaveGameText(const char* folder, const std::string& text, const CalendarTime& when) {
    const std::string games = std::string(folder && *folder ? folder : ".") + "/Games";
    if (mkdir(games.c_str(), 0777) != 0 && errno != EEXIST) return FailureFromErrno(errno);
    struct stat info = {};
    if (stat(games.c_str(), &info) != 0) return FailureFromErrno(errno);
    if (!S_ISDIR(info.st_mode)) return Failure("Games is not a folder");
    char temporary[SAVE_PATH_SIZE];
    const int fd = OpenTemporary(games, temporary);
    if (fd < 0) return FailureFromErrno(errno);
    if (!WriteTemporary(fd, text)) {
        const int error = errno;
        unlink(temporary);
        return FailureFromErrno(error);
    }
    char name[32];
    std::snprintf(name, sizeof name, "/%04d-%02d-%02d-%02d%02d%02d", static_cast<int>(when.Year) % 10000,
                  static_cast<int>(when.Month) % 100, static_cast<int>(when.Day) % 100,
                  static_cast<int>(when.Hour) % 100, static_cast<int>(when.Minute) % 100,
                  static_cast<int>(when.Second) % 100);
    SaveResult result = {};
    const bool named = NameFreely(temporary, games + name, result.Path);
    const int error = errno;
    if (!named) unlink(temporary);
    if (!named) return error == EEXIST ? Failure("too many games of that second") : FailureFromErrno(error);
    result.Saved = true;
    return result;
}

SaveResult SaveGamePgn(const char* folder, const MoveLog* log, const PgnGameInfo* info, const CalendarTime& when) {
    return SaveGameText(folder, WriteGamePgn(log, info), when);
}
