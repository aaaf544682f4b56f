// The match view tests' fixture: its set-up and the readings of the pictures it draws.
#include "tests/match_view/view_fixture.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "frontend/frontend.h"

namespace {

// What the title and the settings leave in slots 0 and 1 for the match: the font, the digits.
void LoadFrontEndSlots() {
    ASSERT_TRUE(LoadTexture("Data/Image/font.png", 1, 0, 0, TEXTURE_FONT));
    ASSERT_TRUE(LoadTexture("Data/Image/timer.png", 0, 0, 0, TEXTURE_CLOCK_DIGITS));
}

// The 2D board's piece cells: 20 by 20 pixels, row 1 at the bottom.
ScreenRect MiniCell(int32_t row, int32_t column) {
    // Row 1, column 1 starts at 620, 554 and row 8, column 2 at 642, 407. Steps of 22 and 21 leave
    // gaps of 2 pixels across and 1 down between cells.
    float left = 598.0f + 22.0f * float(column), top = 554.0f - 21.0f * float(row - 1);
    return {left, top, left + 20.0f, top + 20.0f};
}

// The piece sheet's cell of each PieceCode (-6 to 6, by code + 6), top-left corners.
const float SHEET_CELLS[13][2] = {
    {0.25f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}, {0.0f, 0.25f}, {0, 0},
    {0.5f, 0.25f}, {0.75f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.75f, 0.5f}};

}  // namespace

// Block means of the pixels in [left, right) x [top, bottom) of an RGBA picture.
static BlockMeans Blocks(const uint8_t* pixels, int32_t stride, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) {
    BlockMeans means = {};
    for (int32_t by = 0; by < BLOCK_GRID; ++by)
        for (int32_t bx = 0; bx < BLOCK_GRID; ++bx) {
            // Each block ends where the next begins, so no pixel is skipped or counted twice when
            // the size is no multiple of 8: 20 pixels split at 0, 2, 5, 7, 10, 12, 15, 17 and 20.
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
    // A picture that can't be loaded gives means of 0, the same as a black one, not an error.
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
        // The first part is taken whatever its distance, and a tie keeps the earlier part. With a
        // count of 0 the result stays -1.
        if (nearest < 0 || distance < best) nearest = i, best = distance;
    }
    return nearest;
}

void MatchViewTest::SetUp() {
    RenderTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EnterPlayFolder(&Place, "match-view", MARROWGATE_DATA_DIR));
    StartScriptedInput(INPUT_KEYBOARD);
    StartSound(nullptr);
    LoadFrontEndSlots();
    StartGame();
}

void MatchViewTest::TearDown() {
    StopSound();
    StopScriptedInput();
    LeavePlayFolder(&Place);
    RenderTest::TearDown();
}

void MatchViewTest::StartGame(int32_t playerSide, int32_t fourViews) {
    SetDefaultMatchSettings();
    ResetMatch();
    CurrentGame.Cursor = 22;
    ProgramRun.MoveAnimationOn = 1;
    StartMatch(playerSide, fourViews);
}

bool MatchViewTest::FinishAnimation() {
    for (int32_t frame = 0; frame < 200 && CurrentGame.State == MATCH_MOVING; ++frame) {
        ScriptNow += 100;
        ::Frame();
    }
    return CurrentGame.State != MATCH_MOVING;
}

void MatchViewTest::DrawFrame(const std::string& shot) {
    ::Frame();
    ::Frame();
    ReadFrame(shot);
}

ScreenPoint MatchViewTest::Project(int32_t view, Vector3 world) {
    const ViewPlace& place = ViewLayout[view];
    const Camera& camera = MatchCamera(place.CameraIndex);
    Matrix look, both;
    MatrixLookAtLH(&look, &camera.Eye, &camera.At, &camera.Up);
    MatrixMultiply(&both, &look, &ProgramRun.Projection);
    const float* m = both.m;
    float x = world.X * m[0] + world.Y * m[4] + world.Z * m[8] + m[12];
    float y = world.X * m[1] + world.Y * m[5] + world.Z * m[9] + m[13];
    float w = world.X * m[3] + world.Y * m[7] + world.Z * m[11] + m[15];
    const Viewport& area = place.Area;
    return {int32_t(float(area.X) + (x / w + 1.0f) * 0.5f * float(area.Width)),
            int32_t(float(area.Y) + (1.0f - y / w) * 0.5f * float(area.Height))};
}

Vector3 MatchViewTest::SquareCentre(SquareIndex square, float y) {
    // Rows and columns 1 to 8 become -3.5 to 3.5, which centres the board on the origin with
    // squares one unit wide.
    return {float(SquareColumn(square)) - 4.5f, y, float(SquareRow(square)) - 4.5f};
}

// What a sheet cell of the 80 by 80 sheet looks like laid over the given pixels.
static BlockMeans SheetOver(const Image& sheet, const float* cell, const std::vector<Rgba>& background) {
    std::vector<uint8_t> composed(20 * 20 * 4);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            Rgba t = TexelAt(sheet, int32_t(cell[0] * float(sheet.Width)) + x * sheet.Width / 80,
                             int32_t(cell[1] * float(sheet.Height)) + y * sheet.Height / 80);
            Rgba b = background[size_t(y * 20 + x)];
            const uint8_t top[3] = {t.R, t.G, t.B}, under[3] = {b.R, b.G, b.B};
            for (int32_t c = 0; c < 3; ++c)
                composed[size_t((y * 20 + x) * 4 + c)] = uint8_t((top[c] * t.A + under[c] * (255 - t.A)) / 255);
        }
    return Blocks(composed.data(), 20, 0, 0, 20, 20);
}

PieceCode MatchViewTest::MiniBoardPiece(const Image& sheet, int32_t row, int32_t column) {
    // The empty board is drawn on the first call and kept for later ones. Frame is put back
    // afterwards, so the caller's picture is still the one examined.
    if (EmptyMiniBoard.empty()) {
        std::vector<uint8_t> frame = Frame;
        Board empty;
        CopyBoard(empty, START_POSITION);
        for (int32_t square = 11; square <= 88; ++square)
            if (IsPlayableSquare(square)) empty[square] = EMPTY;
        BeginFrame();
        DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
        DrawSidePanel(0);
        DrawMiniBoard(empty);
        EndFrame();
        EmptyMiniBoard.assign(800 * 600 * 4, 0);
        EXPECT_TRUE(ReadBackFrame(EmptyMiniBoard.data(), EmptyMiniBoard.size()));
        Frame = frame;
    }
    ScreenRect cell = MiniCell(row, column);
    BlockMeans shown = ScreenBlocks(cell);
    BlockMeans under = Blocks(EmptyMiniBoard.data(), 800, int32_t(cell.Left), int32_t(cell.Top), int32_t(cell.Right),
                              int32_t(cell.Bottom));
    // An empty square is drawn from the same pixels both times, so its distance is exactly 0 and
    // needs no tolerance.
    if (BlockDistance(shown, under) == 0.0f) return EMPTY;
    std::vector<Rgba> background;
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            const uint8_t* p = EmptyMiniBoard.data() + (size_t(int32_t(cell.Top) + y) * 800 + size_t(cell.Left) + x) * 4;
            background.push_back({p[0], p[1], p[2], p[3]});
        }
    PieceCode nearest = EMPTY;
    float best = 0;
    for (PieceCode code = -PIECE_KING; code <= PIECE_KING; ++code) {
        if (code == EMPTY) continue;
        float distance = BlockDistance(shown, SheetOver(sheet, SHEET_CELLS[code + PIECE_KING], background));
        // EMPTY doubles as the mark for no candidate yet, which works because the loop skips that
        // code.
        if (nearest == EMPTY || distance < best) nearest = code, best = distance;
    }
    return nearest;
}

BlockMeans MatchViewTest::ScreenBlocks(const ScreenRect& rect) const {
    return Blocks(Frame.data(), 800, int32_t(rect.Left), int32_t(rect.Top), int32_t(rect.Right),
                  int32_t(rect.Bottom));
}
