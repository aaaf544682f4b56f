// The match's set-up scene: its pictures, meshes and sounds, the render state, the projection,
// the mark board and the computer's strength.
#include <cstdlib>
#include <ctime>

#include "match/match.h"
#include "match/match_draw.h"
#include "opponent/opponent.h"

// A picture file with its colour key, or (File null) a one-texel texture of the colour.
struct TextureLoad {
    TextureSlot Slot;
    const char* File;
    int32_t Red, Green, Blue;
};
// TEXTURE_FONT and TEXTURE_CLOCK_DIGITS have no row here, so this table leaves those two slots as
// they are.
static const TextureLoad MATCH_TEXTURES[] = {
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
    {TEXTURE_RED, nullptr, 255, 0, 0},
    {TEXTURE_BLUE, nullptr, 0, 0, 255},
    {TEXTURE_YELLOW, nullptr, 255, 255, 0},
    {TEXTURE_GREEN, nullptr, 0, 255, 0},
    {TEXTURE_RULE, "Data/Image/rule.png", 0, 0, 0},
};

// The folder is spelled two ways, as the files have always been found.
static const char* const MATCH_MESHES[] = {
    "Data/Xfile/corsor.x", "Data/Xfile/pawn.x", "Data/Xfile/rook.x", "Data/Xfile/knight.x",
    "Data/XFile/bishop.x", "Data/XFile/queen.x", "Data/XFile/king.x",
};

struct SoundLoad {
    SoundSlot Slot;
    // SOUND_3D for the sounds placed in the world, SOUND_PLAIN for the one without a place.
    int32_t Kind;
    const char* File;
};
static const SoundLoad MATCH_SOUNDS[] = {
    {SOUND_SLIDE, SOUND_3D, "Data/Sound/move.wav"},
    {SOUND_CAPTURE, SOUND_3D, "Data/Sound/get.wav"},
    {SOUND_CHECK, SOUND_PLAIN, "Data/Sound/check.wav"},  // when a finished move gives check
};

static constexpr float FIELD_OF_VIEW = 1.0821041f;  // 62 degrees

static void LoadMatchAssets() {
    for (const TextureLoad& load : MATCH_TEXTURES) {
        if (load.File) LoadTexture(load.File, load.Red, load.Green, load.Blue, load.Slot);
        else CreateSolidTexture(0, load.Red, load.Green, load.Blue, load.Slot);
    }
    // The index in MATCH_MESHES is the slot: entry 0 is the cursor's mesh, entries 1 to 6 are
    // picked by piece kind, so moving a path changes what a piece looks like.
    for (MeshSlot slot = 0; slot < MeshSlot(sizeof MATCH_MESHES / sizeof *MATCH_MESHES); ++slot)
        LoadMesh(MATCH_MESHES[slot], slot);
    for (const SoundLoad& load : MATCH_SOUNDS) LoadSound(load.Kind, load.File, load.Slot);
}

static void SetMatchRenderState() {
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    // Both sides of each triangle are drawn, so the winding of a square or mesh does not matter.
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    // With depth testing, nearer pieces hide farther ones whatever order they are drawn in.
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
    DeviceSetSamplerState(0, SAMPLER_MINFILTER, FILTER_NONE);
    DeviceSetSamplerState(0, SAMPLER_MAGFILTER, FILTER_NONE);
    DeviceSetSamplerState(0, SAMPLER_MIPFILTER, FILTER_NONE);
}

// The warm-up comes last of the steps because it draws real match frames, which need the assets,
// render state and projection in place.
void MatchInit() {
    LoadMatchAssets();
    // The seed has a resolution of one second, so two set-ups within the same second get the same
    // rand() sequence.
    srand(unsigned(time(nullptr)));
    CreateUnitSquare();
    SetMatchRenderState();
    // Aspect 1 suits the square views. The far plane at 15 still holds the whole board from camera
    // 0's start: from (0, 7, -6.5) to the far corner (4, 0, 4) is about 13.2 units.
    MatrixPerspectiveFovLH(&ProgramRun.Projection, FIELD_OF_VIEW, 1.0f, 0.1f, 15.0f);
    LoadMarks(&CurrentGame.Move, START_POSITION);
    SetSearchLevel(MatchSettings.ComputerLevel);
    // Must run before the game clock first ticks, since the clock counts the seconds in
    // MatchSettings down in place and the PGN needs the starting values.
    RecordGameStart();
    WarmUpMatchFrames();
    CurrentScene = SCENE_MATCH;
}
