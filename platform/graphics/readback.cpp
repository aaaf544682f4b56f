// Reading the finished back buffer for tests and tools.
#include <cstring>
#include <vector>

#include "platform/formats/image.h"
#include "platform/graphics/internal.h"

// Copies the back buffer into the caller's memory as tightly packed RGBA bytes, top row first, and
// can hand such a copy to the PNG writer. The caller's buffer must hold at least width * height *
// 4 bytes, or nothing is read. Earlier GL errors are cleared first, so the final check answers for
// this read alone.
bool ReadBackFrame(uint8_t* pixels, size_t size) {
    int32_t width = BackBufferWidth(), height = BackBufferHeight();
    size_t rowBytes = size_t(width) * 4;
    if (!GraphicsRunning() || !pixels || size < rowBytes * height) return false;
    ClearGlErrors();
    BindBackBuffer();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL gives the bottom row first.
    std::vector<uint8_t> swap(rowBytes);
    // An odd height leaves the middle row alone: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int32_t y = 0; y < height / 2; ++y) {
        uint8_t* top = pixels + rowBytes * y;
        uint8_t* bottom = pixels + rowBytes * (height - 1 - y);
        std::memcpy(swap.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, swap.data(), rowBytes);
    }
    return glGetError() == GL_NO_ERROR;
}

bool WriteFramePng(const char* path) {
    Image frame;
    frame.Width = BackBufferWidth();
    frame.Height = BackBufferHeight();
    frame.Pixels.resize(size_t(frame.Width) * frame.Height * 4);
    return ReadBackFrame(frame.Pixels.data(), frame.Pixels.size()) && WriteImagePng(path, frame);
}
