// Writes every sound of the game under Data/Sound.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/sounds_parts.h"
#include "tools/assetgen/write_wav.h"

namespace {

struct SoundFile {
    const char* Name;
    SoundBuffer (*Make)();
    float Peak;  // the loudest sample as a fraction of full scale
};

// The looping match sounds stay well under the menu sounds: they run for whole seconds.
const SoundFile SOUND_FILES[] = {
    {"se00.wav", MakeDecisionSound, 0.8f},   {"se01.wav", MakeCancelSound, 0.7f},
    {"se02.wav", MakeTitleCursorSound, 0.6f}, {"se03.wav", MakeSettingsCursorSound, 0.6f},
    {"title.wav", MakeTitleMusic, 0.8f},      {"setting.wav", MakeSettingsMusic, 0.8f},
    {"move.wav", MakeMoveLoop, 0.45f},        {"get.wav", MakeCaptureLoop, 0.5f},
    {"check.wav", MakeCheckSound, 0.9f},
};

}  // namespace

bool WriteSounds(const std::string& dataDir) {
    std::string folder = dataDir + "/Sound";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", folder.c_str());
        return false;
    }
    bool ok = true;
    for (const SoundFile& file : SOUND_FILES) {
        SoundBuffer buffer = file.Make();
        int channels = buffer.Right.empty() ? 1 : 2;
        ok = WriteWav(folder + "/" + file.Name, channels, SOUND_RATE, Interleaved(buffer), file.Peak) && ok;
    }
    return ok;
}
