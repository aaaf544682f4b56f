// Where the back buffer shows in the window: the largest centred area of its shape, and
// the way back from a window point (as mouse events give it) to a back-buffer pixel.
#include <SDL.h>

#include "platform/graphics/internal.h"

PresentArea FindPresentArea(int32_t drawableWidth, int32_t drawableHeight, int32_t backWidth,
                            int32_t backHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || backWidth <= 0 || backHeight <= 0)
        return PresentArea{0, 0, 0, 0};
    int64_t width = drawableWidth, height = drawableHeight;
    if (width * backHeight > height * backWidth)
        width = height * backWidth / backHeight;
    else
        height = width * backHeight / backWidth;
    return PresentArea{int32_t((drawableWidth - width) / 2), int32_t((drawableHeight - height) / 2),
                       int32_t(width), int32_t(height)};
}

// The point's centre is carried into drawable pixels, then into the picture; the area counts
// y upwards, the window downwards.
bool MapWindowPoint(const WindowSizes& window, int32_t backWidth, int32_t backHeight, int32_t x,
                    int32_t y, int32_t* backX, int32_t* backY) {
    if (window.Width <= 0 || window.Height <= 0) return false;
    PresentArea area = FindPresentArea(window.DrawableWidth, window.DrawableHeight, backWidth, backHeight);
    if (area.Width <= 0 || area.Height <= 0) return false;
    double pixelX = (x + 0.5) * window.DrawableWidth / window.Width - area.X;
    double pixelY = (y + 0.5) * window.DrawableHeight / window.Height -
                    (window.DrawableHeight - area.Y - area.Height);
    if (pixelX < 0 || pixelY < 0 || pixelX >= area.Width || pixelY >= area.Height) return false;
    *backX = int32_t(pixelX * backWidth / area.Width);
    *backY = int32_t(pixelY * backHeight / area.Height);
    return true;
}

WindowSizes GetWindowSizes(SDL_Window* window) {
    WindowSizes sizes = {0, 0, 0, 0};
    if (!window) return sizes;
    SDL_GetWindowSize(window, &sizes.Width, &sizes.Height);
    SDL_GL_GetDrawableSize(window, &sizes.DrawableWidth, &sizes.DrawableHeight);
    return sizes;
}
