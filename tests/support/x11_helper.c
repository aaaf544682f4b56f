/* marrowgate-x11: the tests' one helper for the X server, a subcommand each:
     pixels WINDOW [-o FILE] [x,y ...]  reads the window's pixels the way a screenshot does:
                                        prints "r g b" for each x,y given and, with -o FILE,
                                        writes the whole window as a binary PPM
     no-autorepeat                      turns the server's key repeat off: a key held a little
                                        long on a busy machine must not arrive as a second press
     close WINDOW                       asks the window to close the way a window manager's close
                                        button does: a WM_DELETE_WINDOW client message
     focus-root                         gives the input focus to the root window, so that no
                                        other window has it
   The exit code is 0 on success, 1 when the server refused, 2 on a usage error. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void ChannelShifts(unsigned long mask, int* shift, int* bits) {
    *shift = 0;
    *bits = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++*bits;
    }
}

static unsigned Channel(unsigned long pixel, unsigned long mask) {
    int shift, bits;
    ChannelShifts(mask, &shift, &bits);
    if (bits == 0) return 0;
    return (unsigned)(((pixel & mask) >> shift) * 255 / ((1ul << bits) - 1));
}

static void Rgb(XImage* image, int x, int y, unsigned rgb[3]) {
    const unsigned long pixel = XGetPixel(image, x, y);
    rgb[0] = Channel(pixel, image->red_mask);
    rgb[1] = Channel(pixel, image->green_mask);
    rgb[2] = Channel(pixel, image->blue_mask);
}

static int WritePpm(XImage* image, const char* path) {
    FILE* file = fopen(path, "wb");
    if (!file) return 0;
    fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            unsigned rgb[3];
            Rgb(image, x, y, rgb);
            fputc((int)rgb[0], file);
            fputc((int)rgb[1], file);
            fputc((int)rgb[2], file);
        }
    return fclose(file) == 0;
}

static Window WindowArgument(const char* text) { return (Window)strtoul(text, NULL, 0); }

static int Pixels(Display* display, int argc, char** argv) {
    if (argc < 1) return 2;
    const Window window = WindowArgument(argv[0]);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "-o") && i + 1 < argc) {
            if (!WritePpm(image, argv[++i])) status = 1;
            continue;
        }
        int x, y;
        unsigned rgb[3] = {0, 0, 0};
        if (sscanf(argv[i], "%d,%d", &x, &y) == 2 && x >= 0 && y >= 0 && x < image->width && y < image->height)
            Rgb(image, x, y, rgb);
        else status = 1;
        printf("%u %u %u\n", rgb[0], rgb[1], rgb[2]);
    }
    XDestroyImage(image);
    return status;
}

static int NoAutoRepeat(Display* display, int argc, char** argv) {
    (void)argv;
    if (argc != 0) return 2;
    XAutoRepeatOff(display);
    return 0;
}

static int Close(Display* display, int argc, char** argv) {
    if (argc != 1) return 2;
    const Window window = WindowArgument(argv[0]);
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

static int FocusRoot(Display* display, int argc, char** argv) {
    (void)argv;
    if (argc != 0) return 2;
    XSetInputFocus(display, DefaultRootWindow(display), RevertToNone, CurrentTime);
    XSync(display, False);
    return 0;
}

struct Subcommand {
    const char* Name;
    int (*Run)(Display* display, int argc, char** argv);
};

static const struct Subcommand SUBCOMMANDS[] = {
    {"pixels", Pixels}, {"no-autorepeat", NoAutoRepeat}, {"close", Close}, {"focus-root", FocusRoot}};

int main(int argc, char** argv) {
    const struct Subcommand* chosen = NULL;
    for (size_t i = 0; argc > 1 && i < sizeof SUBCOMMANDS / sizeof SUBCOMMANDS[0]; ++i)
        if (!strcmp(argv[1], SUBCOMMANDS[i].Name)) chosen = &SUBCOMMANDS[i];
    if (!chosen) {
        fprintf(stderr, "usage: marrowgate-x11 pixels WINDOW [-o FILE] [x,y ...] | no-autorepeat | "
                        "close WINDOW | focus-root\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "marrowgate-x11: cannot open the display\n");
        return 1;
    }
    const int status = chosen->Run(display, argc - 2, argv + 2);
    if (status == 2) fprintf(stderr, "marrowgate-x11 %s: wrong arguments\n", chosen->Name);
    XCloseDisplay(display);
    return status;
}
