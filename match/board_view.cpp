// The 3D board: the views' viewports and matrices, the squares and the pieces.
#include <cmath>

#include "match/match_draw.h"

// Turns board squares into places in the 3D world and draws the board and pieces there, through
// one of five views. SetUpMatchView comes first, setting viewport, view and projection;
// PlaceOnSquare then supplies the world matrix for each square or piece, so the drawing code is
// the same for every view. View 0 fills the 600 by 600 area and views 1 to 4 are its quarters;
// views 0 and 1 share camera 0.
const ViewPlace ViewLayout[VIEW_COUNT] = {
    {{0, 0, 600, 600, 0.0f, 1.0f}, 0},
    {{0, 0, 300, 300, 0.0f, 1.0f}, 0},
    {{300, 0, 300, 300, 0.0f, 1.0f}, 1},
    {{0, 300, 300, 300, 0.0f, 1.0f}, 2},
    {{300, 300, 300, 300, 0.0f, 1.0f}, 3},
};

// Moves the whole world far behind the eye, so the near plane clips all of it.
static const Matrix HIDDEN_VIEW = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1000.0f, 1}};

static Vector3 Difference(const Vector3& a, const Vector3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
static float LengthSquared(const Vector3& v) { return v.X * v.X + v.Y * v.Y + v.Z * v.Z; }

// The squared length of side is scale times the squared sine of the angle between sight and up, so
// the last test rejects nearly parallel vectors whatever their lengths. An eye at (0, 5, 0)
// looking at (0, 1, 0) with up (0, 1, 0) gives scale 16 but side 0, and fails.
bool IsCameraUsable(const Camera& camera) {
    Vector3 sight = Difference(camera.At, camera.Eye);
    const Vector3& up = camera.Up;
    Vector3 side = {up.Y * sight.Z - up.Z * sight.Y, up.Z * sight.X - up.X * sight.Z,
                    up.X * sight.Y - up.Y * sight.X};
    float scale = LengthSquared(sight) * LengthSquared(up);
    return std::isfinite(scale) && scale > 0.0f && LengthSquared(side) > 1e-10f * scale;
}

// Both matrices are filled either way. An unusable camera leaves the look-at no sideways axis to
// normalise, so it gets the hidden view instead.
bool GetMatchViewMatrices(int32_t view, Matrix* look, Matrix* projection) {
    const Camera& camera = MatchCamera(ViewLayout[view].CameraIndex);
    const bool usable = IsCameraUsable(camera);
    if (usable) MatrixLookAtLH(look, &camera.Eye, &camera.At, &camera.Up);
    else *look = HIDDEN_VIEW;
    *projection = ProgramRun.Projection;
    return usable;
}

bool SetUpMatchView(int32_t view) {
    DeviceSetViewport(&ViewLayout[view].Area);
    Matrix look, projection;
    const bool usable = GetMatchViewMatrices(view, &look, &projection);
    DeviceSetTransform(TRANSFORM_VIEW, &look);
    DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
    return usable;
}

Vector3 SquareCentre(SquareIndex square, float y) {
    const float cell = BOARD_LAYOUT.Cell, middle = BOARD_LAYOUT.Middle;
    return {(float(SquareColumn(square)) - middle) * cell, y, (float(SquareRow(square)) - middle) * cell};
}

SquareIndex SquareAtBoardPoint(float x, float z) {
    // NaN would slip through the range test below, since each comparison with it is false.
    if (!std::isfinite(x) || !std::isfinite(z)) return -1;
    // The cell of column c spans c - middle - 1/2 to c - middle + 1/2 cells.
    const float column = std::floor(x / BOARD_LAYOUT.Cell + BOARD_LAYOUT.Middle + 0.5f);
    const float row = std::floor(z / BOARD_LAYOUT.Cell + BOARD_LAYOUT.Middle + 0.5f);
    // Tested while still floats, because converting one too large for int32_t is undefined. With a
    // cell of 1 and a middle of 4.5, x = 0.2 floors 5.2 to column 5, while x = 4 gives 9 and is
    // off the board.
    if (column < 1.0f || column > 8.0f || row < 1.0f || row > 8.0f) return -1;
    return MakeSquare(int32_t(row), int32_t(column));
}

void PlaceOnSquare(SquareIndex square, float y) {
    const Vector3 centre = SquareCentre(square, y);
    Matrix world;
    MatrixTranslation(&world, centre.X, centre.Y, centre.Z);
    DeviceSetTransform(TRANSFORM_WORLD, &world);
}

void DrawMeshSlot(MeshSlot slot) {
    MeshEntry entry = GetMeshEntry(slot);
    if (!entry.Mesh) return;
    for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
        DeviceSetMaterial(&entry.Materials[i].Properties);
        MeshDrawSubset(entry.Mesh, i);
    }
}

// One texture's squares, row 8 down to row 1, each row from column 1.
static void DrawSquaresOfParity(int32_t parity, TextureSlot slot, int32_t mode) {
    DeviceSetTexture(0, GetTexture(slot));
    for (int32_t row = 8; row >= 1; --row)
        for (int32_t column = 1; column <= 8; ++column) {
            // Row 1, column 1 sums to 2, so that corner takes the even texture.
            if ((row + column) % 2 != parity) continue;
            PlaceOnSquare(MakeSquare(row, column), BOARD_LAYOUT.PlaneY);
            DrawUnitSquare(mode);
        }
}

void DrawBoardSquares(int32_t boardStyle) {
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    DrawSquaresOfParity(1, TEXTURE_BOARD_ODD, boardStyle);
    DrawSquaresOfParity(0, TEXTURE_BOARD_EVEN, boardStyle);
}

void DrawPieces(const int32_t* board, int32_t pieceStyle) {
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_WIREFRAME);
    for (int32_t row = 1; row <= 8; ++row) {
        for (int32_t column = 1; column <= 8; ++column) {
            SquareIndex square = MakeSquare(row, column);
            PieceCode piece = board[square];
            if (piece == EMPTY) continue;
            DeviceSetTexture(0, GetTexture(piece > 0 ? TEXTURE_PLAYER_PIECES : TEXTURE_COMPUTER_PIECES));
            PlaceOnSquare(square, 0.45f);
            DrawMeshSlot(std::abs(piece));
        }
        // The renderer's threads start on these pieces while the next rows are submitted.
        if (row % 2 == 0) DeviceFlush();
    }
    // The fill mode outlasts this call, so later drawing would stay wireframe without this.
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
}
