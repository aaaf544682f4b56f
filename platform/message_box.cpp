#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

static MessageBoxHandler Handler = nullptr;

void ShowMessageBox(SDL_Window* parent, const char* caption, const char* text, int icon) {
    const char* shown = (caption && *caption) ? caption : "Error";
    if (Handler) {
        Handler(shown, text, icon);
        return;
    }
    // SDL has no box without an icon; the information box is the plainest it offers.
    Uint32 flags = icon == MESSAGE_ICON_ERROR ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(flags, shown, text, parent) != 0)
        std::fprintf(stderr, "%s: %s\n", shown, text);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    Handler = handler;
}
