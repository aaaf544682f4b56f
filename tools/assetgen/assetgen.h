// The asset generator: writes the whole "Data" tree, the same bytes on every run.
#pragma once
#include <string>

// Each writes its files under dataDir ("Data") and returns false, with a line on
// standard error, when a file cannot be written.
bool WritePictures(const std::string& dataDir);  // Data/Image
bool WriteMeshes(const std::string& dataDir);    // Data/Xfile and Data/XFile
bool WriteSounds(const std::string& dataDir);    // Data/Sound
// Writes the window icon as a C++ header defining MarrowgateIcon (64 * 64 RGBA bytes,
// top row first) and MarrowgateIconSize.
bool WriteIconHeader(const std::string& path);
// Writes the icon as PNG files SIZExSIZE/apps/marrowgate.png under themeDir, for a hicolor tree.
bool WriteIconTheme(const std::string& themeDir);
