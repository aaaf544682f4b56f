// Kept apart from the tests: Xlib's macros (None, Bool) clash with GoogleTest's names.
#include <X11/Xlib.h>

// Gives the input focus to the root window, so no window of this program has it.
bool MoveFocusToRootWindow() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XSetInputFocus(display, DefaultRootWindow(display), RevertToNone, CurrentTime);
    XCloseDisplay(display);
    return true;
}
