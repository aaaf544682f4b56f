// marrowgate-render-bench: milliseconds per frame of the match's heaviest frame, in one
// view and in four, for the whole frame and for the graphics layer's own work.
// Run it as: LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a marrowgate-render-bench [frames]
// [--data folder-holding-Data]; without --data it draws pieces of 1,000 triangles each.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/graphics/graphics.h"
#include "tools/render-bench/bench.h"

static unsigned long Allocations = 0;

void* operator new(std::size_t size) {
    ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

struct Measure {
    double MillisecondsPerFrame;
    double AllocationsPerFrame;
};

static Measure Run(bool fourViews, bool stubDriver, int frames) {
    for (int i = 0; i < 20; ++i) DrawBenchFrame(fourViews, true);  // warm up, resolve entry points
    if (stubDriver) UseStubDriver(true);
    unsigned long allocationsBefore = Allocations;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) DrawBenchFrame(fourViews, !stubDriver);
    auto elapsed = std::chrono::steady_clock::now() - start;
    unsigned long allocations = Allocations - allocationsBefore;
    if (stubDriver) UseStubDriver(false);
    double ms = std::chrono::duration<double, std::milli>(elapsed).count();
    return {ms / frames, double(allocations) / frames};
}

int main(int argc, char** argv) {
    int frames = 300;
    const char* dataRoot = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--data" && i + 1 < argc) dataRoot = argv[++i];
        else if (std::atoi(argv[i]) > 0) frames = std::atoi(argv[i]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Marrowgate render bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 800, 600, SDL_WINDOW_OPENGL);
    if (!StartGraphics(window, 800, 600)) return 1;
    SetFramePacing(false);
    char folder[] = "/tmp/render-bench-XXXXXX";
    bool loaded = mkdtemp(folder) && (dataRoot ? LoadGameAssets(dataRoot) : LoadBenchAssets(folder));
    if (!loaded) {
        std::fprintf(stderr, "render-bench: the assets did not load\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("frames per run: %d; LP_NUM_THREADS=%s; assets: %s\n", frames,
                threads ? threads : "(unset)", dataRoot ? dataRoot : "generated pieces of 1000 triangles");
    uint32_t triangles = 0;
    for (MeshSlot slot = 1; slot <= 6; ++slot)
        triangles += GetMeshEntry(slot).Mesh ? GetMeshEntry(slot).Mesh->TriangleCount : 0;
    std::printf("piece meshes: %u triangles on average\n", triangles / 6);
    std::printf("%-12s %14s %10s %18s %18s\n", "views", "frame ms", "fps", "layer-only ms", "allocations/frame");
    for (bool four : {false, true}) {
        Measure whole = Run(four, false, frames);
        Measure layer = Run(four, true, frames);
        std::printf("%-12s %14.3f %10.1f %18.4f %18.2f\n", four ? "four" : "one",
                    whole.MillisecondsPerFrame, 1000.0 / whole.MillisecondsPerFrame,
                    layer.MillisecondsPerFrame, whole.AllocationsPerFrame + layer.AllocationsPerFrame);
    }
    WriteFramePng((std::string(folder) + "/four_views.png").c_str());
    DrawBenchFrame(false, false);
    WriteFramePng((std::string(folder) + "/one_view.png").c_str());
    std::printf("pictures: %s/one_view.png, %s/four_views.png\n", folder, folder);
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
