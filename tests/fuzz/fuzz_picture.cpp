// The picture decoders, one alone (FUZZ_DECODER) or chosen by signature; with the latter,
// the texture loader's front before upload: the colour key and the power-of-two scaling.
#include "platform/formats/image.h"

static void Check(bool holds) {
    if (!holds) __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Image picture, scaled;
#ifdef FUZZ_DECODER
    if (FUZZ_DECODER(data, size, &picture))
        Check(picture.Pixels.size() == size_t(picture.Width) * picture.Height * 4);
#else
    if (!DecodeImage(data, size, &picture)) return 0;
    Check(picture.Pixels.size() == size_t(picture.Width) * picture.Height * 4);
    // The first texel's colour as the key, so that keying has something to match.
    ApplyColorKey(&picture, picture.Pixels[0], picture.Pixels[1], picture.Pixels[2]);
    ScaleToPowerOfTwo(picture, &scaled);
    Check(scaled.Pixels.size() == size_t(scaled.Width) * scaled.Height * 4);
#endif
    return 0;
}
