// Reading a picture file and choosing its decoder by signature.
#include <cstdio>
#include <cstring>

#include "platform/graphics/image.h"

// Larger files are not pictures this game would load.
constexpr long IMAGE_FILE_MAX_BYTES = 256L * 1024 * 1024;

bool DecodeImage(const uint8_t* data, size_t size, Image* out) {
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data) return false;
    // Each size test comes before the bytes it guards. A match settles the choice: if that decoder
    // fails, no other is tried.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return DecodePng(data, size, out);
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return DecodeJpeg(data, size, out);
    return false;
}

bool ReadWholeFile(const char* path, long maxBytes, std::vector<uint8_t>* bytes) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(file) : -1;
    // The limit is checked before the resize, so a huge file never costs its size in memory.
    ok = ok && size > 0 && size <= maxBytes && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(size_t(size));
        // A short read fails the call but leaves the vector resized, so its contents count only
        // when true is returned.
        ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    std::fclose(file);
    return ok;
}

bool LoadImageFile(const char* path, Image* out) {
    std::vector<uint8_t> bytes;
    // Decoding goes into a local picture, so the caller's one stays unchanged on any failure.
    Image decoded;
    if (!ReadWholeFile(path, IMAGE_FILE_MAX_BYTES, &bytes) || !DecodeImage(bytes.data(), bytes.size(), &decoded))
        return false;
    *out = std::move(decoded);
    return true;
}
