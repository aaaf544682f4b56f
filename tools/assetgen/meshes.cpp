#include "tools/assetgen/assetgen.h"

bool WriteMeshes(const std::string&) { return true; }
