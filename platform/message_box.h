// The start-up and load failure messages, shown with an OK button only.
#pragma once

struct SDL_Window;

enum : int { MESSAGE_ICON_NONE = 0, MESSAGE_ICON_ERROR = 1 };

// Blocks until the player dismisses the box. A box without caption gets "Error",
// the caption the window system gives such boxes.
void ShowMessageBox(SDL_Window* parent, const char* caption, const char* text, int icon);

// Tests record messages instead of blocking on a box; nullptr restores the real one.
using MessageBoxHandler = void (*)(const char* caption, const char* text, int icon);
void SetMessageBoxHandler(MessageBoxHandler handler);
