// marrowgate-asset-preview DATA_DIR OUT_DIR [BOARD PLAYER COMPUTER]: draws the generated
// pictures and meshes through the game's own graphics layer at the rectangles the scenes
// use, and writes one PNG per screen (title, both settings pages, the match in one and in
// four views, the promotion choice, the tutorial). BOARD picks board BOARD and BOARD + 1,
// PLAYER and COMPUTER the piece textures. The front-end screens are drawn by the scenes' own
// drawing functions.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/frontend.h"
#include "platform/graphics/graphics.h"

static std::string DataDir;
static std::string OutDir;

// A position drawn on the 3D and the side-panel boards: rows 1 to 8 from the player's side.
static const int PREVIEW_POSITION[8][8] = {
    {4, 2, 3, 5, 6, 3, 2, 4},         {1, 1, 1, 1, 0, 1, 1, 1},  {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0},         {0, 0, 0, 0, -1, 0, 0, 0}, {0, 0, -2, 0, 0, 0, 0, 0},
    {-1, -1, -1, -1, 0, -1, -1, -1}, {-4, 0, -3, -5, -6, -3, -2, -4},
};
// Top-left corner of each piece's cell in 2dpiece.png, by PieceCode + 6.
static const float PIECE_CELLS[13][2] = {
    {0.25f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}, {0.0f, 0.25f}, {0, 0},
    {0.5f, 0.25f}, {0.75f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.75f, 0.5f},
};
static const char* const MESH_FILES[7] = {"Xfile/corsor.x", "Xfile/pawn.x", "Xfile/rook.x", "Xfile/knight.x",
                                          "XFile/bishop.x", "XFile/queen.x", "XFile/king.x"};

static void Load(const char* file, int32_t r, int32_t g, int32_t b, TextureSlot slot) {
    if (!LoadTexture((DataDir + "/Image/" + file).c_str(), r, g, b, slot)) std::fprintf(stderr, "cannot load %s\n", file);
}

// One textured screen rectangle with the given texture coordinates.
static void Quad(TextureSlot slot, float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
                 float v1 = 1) {
    DeviceSetTexture(0, GetTexture(slot));
    DrawScreenQuad({x0, y0, x1, y1}, {u0, v0, u1, v1});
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

static void LoadMatch(int board, int player, int computer) {
    const char* files[6] = {"window.jpg", "face.jpg", "turntimer.png", "sisin.bmp", "2dboard.png", "2dpiece.png"};
    const int32_t red[6] = {255, 255, 0, 0, 255, 255};
    for (int i = 0; i < 6; ++i) Load(files[i], red[i], 0, 0, 3 + i);
    char name[32];
    std::snprintf(name, sizeof name, "board%d.png", board);
    Load(name, 0, 0, 0, 9);
    std::snprintf(name, sizeof name, "board%d.png", board + 1);
    Load(name, 0, 0, 0, 10);
    std::snprintf(name, sizeof name, "piece%d.png", player);
    Load(name, 0, 0, 0, 11);
    std::snprintf(name, sizeof name, "piece%d.png", computer);
    Load(name, 0, 0, 0, 12);
    Load("judgment.png", 255, 0, 0, 13);
    CreateSolidTexture(0, 255, 0, 0, 14);
    Load("rule.png", 0, 0, 0, 18);
    for (int i = 0; i < 7; ++i)
        if (!LoadMesh((DataDir + "/" + MESH_FILES[i]).c_str(), i)) std::fprintf(stderr, "cannot load %s\n", MESH_FILES[i]);
    CreateUnitSquare();
}

static void DrawMesh(MeshSlot slot, const Matrix& world) {
    DeviceSetTransform(TRANSFORM_WORLD, &world);
    MeshEntry entry = GetMeshEntry(slot);
    for (uint32_t i = 0; entry.Mesh && i < entry.MaterialCount; ++i) {
        DeviceSetMaterial(&entry.Materials[i].Properties);
        MeshDrawSubset(entry.Mesh, i);
    }
}

static void SetView(const Viewport& viewport, Vector3 eye) {
    DeviceSetViewport(&viewport);
    Matrix view, projection;
    Vector3 at = {0, 1, 0}, up = {0, 1, 0};
    MatrixLookAtLH(&view, &eye, &at, &up);
    MatrixPerspectiveFovLH(&projection, 1.0821041f, 1.0f, 0.1f, 15.0f);
    DeviceSetTransform(TRANSFORM_VIEW, &view);
    DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
}

// The squares, the pieces, the cursor and, when promoting, the four choices in front.
static void DrawWorld(bool promotion) {
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    Matrix world;
    for (int odd = 1; odd >= 0; --odd) {
        DeviceSetTexture(0, GetTexture(odd ? 9 : 10));
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                if (((r + c) & 1) == odd) {
                    DeviceSetTransform(TRANSFORM_WORLD, MatrixTranslation(&world, c - 4.5f, 0, r - 4.5f));
                    DrawUnitSquare(SQUARE_FILLED);
                }
    }
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            int v = PREVIEW_POSITION[r - 1][c - 1];
            if (!v) continue;
            DeviceSetTexture(0, GetTexture(v > 0 ? 11 : 12));
            DrawMesh(std::abs(v), *MatrixTranslation(&world, c - 4.5f, 0.45f, r - 4.5f));
        }
    DeviceSetTexture(0, GetTexture(14));
    DrawMesh(0, *MatrixTranslation(&world, -0.5f, 1.2f, -0.5f));
    if (!promotion) return;
    DeviceSetTexture(0, GetTexture(11));
    for (int k = 2; k <= 5; ++k) {
        Matrix turn, place;
        MatrixRotationY(&turn, 0.6f * k);
        MatrixTranslation(&place, (k - 2) * 1.4f - 2.0f, k == 3 ? 4.2f : 4.0f, -2.5f);
        DrawMesh(k, *MatrixMultiply(&world, &turn, &place));
    }
}

// The side panel over the right 200 pixels, the mini board and the texts.
static void DrawPanel(int face, const char* name, int judgment, bool promotion) {
    Viewport whole = {0, 0, 800, 600, 0, 1};
    DeviceSetViewport(&whole);
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_FALSE);
    DeviceSetFVF(FVF_SCREEN_TEX);
    Quad(3, 600, 0, 800, 600);
    Quad(5, 630, 220, 770, 340);
    float u = 0.5f * (face % 2), v = 0.5f * (face / 2);
    Quad(4, 620, 20, 780, 180, u, v, u + 0.5f, v + 0.5f);
    MatchSettings.ClockSeconds[CLOCK_GAME] = 3547;
    DeviceSetTexture(0, GetTexture(1));
    DrawClockDigits(CLOCK_GAME, {610, 190, 23, 215});
    Quad(7, 610, 405, 795, 585);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            int p = PREVIEW_POSITION[r - 1][c - 1];
            if (!p) continue;
            const float* cell = PIECE_CELLS[p + 6];
            Quad(8, 598 + 22 * c, 554 - 21 * (r - 1), 618 + 22 * c, 574 - 21 * (r - 1), cell[0], cell[1], cell[0] + 0.25f,
                 cell[1] + 0.25f);
        }
    DrawBitmapText("CURSOR", 610, 345, 20, 20);
    DrawBitmapText(name, 620, 365, 30, 30);
    if (promotion) Quad(18, 50, 20, 550, 150, 0, 0.25f, 1, 0.5f);
    SpriteBegin();
    Vector2 scaling = {0.5f, 1.0f}, centre = {5.5f, 55.0f}, translation = {695, 230};
    SpriteDraw(GetTexture(6), nullptr, &scaling, &centre, -6.2831853f * 0.3f, &translation, 0xFFFFFFFF);
    SpriteEnd();
    DeviceSetFVF(FVF_SCREEN_TEX);
    if (judgment) {
        float top = judgment == 1 ? 0.0f : 0.5f;
        Quad(13, 200, 250, 400, 350, 0, top, 1, top + 0.5f);
    }
}

// shot 0: one view, the player has won; 1: four views, the player has lost; 2: promotion.
static void MatchScreen(int shot) {
    BeginFlat();
    const Viewport views[4] = {{0, 0, 300, 300, 0, 1}, {300, 0, 300, 300, 0, 1}, {0, 300, 300, 300, 0, 1},
                               {300, 300, 300, 300, 0, 1}};
    const Vector3 eyes[4] = {{0, 7, -6.5f}, {-4, 3, 2}, {3, 6, -5}, {4, 2, 4}};
    if (shot == 1) {
        for (int n = 0; n < 4; ++n) {
            SetView(views[n], eyes[n]);
            DrawWorld(false);
        }
    } else {
        SetView(Viewport{0, 0, 600, 600, 0, 1}, eyes[0]);
        DrawWorld(shot == 2);
    }
    DrawPanel(shot, shot == 2 ? "BISHOP" : "KNIGHT", shot == 0 ? 1 : shot == 1 ? 2 : 0, shot == 2);
    const char* names[3] = {"match.png", "match_four_views.png", "promotion.png"};
    Finish(names[shot]);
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
    DataDir = argv[1];
    OutDir = argv[2];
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
    for (int shot = 0; shot < 3; ++shot) MatchScreen(shot);
    TutorialScreen();
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
