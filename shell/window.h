// The game window on SDL and the event source the main loop reads.
#pragma once
#include "shell/shell.h"

struct SDL_Window;
union SDL_Event;

// Gives the window the class the menu entry names (StartupWMClass), whatever the program file
// is called; to be called before SDL_Init.
void SetMainWindowClass();
// Creates the window "Marrowgate" whose outer size is WINDOW_WIDTH x WINDOW_HEIGHT.
SDL_Window* CreateMainWindow();
void MainWindowProc(const SDL_Event& event);
EventSource GetWindowEventSource();
