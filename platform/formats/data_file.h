// Opening and reading the files under "Data": without blocking, and only regular files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The regular file at path opened for reading, with its size. It is opened without blocking,
// so a FIFO or a device of that name cannot hold up loading; it, a directory and anything
// else that is not a regular file is refused. -1 on failure.
int OpenDataFile(const char* path, uint64_t* size);
// Appends the next count bytes of the open file; false when it ends first or a read fails.
bool ReadDataBytes(int file, size_t count, std::vector<uint8_t>* bytes);
// The whole of a regular file of 1 to maxBytes bytes; false for an empty, larger, unreadable
// or not regular one.
bool ReadWholeFile(const char* path, long maxBytes, std::vector<uint8_t>* bytes);
