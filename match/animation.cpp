// The move animation: a captured piece shrinks away or a castling rook slides, then the moving
// piece glides to its destination, each phase with a looping sound placed at it; then the
// move lands. The game's AnimationPhase (a MoveKind) records the phase.
#include <algorithm>
#include <cstdlib>

#include "match/match_draw.h"
#include "match/match_internal.h"

static constexpr int32_t CAPTURE_MS = 2000;
static constexpr int32_t SLIDE_MS_PER_STEP = 500;
static constexpr float PIECE_HEIGHT = 0.45f;

// How a castling rook travels, by the column its king goes to.
struct RookSlide {
    int32_t StartColumn;
    int32_t Step;
    int32_t Duration;
};
static const RookSlide SHORT_ROOK_SLIDE = {8, -2, 2000};
static const RookSlide LONG_ROOK_SLIDE = {1, +3, 3000};

static float SquareX(int32_t column) { return float(column) - 4.5f; }
static float SquareZ(int32_t row) { return float(row) - 4.5f; }

// Milliseconds since the phase began; a timer reading before the start counts as 0.
static int32_t PhaseTime(uint32_t now) {
    return std::max(int32_t(now - CurrentGame.AnimationStart), 0);
}

// The share of a phase gone by, kept in 0..1 so a slow frame never overshoots.
static float PhaseShare(int32_t t, int32_t duration) {
    return std::clamp(float(t) / float(duration), 0.0f, 1.0f);
}

// A finished capture or rook phase hands over to the slide, which starts from a fresh reading.
static uint32_t StartSlide() {
    CurrentGame.AnimationPhase = MOVE_QUIET;
    CurrentGame.AnimationStart = TimeGetTime();
    return CurrentGame.AnimationStart;
}

static TextureSlot SideSkin(PieceCode piece) {
    return piece > 0 ? TEXTURE_PLAYER_PIECES : TEXTURE_COMPUTER_PIECES;
}

static void PlayPlaced(SoundSlot slot, float x, float z) {
    SoundSetPosition(slot, x, 0.0f, z);
    SoundPlay(slot, SOUND_PLAY_LOOPING);
}

// Each phase returns true when it has ended in this call.
static bool AdvanceCapture(int32_t t, AnimationFrame* frame) {
    const MoveInFlight& move = CurrentGame.Move;
    const int32_t rt = SquareRow(move.To), ct = SquareColumn(move.To);
    // The sound's z runs opposite to the board's.
    PlayPlaced(SOUND_CAPTURE, SquareX(ct), 4.5f - float(rt));
    int32_t dz = 0;
    if (CurrentGame.AnimationPhase == MOVE_EN_PASSANT) dz = move.Piece >= 0 ? -1 : +1;  // the pawn taken stands behind
    // The captured piece wears its own side's texture, the other one than the mover's.
    frame->Captured = {true, std::abs(move.Captured),
                       move.Piece < 0 ? TEXTURE_PLAYER_PIECES : TEXTURE_COMPUTER_PIECES,
                       1.0f - PhaseShare(t, CAPTURE_MS),
                       {SquareX(ct), PIECE_HEIGHT, SquareZ(rt + dz)}};
    if (t < CAPTURE_MS) return false;
    SoundStop(SOUND_CAPTURE);
    return true;
}

static bool AdvanceRook(int32_t* current, int32_t t, AnimationFrame* frame) {
    const MoveInFlight& move = CurrentGame.Move;
    const RookSlide& slide = SquareColumn(move.To) == 7 ? SHORT_ROOK_SLIDE : LONG_ROOK_SLIDE;
    const float x = SquareX(slide.StartColumn) + float(slide.Step) * PhaseShare(t, slide.Duration);
    const float z = SquareZ(SquareRow(move.To));
    PlayPlaced(SOUND_SLIDE, x, z);
    frame->Rook = {true, PIECE_ROOK, SideSkin(move.Piece), 1.0f, {x, PIECE_HEIGHT, z}};
    if (t < slide.Duration) return false;
    SoundStop(SOUND_SLIDE);
    PlaceCastlingRook(current, move.To);
    return true;
}

static void AdvanceMovingPiece(int32_t t, AnimationFrame* frame) {
    const MoveInFlight& move = CurrentGame.Move;
    const int32_t rf = SquareRow(move.From), cf = SquareColumn(move.From);
    Vector3 at = {SquareX(cf), PIECE_HEIGHT, SquareZ(rf)};
    if (CurrentGame.AnimationPhase == MOVE_QUIET) {
        const int32_t dr = rf - SquareRow(move.To), dc = cf - SquareColumn(move.To);
        const int32_t duration = SLIDE_MS_PER_STEP * (std::max(std::abs(dr), std::abs(dc)) + 1);
        const float share = PhaseShare(t, duration);
        at.X -= float(dc) * share;
        at.Z -= float(dr) * share;
        PlayPlaced(SOUND_SLIDE, at.X, at.Z);
        if (t >= duration) {
            SoundStop(SOUND_SLIDE);
            CurrentGame.AnimationPhase = MOVE_PLACE;
        }
    }
    // Otherwise the piece waits on its origin.
    frame->Moving = {true, std::abs(move.Piece), SideSkin(move.Piece), 1.0f, at};
}

AnimationFrame AdvanceMoveAnimation(int32_t* current) {
    AnimationFrame frame = {};
    uint32_t now = TimeGetTime();
    if (!CurrentGame.AnimationStarted) {
        CurrentGame.AnimationStarted = 1;
        CurrentGame.AnimationStart = now;
    }
    const int32_t phase = CurrentGame.AnimationPhase;
    if (phase == MOVE_CAPTURE || phase == MOVE_EN_PASSANT) {
        if (AdvanceCapture(PhaseTime(now), &frame)) now = StartSlide();
    } else if (phase == MOVE_CASTLE) {
        if (AdvanceRook(current, PhaseTime(now), &frame)) now = StartSlide();
    }
    AdvanceMovingPiece(PhaseTime(now), &frame);
    if (CurrentGame.AnimationPhase == MOVE_PLACE) {
        LandBegunMove(current, &CurrentGame.Move);
        CurrentGame.AnimationStarted = 0;
        frame.Landed = true;
    }
    return frame;
}

static void DrawAnimatedPiece(const AnimatedPiece& piece) {
    if (!piece.Shown) return;
    Matrix scaling, translation, world;
    MatrixScaling(&scaling, piece.Scale, piece.Scale, piece.Scale);
    MatrixTranslation(&translation, piece.At.X, piece.At.Y, piece.At.Z);
    MatrixMultiply(&world, &scaling, &translation);
    DeviceSetTexture(0, GetTexture(piece.Skin));
    DeviceSetTransform(TRANSFORM_WORLD, &world);
    DrawMeshSlot(piece.Mesh);
}

bool AnimateMove(int32_t* current, int32_t pieceStyle) {
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_WIREFRAME);
    const AnimationFrame frame = AdvanceMoveAnimation(current);
    DrawAnimatedPiece(frame.Captured);
    DrawAnimatedPiece(frame.Rook);
    DrawAnimatedPiece(frame.Moving);
    if (pieceStyle == 1) DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
    return frame.Landed;
}
