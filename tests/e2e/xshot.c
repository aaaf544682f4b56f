/* Reads a window's pixels the way a screenshot does: prints "r g b" for each x,y given and,
   with -o FILE, writes the whole window as a binary PPM. Usage: xshot WINDOW [-o FILE] [x,y ...]
   "xshot -no-autorepeat" turns the server's key repeat off: a key held a little long on a
   busy machine must not arrive as a second press. */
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

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: xshot WINDOW [-o FILE] [x,y ...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    if (!strcmp(argv[1], "-no-autorepeat")) {
        XAutoRepeatOff(display);
        XCloseDisplay(display);
        return 0;
    }
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    int status = 0;
    for (int i = 2; i < argc; ++i) {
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
    XCloseDisplay(display);
    return status;
}
