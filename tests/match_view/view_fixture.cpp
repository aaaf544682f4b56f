#include "tests/match_view/view_fixture.h"

#include <unistd.h>

#include <cmath>

#include "frontend/frontend.h"

namespace {

struct SlotPicture {
    TextureSlot Slot;
    const char* Path;
    int32_t Red, Green, Blue;
};

// The font and the digits the front end leaves behind, then the match's own pictures.
const SlotPicture PICTURES[] = {
    {TEXTURE_FONT, "Data/Image/font.png", 1, 0, 0},
    {TEXTURE_CLOCK_DIGITS, "Data/Image/timer.png", 0, 0, 0},
    {TEXTURE_FRAME, "Data/Image/window.jpg", 255, 0, 0},
    {TEXTURE_FACE, "Data/Image/face.jpg", 255, 0, 0},
    {TEXTURE_DIAL, "Data/Image/turntimer.png", 0, 0, 0},
    {TEXTURE_HAND, "Data/Image/sisin.bmp", 0, 0, 0},
    {TEXTURE_MINI_BOARD, "Data/Image/2dboard.png", 255, 0, 0},
    {TEXTURE_MINI_PIECES, "Data/Image/2dpiece.png", 255, 0, 0},
    {TEXTURE_BOARD_ODD, "Data/Image/board1.png", 0, 0, 0},
    {TEXTURE_BOARD_EVEN, "Data/Image/board2.png", 0, 0, 0},
    {TEXTURE_PLAYER_PIECES, "Data/Image/piece1.png", 0, 0, 0},
    {TEXTURE_COMPUTER_PIECES, "Data/Image/piece2.png", 0, 0, 0},
    {TEXTURE_JUDGMENT, "Data/Image/judgment.png", 255, 0, 0},
    {TEXTURE_RULE, "Data/Image/rule.png", 0, 0, 0},
};
const int32_t SOLID[4][4] = {
    {TEXTURE_RED, 255, 0, 0}, {TEXTURE_BLUE, 0, 0, 255}, {TEXTURE_YELLOW, 255, 255, 0}, {TEXTURE_GREEN, 0, 255, 0}};
const char* const MESHES[7] = {"Data/Xfile/corsor.x", "Data/Xfile/pawn.x",   "Data/Xfile/rook.x",
                               "Data/Xfile/knight.x", "Data/XFile/bishop.x", "Data/XFile/queen.x",
                               "Data/XFile/king.x"};

void UseMatchRenderState() {
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
    for (SamplerStateType type : {SAMPLER_MINFILTER, SAMPLER_MAGFILTER, SAMPLER_MIPFILTER})
        DeviceSetSamplerState(0, type, FILTER_NONE);
    DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG2, TEXARG_CURRENT);
    MatrixPerspectiveFovLH(&MatchProjection, 1.0821041f, 1.0f, 0.1f, 15.0f);
}

// The player's aids, as the state machine draws them on the player's turn.
void DrawPlayerAids() {
    if (SelectedSquare != -1) {
        DrawMoveMarks();
        DrawMarkSquare(SelectedSquare);
    }
    DeviceSetTexture(0, GetTexture(SelectedSquare == -1 ? TEXTURE_RED : TEXTURE_BLUE));
    DrawCursorMesh(CursorSquare);
    DrawCursorSquare(CursorSquare);
}

void DrawOneFrame(bool fourViews) {
    static const Viewport window = {0, 0, 800, 600, 0.0f, 1.0f};
    DeviceSetViewport(&window);
    DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
    for (int32_t view = fourViews ? 1 : 0; view <= (fourViews ? 4 : 0); ++view) {
        SetUpMatchView(view);
        DrawBoardSquares(BoardStyle);
        DrawPieces(MatchBoards.Current, PieceStyle);
        if (MatchState == MATCH_TURN && SideToMove == MatchSettings.PlayerSide && Winner == 0) DrawPlayerAids();
    }
    DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
    DrawSidePanel(SearchOutcome);
    DrawMiniBoard(MatchBoards.Current);
    DrawMatchTexts();
    if (Winner != 0) DrawJudgment(MatchSettings.PlayerSide, Winner);
    DeviceEndScene();
}

}  // namespace

// Block means of the pixels in [left, right) x [top, bottom) of an RGBA picture.
static BlockMeans Blocks(const uint8_t* pixels, int32_t stride, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) {
    BlockMeans means = {};
    for (int32_t by = 0; by < BLOCK_GRID; ++by)
        for (int32_t bx = 0; bx < BLOCK_GRID; ++bx) {
            int32_t x0 = left + (right - left) * bx / BLOCK_GRID, x1 = left + (right - left) * (bx + 1) / BLOCK_GRID;
            int32_t y0 = top + (bottom - top) * by / BLOCK_GRID, y1 = top + (bottom - top) * (by + 1) / BLOCK_GRID;
            double sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    for (int32_t c = 0; c < 3; ++c) sum[c] += pixels[(size_t(y) * stride + x) * 4 + c];
            double n = double(x1 - x0) * double(y1 - y0);
            for (int32_t c = 0; c < 3; ++c) means.Channel[by][bx][c] = float(n > 0 ? sum[c] / n : 0);
        }
    return means;
}

float BlockDistance(const BlockMeans& a, const BlockMeans& b) {
    float total = 0;
    for (int32_t y = 0; y < BLOCK_GRID; ++y)
        for (int32_t x = 0; x < BLOCK_GRID; ++x)
            for (int32_t c = 0; c < 3; ++c) total += std::fabs(a.Channel[y][x][c] - b.Channel[y][x][c]);
    return total;
}

BlockMeans PictureBlocks(const char* path, TexCoordRect part) {
    Image picture;
    if (!LoadImageFile(path, &picture)) return {};
    return Blocks(picture.Pixels.data(), picture.Width, int32_t(part.U0 * picture.Width),
                  int32_t(part.V0 * picture.Height), int32_t(part.U1 * picture.Width),
                  int32_t(part.V1 * picture.Height));
}

int32_t NearestPart(const BlockMeans& screen, const char* path, const TexCoordRect* parts, int32_t count) {
    int32_t nearest = -1;
    float best = 0;
    for (int32_t i = 0; i < count; ++i) {
        float distance = BlockDistance(screen, PictureBlocks(path, parts[i]));
        if (nearest < 0 || distance < best) nearest = i, best = distance;
    }
    return nearest;
}

void MatchViewTest::SetUp() {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(chdir(MARROWGATE_DATA_PARENT), 0);
    for (const SlotPicture& p : PICTURES) ASSERT_TRUE(LoadTexture(p.Path, p.Red, p.Green, p.Blue, p.Slot)) << p.Path;
    for (const auto& s : SOLID) ASSERT_TRUE(CreateSolidTexture(0, s[1], s[2], s[3], s[0]));
    for (MeshSlot slot = 0; slot < 7; ++slot) ASSERT_TRUE(LoadMesh(MESHES[slot], slot)) << MESHES[slot];
    CreateUnitSquare();
    UseMatchRenderState();
    StartGame();
}

void MatchViewTest::StartGame() {
    SetDefaultMatchSettings();
    SetStartPosition(&MatchBoards);
    MatchFlags = {};
    SideToMove = SIDE_FIRST;
    Winner = 0;
    CursorSquare = 22;
    SelectedSquare = -1;
    MatchState = MATCH_TURN;
    SearchOutcome = 0;
    BoardStyle = PieceStyle = 0;
    Cameras[0] = {{0.0f, 7.0f, -6.5f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    LoadMarkBoard(MatchBoards.Current);
}

void MatchViewTest::DrawFrame(bool fourViews, const std::string& shot) {
    DrawOneFrame(fourViews);
    DrawOneFrame(fourViews);
    ReadFrame(shot);
}

ScreenPoint MatchViewTest::Project(int32_t view, Vector3 world) {
    const ViewPlace& place = ViewLayout[view];
    const Camera& camera = Cameras[place.CameraIndex];
    Matrix look, both;
    MatrixLookAtLH(&look, &camera.Eye, &camera.At, &camera.Up);
    MatrixMultiply(&both, &look, &MatchProjection);
    const float* m = both.m;
    float x = world.X * m[0] + world.Y * m[4] + world.Z * m[8] + m[12];
    float y = world.X * m[1] + world.Y * m[5] + world.Z * m[9] + m[13];
    float w = world.X * m[3] + world.Y * m[7] + world.Z * m[11] + m[15];
    const Viewport& area = place.Area;
    return {int32_t(float(area.X) + (x / w + 1.0f) * 0.5f * float(area.Width)),
            int32_t(float(area.Y) + (1.0f - y / w) * 0.5f * float(area.Height))};
}

Vector3 MatchViewTest::SquareCentre(SquareIndex square, float y) {
    return {float(SquareColumn(square)) - 4.5f, y, float(SquareRow(square)) - 4.5f};
}

BlockMeans MatchViewTest::ScreenBlocks(const ScreenRect& rect) const {
    return Blocks(Frame.data(), 800, int32_t(rect.Left), int32_t(rect.Top), int32_t(rect.Right),
                  int32_t(rect.Bottom));
}
