// The texture slots: pictures from files with their colour key, and solid textures.
#include <cstdlib>

#include "platform/graphics/image.h"
#include "platform/graphics/internal.h"

static Texture TextureSlots[TEXTURE_SLOT_COUNT] = {};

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

// Stores a new texture in a slot, releasing what the slot held.
static bool StoreTexture(TextureSlot slot, int32_t width, int32_t height, const uint8_t* texels) {
    GLuint name = UploadTexels(width, height, texels);
    if (!name) return false;
    Texture& target = TextureSlots[slot];
    if (target.Name) glDeleteTextures(1, &target.Name);
    target = {name, width, height};
    return true;
}

bool LoadTexture(const char* path, int32_t red, int32_t green, int32_t blue, TextureSlot slot) {
    if (!ValidTextureSlot(slot) || !GraphicsRunning()) return false;
    Image picture, scaled;
    if (!LoadImageFile(path, &picture)) return false;
    ApplyColorKey(&picture, red, green, blue);
    ScaleToPowerOfTwo(picture, &scaled);
    return StoreTexture(slot, scaled.Width, scaled.Height, scaled.Pixels.data());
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
}
