// Writes the fuzz targets' seed corpora: the generated Data's files of each kind (the small
// ones, which the fuzzer can mutate quickly) and files made by the tests' fixtures.
// Usage: fuzz-seed-writer DATA_FOLDER SEED_FOLDER
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "tests/graphics/test_pictures.h"
#include "tests/meshes/mesh_fixtures.h"

namespace fs = std::filesystem;

// In write_sound_seeds.cpp: the fixtures' small WAV files.
bool WriteSoundSeeds(const fs::path& folder);

namespace {

constexpr uintmax_t SEED_MAX_BYTES = 128 * 1024;

struct DataSeeds {
    const char* Target;
    const char* Folder;  // under Data
    const char* Extension;
};

const DataSeeds DATA_SEEDS[] = {
    {"fuzz_wav", "Sound", ".wav"},      {"fuzz_bmp", "Image", ".bmp"},
    {"fuzz_png", "Image", ".png"},      {"fuzz_jpeg", "Image", ".jpg"},
    {"fuzz_picture", "Image", ""},      {"fuzz_mesh", "Xfile", ".x"},
    {"fuzz_mesh", "XFile", ".x"},
};

bool CopyDataSeeds(const fs::path& data, const fs::path& seeds) {
    size_t copied = 0;
    for (const DataSeeds& kind : DATA_SEEDS) {
        fs::create_directories(seeds / kind.Target);
        for (const fs::directory_entry& entry : fs::directory_iterator(data / kind.Folder)) {
            std::string extension = entry.path().extension().string();
            if (*kind.Extension && extension != kind.Extension) continue;
            if (entry.file_size() > SEED_MAX_BYTES) continue;
            fs::copy_file(entry.path(), seeds / kind.Target / entry.path().filename());
            ++copied;
        }
    }
    return copied > 0;
}

bool WriteText(const fs::path& path, const std::string& text) {
    return WriteBytes(path.string(), std::vector<uint8_t>(text.begin(), text.end()));
}

// The pictures the decoder tests make: 24- and 32-bit BMP, baseline and progressive JPEG,
// one of more scans than the decoder takes, 8- and 16-bit PNG; each seeds its decoder's
// target and the picture front's.
bool WritePictureSeeds(const fs::path& seeds) {
    Image picture = MakeImage(5, 3, Rgba{200, 40, 60, 255});
    SetTexel(&picture, 1, 1, Rgba{0, 0, 0, 255});
    SetTexel(&picture, 4, 2, Rgba{10, 250, 30, 128});
    fs::path png8 = seeds / "fuzz_png" / "fixture8.png";
    if (!WriteImagePng(png8.string().c_str(), picture)) return false;
    const std::pair<const char*, std::vector<uint8_t>> files[] = {
        {"fixture24.bmp", EncodeBmp(picture, 24)}, {"fixture32.bmp", EncodeBmp(picture, 32)},
        {"fixture.jpg", EncodeJpeg(picture)},      {"progressive.jpg", EncodeJpeg(picture, true)},
        {"many_scans.jpg", JpegWithScans(picture, 80)},
        {"fixture16.png", EncodePng16(picture)},   {"fixture8.png", ReadBytes(png8.string())},
    };
    for (const auto& [name, bytes] : files) {
        std::string extension = fs::path(name).extension().string();
        std::string decoder = extension == ".bmp" ? "fuzz_bmp" : extension == ".jpg" ? "fuzz_jpeg" : "fuzz_png";
        if (!WriteBytes((seeds / decoder / name).string(), bytes) ||
            !WriteBytes((seeds / "fuzz_picture" / name).string(), bytes))
            return false;
    }
    return true;
}

// The default file the input service writes, and one edited by hand.
bool WriteConfigSeeds(const fs::path& seeds) {
    fs::path folder = seeds / "fuzz_config";
    fs::create_directories(folder);
    fs::path previous = fs::current_path();
    fs::current_path(folder);
    InputMode = INPUT_KEYBOARD;
    LoadInputConfig();
    fs::current_path(previous);
    if (!fs::exists(folder / "Config.ini")) return false;
    fs::rename(folder / "Config.ini", folder / "default.ini");
    return WriteText(folder / "edited.ini", "[KeyBoard]\r\nDECISION= 57 and more\r\nCANCEL\r\n-3\r\n");
}

bool WriteMeshSeeds(const fs::path& seeds) {
    return WriteText(seeds / "fuzz_mesh" / "two_materials.x", kTwoMaterials) &&
           WriteText(seeds / "fuzz_mesh" / "frames_and_references.x", kFramesAndReferences);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER SEED_FOLDER\n", argv[0]);
        return 2;
    }
    fs::path data = argv[1], seeds = fs::absolute(argv[2]);
    bool ok = CopyDataSeeds(data, seeds) && WritePictureSeeds(seeds) && WriteConfigSeeds(seeds) &&
              WriteMeshSeeds(seeds) && WriteSoundSeeds(seeds / "fuzz_wav");
    if (!ok) std::fprintf(stderr, "%s: the seeds could not all be written\n", argv[0]);
    return ok ? 0 : 1;
}
