// "Config.ini" as the input service reads it, in both modes; tools/fuzz.sh runs this in a
// working folder of its own, where the file is written for each input.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/input/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen("Config.ini", "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    for (int32_t mode : {INPUT_KEYBOARD, INPUT_JOYSTICK}) {
        InputMode = mode;
        LoadInputConfig();
    }
    return 0;
}
