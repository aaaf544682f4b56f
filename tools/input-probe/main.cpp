// Opens a window, starts the input service as the game does and prints the held and newly
// pressed buttons whenever the held set changes, until the window is closed.
#include <SDL.h>

#include <cstdio>

#include "platform/input/input.h"

static void PrintState(const ButtonState& state) {
    std::printf("held 0x%04x pressed 0x%04x\n", state.Held, state.Pressed);
    std::fflush(stdout);
}

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "input-probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Marrowgate input probe", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 320, 240, SDL_WINDOW_SHOWN);
    if (!window || !StartInput(window)) return 1;
    std::printf("mode %s\n", InputMode == INPUT_JOYSTICK ? "joystick" : "keyboard");
    PrintState(GetButtonState());
    for (ButtonMask last = 0;;) {
        SDL_Event event;
        SDL_PumpEvents();
        bool quit = false;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        if (quit) break;
        PollInput();
        if (GetButtonState().Held != last) PrintState(GetButtonState());
        last = GetButtonState().Held;
        SDL_Delay(5);
    }
    StopInput();
    SDL_Quit();
    return 0;
}
