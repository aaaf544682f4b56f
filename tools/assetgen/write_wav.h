// Writes 16-bit PCM WAV files.
#pragma once
#include <string>
#include <vector>

// Scales the interleaved samples so that their largest magnitude is peak (below 1, so nothing
// clips), rounds them to 16 bits and writes a RIFF "WAVE" file with a 16-byte "fmt " chunk;
// returns false when the file cannot be written.
bool WriteWav(const std::string& path, int channels, int rate, const std::vector<float>& samples,
              float peak);
