// The texture slots: pictures from files with their colour key, and solid textures.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/formats/image.h"
#include "platform/graphics/internal.h"

// A small picture file decoded once, keyed and scaled, kept for the next load of the same
// file with the same colour key: holding a reroll button loads pictures in every frame. The
// large pictures a scene loads once are not kept: the texture holds them already.
struct CachedPicture {
    std::string Path;
    uint32_t Key;         // the colour key as LoadTexture forms it
    struct stat File;     // size, inode and time of the file that was decoded
    uint64_t LastUse;
    Image Texels;         // already keyed and scaled to power-of-two sides
};
constexpr int32_t PICTURE_CACHE_SIZE = 48;
constexpr size_t PICTURE_CACHE_MAX_BYTES = size_t(64) << 20;
constexpr size_t PICTURE_CACHE_MAX_PICTURE_BYTES = size_t(256) << 10;  // rerolled ones: 16-64 KB

static Texture TextureSlots[TEXTURE_SLOT_COUNT] = {};
static CachedPicture PictureCache[PICTURE_CACHE_SIZE];
static uint64_t PictureUses = 0;

static bool ValidTextureSlot(TextureSlot slot) { return slot >= 0 && slot < TEXTURE_SLOT_COUNT; }

const Texture* GetTexture(TextureSlot slot) {
    if (!ValidTextureSlot(slot) || TextureSlots[slot].Name == 0) return nullptr;
    return &TextureSlots[slot];
}

// Makes a GL texture of RGBA texels, top row first (row 0 is v = 0).
static GLuint UploadTexels(int32_t width, int32_t height, const uint8_t* texels) {
    ClearGlErrors();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // One level only: the scenes sample without mip filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    ForgetAppliedState();
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return 0;
    }
    return name;
}

// The drawing leaves out work that cannot change an opaque texture's result.
static bool AllTexelsOpaque(int32_t width, int32_t height, const uint8_t* texels) {
    for (size_t i = 3; i < size_t(width) * size_t(height) * 4; i += 4)
        if (texels[i] != 255) return false;
    return true;
}

// Stores a new texture in a slot, releasing what the slot held.
static bool StoreTexture(TextureSlot slot, int32_t width, int32_t height, const uint8_t* texels) {
    GLuint name = UploadTexels(width, height, texels);
    if (!name) return false;
    Texture& target = TextureSlots[slot];
    if (target.Name) glDeleteTextures(1, &target.Name);
    target = {name, width, height, AllTexelsOpaque(width, height, texels)};
    return true;
}

static bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

static size_t PictureCacheBytes() {
    size_t bytes = 0;
    for (const CachedPicture& entry : PictureCache) bytes += entry.Texels.Pixels.size();
    return bytes;
}

static CachedPicture* FindCachedPicture(const char* path, uint32_t key, const struct stat& file) {
    for (CachedPicture& entry : PictureCache)
        if (!entry.Path.empty() && entry.Key == key && entry.Path == path && SameFile(entry.File, file))
            return &entry;
    return nullptr;
}

// Empties the least recently used entries until the new picture fits; returns an empty one.
static CachedPicture* MakeRoomInPictureCache(size_t bytes) {
    for (;;) {
        CachedPicture* oldest = &PictureCache[0];
        bool full = PictureCacheBytes() + bytes > PICTURE_CACHE_MAX_BYTES;
        for (CachedPicture& entry : PictureCache) {
            if (entry.Path.empty() && !full) return &entry;
            if (!entry.Path.empty() && (oldest->Path.empty() || entry.LastUse < oldest->LastUse)) oldest = &entry;
        }
        if (oldest->Path.empty()) return oldest;  // nothing left to drop: one picture over the budget
        *oldest = CachedPicture();
    }
}

// The texels of the picture, from the table or decoded into scaled (and kept when small).
static const Image* DecodePicture(const char* path, int32_t red, int32_t green, int32_t blue,
                                  Image* scaled) {
    struct stat file;
    if (!path || stat(path, &file) != 0) return nullptr;
    uint32_t key = 0xFF000000u | uint32_t(red & 255) << 16 | uint32_t(green & 255) << 8 | uint32_t(blue & 255);
    CachedPicture* entry = FindCachedPicture(path, key, file);
    if (!entry) {
        Image picture;
        if (!LoadImageFile(path, &picture)) return nullptr;
        ApplyColorKey(&picture, red, green, blue);
        ScaleToPowerOfTwo(picture, scaled);
        if (scaled->Pixels.size() > PICTURE_CACHE_MAX_PICTURE_BYTES) return scaled;
        entry = MakeRoomInPictureCache(scaled->Pixels.size());
        *entry = {path, key, file, 0, std::move(*scaled)};
    }
    entry->LastUse = ++PictureUses;
    return &entry->Texels;
}

bool LoadTexture(const char* path, int32_t red, int32_t green, int32_t blue, TextureSlot slot) {
    if (!ValidTextureSlot(slot) || !GraphicsRunning()) return false;
    Image scaled;
    const Image* texels = DecodePicture(path, red, green, blue, &scaled);
    return texels && StoreTexture(slot, texels->Width, texels->Height, texels->Pixels.data());
}

bool CreateSolidTexture(int32_t random, int32_t red, int32_t green, int32_t blue, TextureSlot slot) {
    if (random) {
        red = std::rand() % 255;
        green = std::rand() % 255;
        blue = std::rand() % 255;
    }
    if (!ValidTextureSlot(slot) || !GraphicsRunning()) return false;
    const uint8_t texel[4] = {uint8_t(red & 255), uint8_t(green & 255), uint8_t(blue & 255), 255};
    return StoreTexture(slot, 1, 1, texel);
}

void ReleaseTextureSlots() {
    for (Texture& texture : TextureSlots) {
        if (texture.Name) glDeleteTextures(1, &texture.Name);
        texture = {};
    }
    for (CachedPicture& entry : PictureCache) entry = CachedPicture();
}
