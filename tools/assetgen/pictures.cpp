// Writes every picture under Data/Image, and the window icon as a C++ header.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/picture_files.h"
#include "tools/assetgen/picture_sets.h"
#include "tools/assetgen/picture_text.h"

// Produces the generator's output on disk: the pictures of the data directory, a tree of icon
// sizes, and the window icon as a C++ header. All three functions return before drawing anything
// when the fonts cannot be opened. The two that write several pictures go on after a failure: the
// call stands before `&& ok`, so it still runs when an earlier one failed, and one bad file only
// turns the final result false.
bool WritePictures(const std::string& dataDir) {
    std::string imageDir = dataDir + "/Image";
    std::error_code error;
    std::filesystem::create_directories(imageDir, error);
    if (error) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot create %s\n", imageDir.c_str());
        return false;
    }
    if (!FontsAvailable()) return false;
    bool ok = WriteFontPicture(imageDir);
    ok = WriteTitlePictures(imageDir) && ok;
    ok = WriteSettingsPictures(imageDir) && ok;
    ok = WritePanelPictures(imageDir) && ok;
    ok = WriteOverlayPictures(imageDir) && ok;
    ok = WriteMiniBoardPictures(imageDir) && ok;
    ok = WriteSquareTextures(imageDir) && ok;
    ok = WritePieceTextures(imageDir) && ok;
    return ok;
}

// The sizes of the icon theme's folders that the desktop's menus and docks ask for most.
static const int ICON_THEME_SIZES[] = {16, 32, 48, 64, 128, 256};

bool WriteIconTheme(const std::string& themeDir) {
    if (!FontsAvailable()) return false;
    bool ok = true;
    for (int size : ICON_THEME_SIZES) {
        std::string dir = themeDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        // A folder that cannot be created skips only its own size, because `!error` is tested
        // first and `ok` last.
        ok = !error && WritePng(dir + "/marrowgate.png", ToRgba8(MakeIconCanvas(size))) && ok;
    }
    if (!ok) std::fprintf(stderr, "marrowgate-assetgen: cannot write the icons under %s\n", themeDir.c_str());
    return ok;
}

bool WriteIconHeader(const std::string& path) {
    if (!FontsAvailable()) return false;
    Image8 icon = ToRgba8(MakeIconCanvas(64));
    std::ostringstream out;
    out << "// The window icon: 64 by 64 RGBA pixels, top row first. Written by marrowgate-assetgen.\n"
        << "#pragma once\n\n"
        << "static const int MarrowgateIconSize = 64;\n"
        << "static const unsigned char MarrowgateIcon[64 * 64 * 4] = {\n";
    // Sixteen values, or four pixels, go on a row; the 16384 bytes fill 1024 whole rows, so the
    // closing brace starts a new line.
    for (size_t i = 0; i < icon.Data.size(); ++i) {
        // Without the cast the stream would print each byte as a character.
        out << (i % 16 == 0 ? "    " : " ") << static_cast<int>(icon.Data[i]) << ",";
        if (i % 16 == 15) out << "\n";
    }
    out << "};\n";
    std::filesystem::path target(path);
    std::error_code error;
    // A bare file name has no parent to create. A failure here is left to show up when the file is
    // opened.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << out.str();
    // Closing flushes the buffer, so the test below also catches a write that fails late.
    file.close();
    if (!file) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
