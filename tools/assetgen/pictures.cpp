#include "tools/assetgen/assetgen.h"

bool WritePictures(const std::string&) { return true; }
