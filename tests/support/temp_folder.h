// Temporary files and folders for the tests, under $TMPDIR (or /tmp when it is not set).
// Tests run in parallel processes, so each process and each fresh folder has a name of its own.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// A new empty folder whose name starts with the prefix; "" when it cannot be made.
inline std::string MakeTempFolder(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

// The path of a file in this process's own folder, which is removed when the process ends;
// "" when the folder cannot be made, so that writing to it fails instead of landing elsewhere.
inline std::string TempPath(const std::string& name) {
    // Never destroyed: the removal at exit still needs the name.
    static const std::string* folder = [] {
        auto* made = new std::string(MakeTempFolder("marrowgate-test"));
        if (!made->empty())
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(*folder, ignored);
            });
        return made;
    }();
    return folder->empty() ? std::string() : *folder + "/" + name;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
