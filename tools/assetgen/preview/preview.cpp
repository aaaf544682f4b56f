// marrowgate-asset-preview DATA_DIR OUT_DIR [BOARD PLAYER COMPUTER]: draws the generated
// pictures and meshes through the game's own graphics layer at the rectangles the scenes
// use, and writes one PNG per screen (title, both settings pages, the match in one and in
// four views, the promotion choice, a won and a lost game, the tutorial). BOARD picks board
// BOARD and BOARD + 1, PLAYER and COMPUTER the piece textures. The front-end screens are drawn
// by the scenes' own drawing functions, the match's by its set-up scene and its frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/frontend.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "platform/graphics/graphics.h"
#include "tests/support/play_folder.h"
#include "tests/support/scripted_input.h"

static std::string DataDir;
static std::string OutDir;
static PlayFolder WorkFolder;

// A position drawn on the 3D and the side-panel boards: rows 1 to 8 from the player's side.
static const int PREVIEW_POSITION[8][8] = {
    {4, 2, 3, 5, 6, 3, 2, 4},         {1, 1, 1, 1, 0, 1, 1, 1},  {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0},         {0, 0, 0, 0, -1, 0, 0, 0}, {0, 0, -2, 0, 0, 0, 0, 0},
    {-1, -1, -1, -1, 0, -1, -1, -1}, {-4, 0, -3, -5, -6, -3, -2, -4},
};
static void Load(const char* file, int32_t r, int32_t g, int32_t b, TextureSlot slot) {
    if (!LoadTexture((DataDir + "/Image/" + file).c_str(), r, g, b, slot)) std::fprintf(stderr, "cannot load %s\n", file);
}

// The 2D state of the title and the settings: no depth, point sampling, alpha blending.
static void BeginFlat() {
    DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1, 0);
    DeviceBeginScene();
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_FALSE);
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    for (SamplerStateType s : {SAMPLER_MAGFILTER, SAMPLER_MINFILTER, SAMPLER_MIPFILTER}) DeviceSetSamplerState(0, s, FILTER_NONE);
    DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
    DeviceSetFVF(FVF_SCREEN_TEX);
}

static void Finish(const char* name) {
    DeviceEndScene();
    if (!WriteFramePng((OutDir + "/" + name).c_str())) std::fprintf(stderr, "cannot write %s\n", name);
    DevicePresent();
}

static void TitleScreen() {
    Load("font.png", 1, 0, 0, 0);
    Load("arrow.bmp", 0, 0, 0, 1);
    Load("title.png", 0, 0, 0, 2);
    Load("background1.jpg", 0, 0, 0, 3);
    Load("title_help.png", 1, 0, 0, 4);
    BeginFlat();
    DrawTitleScreen(0);
    Finish("title.png");
}

static void LoadSettings() {
    Load("timer.png", 0, 0, 0, 1);
    Load("enclosure.bmp", 0, 0, 0, 2);
    Load("setting.png", 4, 0, 0, 3);
    Load("background2.jpg", 1, 0, 0, 4);
    Load("setting_help.png", 1, 0, 0, 5);
    Load("alpha1.png", 1, 0, 0, 6);
    Load("timer_help.png", 4, 0, 0, 7);
    CreateSolidTexture(0, 255, 0, 0, 8);
}

// Options page with level 3, the player first and four views on, the first row selected.
static void OptionsScreen() {
    SetDefaultMatchSettings();
    BeginFlat();
    DrawOptionsScreen();
    Finish("options.png");
}

// Clock page with the default clocks and the hours digit of the game clock chosen.
static void ClocksScreen() {
    ClockDigit = 1;
    BeginFlat();
    DrawClocksScreen();
    Finish("clocks.png");
}

// The match's own set-up scene, run in a working folder whose "Data" is DATA_DIR, then the
// chosen board and piece pictures in their slots.
static void LoadMatch(int board, int player, int computer) {
    if (!EnterPlayFolder(&WorkFolder, "asset-preview", DataDir)) {
        std::fprintf(stderr, "cannot make a working folder for the match\n");
        return;
    }
    SetDefaultMatchSettings();
    MatchInit();
    const int numbers[4] = {board, board + 1, player, computer};
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, i < 2 ? "board%d.png" : "piece%d.png", numbers[i]);
        Load(name, 0, 0, 0, TEXTURE_BOARD_ODD + i);
    }
}

// The position, the cursor on the computer's knight, the cameras of the four views.
static void SetUpPreviewGame() {
    ResetMatch();
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) CurrentGame.Now.Boards.Current[MakeSquare(r, c)] = PREVIEW_POSITION[r - 1][c - 1];
    LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
    CurrentGame.Cursor = 63;
    const Vector3 eyes[3] = {{-4, 3, 2}, {3, 6, -5}, {4, 2, 4}};
    for (int i = 0; i < 3; ++i) MatchCamera(i + 1) = {eyes[i], {0, 1, 0}, {0, 1, 0}};
    // The move clock's hand three tenths of the way round.
    SetTimeSource(ScriptTime);
    ScriptNow = 1000000;
    CurrentGame.MoveClockRunning = 1;
    CurrentGame.MoveClockStart = ScriptNow - 1500;
}

// Two frames of the match itself (the 3D pass relies on the blend the first one's panel
// leaves), the second written out.
static void MatchScreen(const char* name) {
    for (int frame = 0; frame < 2; ++frame) {
        if (CurrentGame.SideToMove != MatchSettings.PlayerSide) CurrentGame.ThinkCounter = 1;  // thinking, not searching
        MatchLoop();
    }
    if (!WriteFramePng((OutDir + "/" + name).c_str())) std::fprintf(stderr, "cannot write %s\n", name);
}

static void MatchScreens() {
    SetUpPreviewGame();
    MatchScreen("match.png");
    CurrentGame.SideToMove = SIDE_SECOND;  // the computer thinks, expecting to lose
    CurrentGame.SearchOutcome = 1;
    MatchScreen("match_four_views.png");
    CurrentGame.SideToMove = SIDE_FIRST;  // the player's pawn on 82 becomes a bishop
    CurrentGame.SearchOutcome = 0;
    CurrentGame.State = MATCH_PROMOTION;
    CurrentGame.PromotionChoice = PIECE_BISHOP;
    CurrentGame.Move.To = 82;
    MatchScreen("promotion.png");
    CurrentGame.State = MATCH_OVER;  // the computer expected to win, and the player took its king
    CurrentGame.SearchOutcome = 2;
    CurrentGame.Winner = SIDE_FIRST;
    MatchScreen("match_won.png");
    CurrentGame.Winner = SIDE_SECOND;
    MatchScreen("match_lost.png");
    SetTimeSource(nullptr);
    ResetMatch();
}

// The tutorial: the blue list, the names with the arrow on KNIGHT, and the example position.
static void TutorialScreen() {
    Load("font.png", 1, 0, 0, 0);
    Load("arrow.bmp", 0, 0, 0, 1);
    Load("2dboard.png", 255, 0, 0, 2);
    Load("2dpiece.png", 255, 0, 0, 3);
    TutorialSelection = 1;
    BeginFlat();
    DrawTutorialScreen(0);
    Finish("tutorial.png");
}

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: marrowgate-asset-preview DATA_DIR OUT_DIR [BOARD PLAYER COMPUTER]\n");
        return 2;
    }
    DataDir = std::filesystem::absolute(argv[1]).string();
    OutDir = std::filesystem::absolute(argv[2]).string();
    int board = argc == 6 ? std::atoi(argv[3]) : 1, player = argc == 6 ? std::atoi(argv[4]) : 1;
    int computer = argc == 6 ? std::atoi(argv[5]) : 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Marrowgate asset preview", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !StartGraphics(window, 800, 600)) return 1;
    TitleScreen();
    LoadSettings();
    OptionsScreen();
    ClocksScreen();
    LoadMatch(board, player, computer);
    MatchScreens();
    TutorialScreen();
    LeavePlayFolder(&WorkFolder);
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
