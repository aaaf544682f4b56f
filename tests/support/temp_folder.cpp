// Temporary files and folders of the tests.
#include "tests/support/temp_folder.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

std::string MakeTempFolder(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as not set. mkdtemp overwrites the six X characters in place, so the
    // pattern itself becomes the name of the folder made.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

std::string TempPath(const std::string& name) {
    // Never destroyed: the removal at exit still needs the name.
    static const std::string* folder = [] {
        auto* made = new std::string(MakeTempFolder("marrowgate-test"));
        if (!made->empty())
            std::atexit([] {
                // Errors are dropped, since at exit no test is left to report them to.
                std::error_code ignored;
                std::filesystem::remove_all(*folder, ignored);
            });
        return made;
    }();
    return folder->empty() ? std::string() : *folder + "/" + name;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed after a short write too; its result counts
    // because buffered bytes may fail only when flushed.
    return std::fclose(file) == 0 && ok;
}

bool FilesAsNobody(bool on) {
    if (geteuid() != 0) return true;
    const uid_t wanted = on ? NOBODY : 0;
    setfsuid(wanted);
    // setfsuid reports no error, only the previous id, so a second call with an invalid id reads
    // back what is now in force.
    return static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == wanted;  // -1 only asks
}
