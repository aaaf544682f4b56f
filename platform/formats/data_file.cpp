// Opening and reading the files under "Data": without blocking, and only regular files.
#include "platform/formats/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenDataFile(const char* path, uint64_t* size) {
    int file = path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (file < 0) return -1;
    struct stat info = {};
    if (fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(file);
        return -1;
    }
    // Reads of a regular file never wait anyway; blocking reads are the ordinary kind.
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    *size = uint64_t(info.st_size);
    return file;
}

bool ReadDataBytes(int file, size_t count, std::vector<uint8_t>* bytes) {
    size_t start = bytes->size();
    bytes->resize(start + count);
    for (size_t done = 0; done < count;) {
        ssize_t got = read(file, bytes->data() + start + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            bytes->resize(start + done);
            return false;
        }
        done += size_t(got);
    }
    return true;
}

bool ReadWholeFile(const char* path, long maxBytes, std::vector<uint8_t>* bytes) {
    uint64_t size = 0;
    int file = OpenDataFile(path, &size);
    if (file < 0) return false;
    bytes->clear();
    bool ok = size > 0 && size <= uint64_t(maxBytes) && ReadDataBytes(file, size_t(size), bytes);
    close(file);
    return ok;
}
