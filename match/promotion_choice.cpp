// The promotion choice: knight, bishop, rook and queen spinning in a row between the player's
// camera and the board, the chosen one raised and turning faster.
#include "match/match_draw.h"
#include "match/match_internal.h"

static const float CHOICE_OFFSETS[PROMOTION_CHOICES] = {0.0f, 1.4f, 2.8f, 4.2f};
static constexpr float ROW_LEFT = -2.0f;
static constexpr float ROW_HEIGHT = 4.0f;
static constexpr float ROW_DEPTH = -2.5f;
static constexpr float CHOSEN_LIFT = 0.2f;
static constexpr uint32_t CHOSEN_MS_PER_RADIAN = 100;
static constexpr uint32_t OTHER_MS_PER_RADIAN = 500;
// What a click finds of a piece of the row: its body about its axis, from its foot up.
static constexpr float PIECE_REACH = 0.45f;
static constexpr float PIECE_FOOT = -0.45f;
static constexpr float PIECE_CROWN = 0.55f;

void PlacePromotionPieces(int32_t choice, uint32_t now, PromotionPiece pieces[PROMOTION_CHOICES]) {
    for (int32_t i = 0; i < PROMOTION_CHOICES; ++i) {
        const PieceCode kind = PROMOTION_FIRST + i;
        const bool chosen = kind == choice;
        // In step with the timer, not with the start of the choice.
        const uint32_t period = chosen ? CHOSEN_MS_PER_RADIAN : OTHER_MS_PER_RADIAN;
        pieces[i] = {kind, float(now) / float(period),
                     {CHOICE_OFFSETS[i] + ROW_LEFT, ROW_HEIGHT + (chosen ? CHOSEN_LIFT : 0.0f), ROW_DEPTH}};
    }
}

// Where along the ray it passes closest to the piece's axis, when it passes through its body.
static bool RayMeetsPiece(const PickRay& ray, const Vector3& at, float* along) {
    const float dx = ray.Direction.X, dz = ray.Direction.Z;
    const float flat = dx * dx + dz * dz;
    if (!(flat > 0.0f)) return false;
    const float t = ((at.X - ray.Origin.X) * dx + (at.Z - ray.Origin.Z) * dz) / flat;
    const float x = ray.Origin.X + t * dx - at.X, z = ray.Origin.Z + t * dz - at.Z;
    const float y = ray.Origin.Y + t * ray.Direction.Y - at.Y;
    *along = t;
    return t >= 0.0f && t <= 1.0f && x * x + z * z <= PIECE_REACH * PIECE_REACH && y >= PIECE_FOOT &&
           y <= PIECE_CROWN;
}

PieceCode PromotionChoiceAt(ViewRange views, int32_t choice, int32_t x, int32_t y) {
    PickRay ray;
    if (!ViewRayAt(ViewAtPoint(views, x, y), x, y, &ray)) return EMPTY;
    PromotionPiece pieces[PROMOTION_CHOICES];
    PlacePromotionPieces(choice, 0, pieces);
    PieceCode nearest = EMPTY;
    float nearestAlong = 0.0f;
    for (const PromotionPiece& piece : pieces) {
        float along = 0.0f;
        if (RayMeetsPiece(ray, piece.At, &along) && (nearest == EMPTY || along < nearestAlong))
            nearest = piece.Mesh, nearestAlong = along;
    }
    return nearest;
}

void ShowPromotionChoice(int32_t choice, int32_t pieceStyle, int32_t* current) {
    PromotionPiece pieces[PROMOTION_CHOICES];
    PlacePromotionPieces(choice, TimeGetTime(), pieces);
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_WIREFRAME);
    DeviceSetTexture(0, GetTexture(TEXTURE_PLAYER_PIECES));
    for (const PromotionPiece& piece : pieces) {
        Matrix rotation, translation, world;
        MatrixRotationY(&rotation, piece.Angle);
        MatrixTranslation(&translation, piece.At.X, piece.At.Y, piece.At.Z);
        MatrixMultiply(&world, &rotation, &translation);
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        DrawMeshSlot(piece.Mesh);
    }
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
    // The square holds the current choice, so the board and the 2D board show it.
    if (IsPlayableSquare(CurrentGame.Move.To)) current[CurrentGame.Move.To] = choice;
}
