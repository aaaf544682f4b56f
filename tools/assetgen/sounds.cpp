#include "tools/assetgen/assetgen.h"

bool WriteSounds(const std::string&) { return true; }
