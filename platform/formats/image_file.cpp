// Reading a picture file and choosing its decoder by signature.
#include <cstring>

#include "platform/formats/data_file.h"
#include "platform/formats/image.h"

// Picks the decoder from the leading bytes, whatever the file is called; LoadImageFile hands it a
// whole file's contents.
bool DecodeImage(const uint8_t* data, size_t size, Image* out) {
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data) return false;
    // Each size test comes before the bytes are looked at, so data shorter than a signature is not
    // read past its end.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return DecodePng(data, size, out);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, size, out);
    return false;
}

bool LoadImageFile(const char* path, Image* out) {
    std::vector<uint8_t> bytes;
    // Decoded into a local first, so a failed read or decode leaves the caller's picture
    // untouched.
    Image decoded;
    if (!ReadWholeFile(path, IMAGE_FILE_MAX_BYTES, &bytes) || !DecodeImage(bytes.data(), bytes.size(), &decoded))
        return false;
    *out = std::move(decoded);
    return true;
}
