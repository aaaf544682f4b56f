// The SDL devices on a display of their own: a virtual joystick read through StartInput,
// read only while the game window has the focus.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "input_test_support.h"

namespace {

class InputSdl : public TempDirectoryTest {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        Window = SDL_CreateWindow("input test", 0, 0, 200, 150, SDL_WINDOW_SHOWN);
        ASSERT_NE(Window, nullptr) << SDL_GetError();
        ASSERT_TRUE(WaitForFocus(true)) << "video driver " << SDL_GetCurrentVideoDriver();
    }
    void TearDown() override {
        StopInput();
        if (VirtualIndex >= 0) SDL_JoystickDetachVirtual(VirtualIndex);
        if (Window) SDL_DestroyWindow(Window);
        SDL_Quit();
        TempDirectoryTest::TearDown();
    }
    // Pumps events as the main loop does until the game window has or lacks the focus;
    // with no window manager to give it, the window asks for the focus itself.
    bool WaitForFocus(bool focused) {
        for (int turn = 0; turn < 400; ++turn) {
            if (focused && turn % 20 == 5) SDL_SetWindowInputFocus(Window);
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            if (((SDL_GetWindowFlags(Window) & SDL_WINDOW_INPUT_FOCUS) != 0) == focused) return true;
            SDL_Delay(10);
        }
        return false;
    }
    void AttachJoystick() {
        VirtualIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 12, 0);
        ASSERT_GE(VirtualIndex, 0) << SDL_GetError();
    }
    SDL_Joystick* OpenVirtual() { return SDL_JoystickOpen(VirtualIndex); }
    // Moves the focus away from every window of the program (to the root window), or
    // back to the game window, as the window system does when the player switches.
    void FocusElsewhere(bool elsewhere) {
        if (elsewhere) {
            ASSERT_EQ(std::system((std::string("'") + MARROWGATE_X11 + "' focus-root").c_str()), 0);
        }
        ASSERT_TRUE(WaitForFocus(!elsewhere));
    }
    SDL_Window* Window = nullptr;
    int VirtualIndex = -1;
};

TEST_F(InputSdl, AxisScalingIsLinearOverTheWholeRange) {
    const struct { int16_t Raw; int32_t Scaled; } cases[] = {
        {-32768, -1000}, {32767, 1000}, {0, 0}, {-1, 0}, {16384, 500}, {-16384, -500},
        {16000, 488}, {-16000, -488},
    };
    for (const auto& axis : cases) EXPECT_EQ(ScaleJoystickAxis(axis.Raw), axis.Scaled) << axis.Raw;
}

TEST_F(InputSdl, WithoutAJoystickTheKeyboardIsRead) {
    ASSERT_EQ(SDL_NumJoysticks(), 0) << "a real joystick is attached";
    ASSERT_TRUE(StartInput(Window));
    EXPECT_EQ(InputMode, INPUT_KEYBOARD);
    EXPECT_EQ(ButtonMap[0], 30);  // "Config.ini" written and read for the keyboard
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
}

// Pumps and dispatches every waiting event, as the main loop does between two frames.
void DispatchWaitingEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

void SendKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event = {};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

// On a busy machine a frame can take longer than a quick tap of a key.
TEST_F(InputSdl, AKeyTappedBetweenTwoFramesIsOnePress) {
    ASSERT_TRUE(StartInput(Window));
    ASSERT_EQ(InputMode, INPUT_KEYBOARD);
    PollInput();
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_A);  // DECISION
    SendKey(SDL_KEYUP, SDL_SCANCODE_A);
    DispatchWaitingEvents();
    PollInput();
    EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION);
    DispatchWaitingEvents();
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
}

// Taps of several keys between two frames arrive one per reading, in the order they came.
TEST_F(InputSdl, PushedTapsBetweenTwoFramesArriveOnePerReadingInOrder) {
    ASSERT_TRUE(StartInput(Window));
    PollInput();
    const SDL_Scancode taps[] = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_A};
    for (SDL_Scancode key : taps) {
        SendKey(SDL_KEYDOWN, key);
        SendKey(SDL_KEYUP, key);
    }
    DispatchWaitingEvents();
    const ButtonMask readings[] = {BUTTON_RIGHT, BUTTON_LEFT, BUTTON_DECISION, 0, BUTTON_DECISION, 0};
    for (ButtonMask expected : readings) {
        PollInput();
        EXPECT_EQ(GetButtonState().Held, expected);
    }
}

TEST_F(InputSdl, NoWindowNoInput) {
    EXPECT_FALSE(StartInput(nullptr));
}

TEST_F(InputSdl, VirtualJoystickAxesAndButtons) {
    AttachJoystick();
    ASSERT_TRUE(StartInput(Window));
    ASSERT_EQ(InputMode, INPUT_JOYSTICK);
    EXPECT_EQ(ButtonMap[3], 16);  // the joystick lines of the new "Config.ini"
    SDL_Joystick* joystick = OpenVirtual();
    ASSERT_NE(joystick, nullptr);

    const struct { int16_t X, Y; ButtonMask Held; } axes[] = {
        {0, -32768, BUTTON_UP}, {0, 32767, BUTTON_DOWN}, {-32768, 0, BUTTON_LEFT},
        {32767, 0, BUTTON_RIGHT}, {16000, -16000, 0}, {-16384, 16384, BUTTON_LEFT | BUTTON_DOWN},
        {0, 0, 0},
    };
    for (const auto& axis : axes) {
        SDL_JoystickSetVirtualAxis(joystick, 0, axis.X);
        SDL_JoystickSetVirtualAxis(joystick, 1, axis.Y);
        PollInput();
        EXPECT_EQ(GetButtonState().Held, axis.Held) << axis.X << ", " << axis.Y;
    }
    const struct { int Button; ButtonMask Held; } buttons[] = {
        {0, BUTTON_HELP1}, {3, BUTTON_DECISION}, {9, BUTTON_UNDECIDED}, {10, 0}, {11, 0},
    };
    for (const auto& button : buttons) {
        SDL_JoystickSetVirtualButton(joystick, button.Button, SDL_PRESSED);
        PollInput();
        EXPECT_EQ(GetButtonState().Held, button.Held) << "button " << button.Button;
        EXPECT_EQ(GetButtonState().Pressed, button.Held) << "button " << button.Button;
        SDL_JoystickSetVirtualButton(joystick, button.Button, SDL_RELEASED);
    }
    SDL_JoystickClose(joystick);
}

// Small pads: fewer than ten buttons, two axes or fewer. What the pad lacks reads as released
// and centred; what it has works as on a full one.
TEST_F(InputSdl, AJoystickWithFewButtonsAndAxesReadsWhatItHas) {
    const struct { int Axes, Buttons; ButtonMask AllHeld; } pads[] = {
        {2, 4, BUTTON_HELP1 | BUTTON_CANCEL | BUTTON_DECISION | BUTTON_HELP2 | BUTTON_DOWN | BUTTON_RIGHT},
        {1, 0, BUTTON_RIGHT},
        {0, 1, BUTTON_HELP1},
    };
    for (const auto& pad : pads) {
        VirtualIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, pad.Axes, pad.Buttons, 0);
        ASSERT_GE(VirtualIndex, 0) << SDL_GetError();
        ASSERT_TRUE(StartInput(Window));
        ASSERT_EQ(InputMode, INPUT_JOYSTICK);
        SDL_Joystick* joystick = OpenVirtual();
        ASSERT_NE(joystick, nullptr);
        PollInput();
        EXPECT_EQ(GetButtonState().Held, 0) << pad.Axes << " axes, " << pad.Buttons << " buttons";
        for (int axis = 0; axis < pad.Axes; ++axis) SDL_JoystickSetVirtualAxis(joystick, axis, 32767);
        for (int button = 0; button < pad.Buttons; ++button)
            SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        PollInput();
        EXPECT_EQ(GetButtonState().Held, pad.AllHeld) << pad.Axes << " axes, " << pad.Buttons << " buttons";
        SDL_JoystickClose(joystick);
        StopInput();
        SDL_JoystickDetachVirtual(VirtualIndex);
        VirtualIndex = -1;
    }
}

// The main loop pumps events between frames, and SDL reads the joystick there: two taps of
// a button in one frame gap are two presses.
TEST_F(InputSdl, JoystickButtonTapsBetweenTwoReadingsEachCount) {
    AttachJoystick();
    ASSERT_TRUE(StartInput(Window));
    SDL_Joystick* joystick = OpenVirtual();
    ASSERT_NE(joystick, nullptr);
    PollInput();
    for (int tap = 0; tap < 2; ++tap) {
        SDL_JoystickSetVirtualButton(joystick, 3, SDL_PRESSED);
        DispatchWaitingEvents();
        SDL_JoystickSetVirtualButton(joystick, 3, SDL_RELEASED);
        DispatchWaitingEvents();
    }
    const ButtonMask readings[] = {BUTTON_DECISION, 0, BUTTON_DECISION, 0};
    for (ButtonMask expected : readings) {
        PollInput();
        EXPECT_EQ(GetButtonState().Pressed, expected);
    }
    SDL_JoystickClose(joystick);
}

TEST_F(InputSdl, JoystickButtonHeldThroughTheBackgroundIsPressedOnReturn) {
    AttachJoystick();
    ASSERT_TRUE(StartInput(Window));
    SDL_Joystick* joystick = OpenVirtual();
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, 3, SDL_PRESSED);
    PollInput();
    EXPECT_EQ(GetButtonState().Held, BUTTON_DECISION);

    FocusElsewhere(true);
    SDL_JoystickSetVirtualButton(joystick, 3, SDL_RELEASED);
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
    SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED);  // pressed while in the background
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);

    FocusElsewhere(false);
    PollInput();
    EXPECT_EQ(GetButtonState().Held, BUTTON_CANCEL);
    EXPECT_EQ(GetButtonState().Pressed, BUTTON_CANCEL);
    SDL_JoystickClose(joystick);
}

}  // namespace
