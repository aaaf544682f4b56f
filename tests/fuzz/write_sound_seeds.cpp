// The WAV seeds the sound tests' fixtures make: PCM in two layouts, a chunk before the
// format, and a non-PCM format with extra bytes.
#include <filesystem>

#include "tests/sound/wave_fixture.h"
#include "tests/support/temp_folder.h"

bool WriteSoundSeeds(const std::filesystem::path& folder) {
    Bytes extra = FormatFields(3, 1, 22050, 32);
    PutU16(&extra, 2);
    extra.push_back(7), extra.push_back(9);
    const std::pair<const char*, Bytes> files[] = {
        {"tone.wav", ToneFile(0.01, 0.005)},
        {"stereo8.wav", RiffFile({PcmFormat(2, 11025, 8), DataChunk(Bytes(64, 0x80))})},
        {"list_first.wav", RiffFile({{"LIST", Bytes(5, 'x')}, PcmFormat(), DataChunk(Bytes(10, 1))})},
        {"extra_format.wav", RiffFile({{"fmt ", extra}, DataChunk(Bytes(16, 2))})},
    };
    for (const auto& [name, bytes] : files)
        if (!WriteBytes((folder / name).string(), bytes)) return false;
    return true;
}
