// Temporary files and folders for the tests, under $TMPDIR (or /tmp when it is not set).
// Tests run in parallel processes, so each process and each fresh folder has a name of its own.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// A new empty folder whose name starts with the prefix; "" when it cannot be made.
std::string MakeTempFolder(const std::string& prefix);

// The path of a file in this process's own folder, which is removed when the process ends;
// "" when the folder cannot be made, so that writing to it fails instead of landing elsewhere.
std::string TempPath(const std::string& name);

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

constexpr uid_t NOBODY = 65534;

// Permissions do not stop the superuser, so for it the file accesses are made as "nobody"
// while on (the file system user id); false when that is refused.
bool FilesAsNobody(bool on);
