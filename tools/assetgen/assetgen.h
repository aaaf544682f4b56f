// The asset generator: writes the whole "Data" tree, the same bytes on every run.
#pragma once
#include <string>

// Each writes its files under dataDir ("Data") and returns false, with a line on
// standard error, when a file cannot be written.
bool WritePictures(const std::string& dataDir);  // Data/Image and the window icon
bool WriteMeshes(const std::string& dataDir);    // Data/Xfile and Data/XFile
bool WriteSounds(const std::string& dataDir);    // Data/Sound
