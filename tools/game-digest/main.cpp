// Whole games through the match scenes with a fixed seed, a scripted timer and random keys,
// written as one digest line per frame (pixels, position, sounds, trace lines), so that two
// builds can be compared by a diff of their output.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/match_internal.h"
#include "platform/input/device.h"
#include "platform/sound/sound.h"

// Keys of the default "Config.ini", with the ones a random player presses most, often.
static const uint8_t KEY_CHOICES[] = {
    30, 30, 30, 30, DIK_UP, DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_RIGHT, 0, 0, 0,
    31, 16, 17, 18, 2, 3,
};
// KEY_DECISION is also the likeliest random key, 4 of the 19 entries above; KEY_HELP7 is not among
// them, so it goes down only past the frame limit.
constexpr uint8_t KEY_DECISION = 30, KEY_HELP7 = 4;
// Not a hard stop: from this frame on main swaps the random keys for a fixed pair, and the game
// still runs until the scene changes.
constexpr int32_t GAME_FRAME_LIMIT = 2500;

static uint8_t Keys[KEY_CODE_COUNT];
// Milliseconds, moved on by main before each frame and not reset between games, so the match never
// sees time step back at a new game.
static uint32_t Now = 0;
static std::string FrameEvents;  // the sounds and trace lines of the frame so far

static bool ReadKeys(uint8_t keys[KEY_CODE_COUNT]) {
    std::memcpy(keys, Keys, KEY_CODE_COUNT);
    return true;
}
static bool ReadNoJoystick(JoystickState*) { return false; }
static uint32_t ScriptedTime() { return Now; }

// The sound and trace calls the scenes make, logged before they are carried out: the linker
// sends the calls here (--wrap, by their mangled names) and the originals stay callable.
extern "C" {
// The mangled names spell out the parameter types (i for int, j for unsigned), so a changed
// signature needs new names here and in the linker's --wrap options.
void __real__Z9SoundPlayij(SoundSlot slot, uint32_t flags);
void __real__Z9SoundStopi(SoundSlot slot);
void __real__Z13PlayMenuSoundi(SoundSlot slot);
void __real__Z16SoundSetPositionifff(SoundSlot slot, float x, float y, float z);
void __real__Z15DebugTraceValuePKci(const char* label, int32_t value);

void __wrap__Z9SoundPlayij(SoundSlot slot, uint32_t flags) {
    FrameEvents += " play" + std::to_string(slot) + ":" + std::to_string(flags);
    __real__Z9SoundPlayij(slot, flags);
}
void __wrap__Z9SoundStopi(SoundSlot slot) {
    FrameEvents += " stop" + std::to_string(slot);
    __real__Z9SoundStopi(slot);
}
void __wrap__Z13PlayMenuSoundi(SoundSlot slot) {
    FrameEvents += " menu" + std::to_string(slot);
    __real__Z13PlayMenuSoundi(slot);
}
void __wrap__Z16SoundSetPositionifff(SoundSlot slot, float x, float y, float z) {
    char text[96];
    std::snprintf(text, sizeof text, " at%d:%.3f,%.3f,%.3f", slot, x, y, z);
    FrameEvents += text;
    __real__Z16SoundSetPositionifff(slot, x, y, z);
}
void __wrap__Z15DebugTraceValuePKci(const char* label, int32_t value) {
    FrameEvents += std::string(" trace:") + label + "=" + std::to_string(value);
    __real__Z15DebugTraceValuePKci(label, value);
}
}

// Each byte is mixed in before the multiplication, which wraps modulo 2^64, so the order of the
// bytes counts as well as their values.
static uint64_t Fnv(const void* data, size_t size, uint64_t hash = 1469598103934665603ull) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Every draw moves the one generator that also picks times and keys, so adding, dropping or
// reordering a draw changes all that follows. A draw of 7 gives level 7 % 3 + 1 = 2.
static void SetUpGame(std::mt19937* random) {
    SetDefaultMatchSettings();
    MatchSettings.ComputerLevel = int32_t((*random)() % 3) + 1;
    MatchSettings.PlayerSide = int32_t((*random)() % 2) + 1;
    MatchSettings.FourViewDisplay = int32_t((*random)() % 2);
    MatchSettings.ClockSeconds[CLOCK_GAME] = 40;
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 3;
    DisableEmptyClocks();
    CurrentScene = SCENE_MATCH_INIT;
    MatchInit();
    // Seeded after MatchInit, so rand() calls made during the set-up do not shift the sequence the
    // game itself gets.
    std::srand(unsigned((*random)()));
}

// One frame with the key held; prints its digest line.
static void Frame(int32_t game, int32_t frame, uint8_t key, std::vector<uint8_t>* pixels) {
    std::memset(Keys, 0, sizeof Keys);
    if (key) Keys[key] = KEY_DOWN_BIT;
    // Also drops whatever SetUpGame logged before a game's first frame.
    FrameEvents.clear();
    if (CurrentScene == SCENE_MATCH) MatchLoop();
    else PollInput();
    ReadBackFrame(pixels->data(), pixels->size());
    // The state is read after the frame has run, so a game's last line shows the scene it left
    // for. The board hash covers raw bytes: a new layout of Boards changes it even when play is
    // the same.
    std::printf("g%d f%d t%u k%d s%d side%d win%d cur%d pix%016llx board%016llx%s\n", game,
                frame, Now, key, CurrentScene, CurrentGame.SideToMove, CurrentGame.Winner, CurrentGame.Cursor,
                (unsigned long long)Fnv(pixels->data(), pixels->size()),
                (unsigned long long)Fnv(&CurrentGame.Now.Boards, sizeof CurrentGame.Now.Boards), FrameEvents.c_str());
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: marrowgate-game-digest <Data folder> [games] [seed]\n");
        return 2;
    }
    // Made absolute before the chdir below; a relative link target would be looked up from the
    // temporary folder.
    const std::string data = std::filesystem::absolute(argv[1]).string();
    const int32_t games = argc > 2 ? std::atoi(argv[2]) : 3;
    std::mt19937 random(argc > 3 ? unsigned(std::atoi(argv[3])) : 7u);
    const std::string folder = std::filesystem::temp_directory_path() / ("game-digest-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    if (symlink(data.c_str(), (folder + "/Data").c_str()) != 0 || chdir(folder.c_str()) != 0) return 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("digest", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !StartGraphics(window, 800, 600)) return 1;
    SetFramePacing(false);
    LoadTexture("Data/Image/font.png", 1, 0, 0, 0);
    LoadTexture("Data/Image/timer.png", 0, 0, 0, 1);
    SetTimeSource(ScriptedTime);
    StartInputWith(InputDevice{INPUT_KEYBOARD, ReadKeys, ReadNoJoystick, nullptr});
    StartSound(nullptr);
    LoadSound(SOUND_PLAIN, "Data/Sound/se00.wav", SOUND_LEAVE);
    std::vector<uint8_t> pixels(800 * 600 * 4);
    for (int32_t game = 0; game < games; ++game) {
        SetUpGame(&random);
        for (int32_t frame = 0; CurrentScene == SCENE_MATCH; ++frame) {
            // Steps run from 20 to 169 ms.
            Now += 20 + random() % 150;
            // Drawn even past the limit, where it is overwritten, so each frame takes two draws.
            // sizeof counts entries because each is one byte.
            uint8_t key = KEY_CHOICES[random() % sizeof KEY_CHOICES];
            // Frame 2500 holds KEY_DECISION and 2501 KEY_HELP7; alternating releases each key in
            // between, so each comes as a new press.
            if (frame >= GAME_FRAME_LIMIT) key = frame % 2 ? KEY_HELP7 : KEY_DECISION;
            Frame(game, frame, key, &pixels);
        }
    }
    StopSound();
    StopInput();
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    // Removes the Data link itself, not the folder it points to.
    std::filesystem::remove_all(folder);
    return 0;
}
