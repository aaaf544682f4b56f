// The picture decoders and the texture loader's front before upload: decoding chosen by
// signature (or one decoder alone), the colour key and the scaling to power-of-two sides.
#include "platform/graphics_image.h"

#ifndef FUZZ_DECODER
#define FUZZ_DECODER DecodeImage
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image picture, scaled;
    if (!FUZZ_DECODER(data, size, &picture)) return 0;
    if (picture.Pixels.size() != size_t(picture.Width) * picture.Height * 4) __builtin_trap();
    // The first texel's colour as the key, so that keying has something to match.
    ApplyColorKey(&picture, picture.Pixels[0], picture.Pixels[1], picture.Pixels[2]);
    ScaleToPowerOfTwo(picture, &scaled);
    if (scaled.Pixels.size() != size_t(scaled.Width) * scaled.Height * 4) __builtin_trap();
    return 0;
}
