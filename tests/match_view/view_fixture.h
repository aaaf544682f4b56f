// A hidden window, a working folder that holds the Data tree, scripted keys and time, the
// sound service on a silent output, the match set up by its own scene, and frames of the
// real match loop read back as pictures.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "match/match.h"
#include "match/match_draw.h"
#include "tests/support/render_fixture.h"
#include "tests/match/match_fixture.h"
#include "tests/support/play_folder.h"

struct ScreenPoint {
    int32_t X, Y;
};

// A picture reduced to the mean colours of an 8 by 8 grid of blocks, to tell apart which part
// of a picture file a rectangle of the screen shows.
constexpr int32_t BLOCK_GRID = 8;
struct BlockMeans {
    float Channel[BLOCK_GRID][BLOCK_GRID][3];
};
float BlockDistance(const BlockMeans& a, const BlockMeans& b);
// Block means of a part of a picture file, in texture coordinates.
BlockMeans PictureBlocks(const char* path, TexCoordRect part);
// Which of the parts the screen blocks are nearest to.
int32_t NearestPart(const BlockMeans& screen, const char* path, const TexCoordRect* parts, int32_t count);

class MatchViewTest : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new game with the default settings, the cursor on square 22, rand() seeded the same
    // on every run. The match tests' helpers then play it: Frame, Tap, TapCursorTo,
    // SetPosition.
    static void StartGame(int32_t playerSide = SIDE_FIRST, int32_t fourViews = 0);
    // Frames 100 ms apart until the state leaves MATCH_MOVING; false if it never does.
    static bool FinishAnimation();
    // Two frames of the match loop with nothing held (the 3D pass relies on the blend the
    // previous frame's panel left), the second read back and written to shots/.
    void DrawFrame(const std::string& shot);

    // The piece the 2D board shows on a square in the frame read last, EMPTY for none: the
    // nearest of the sheet's cells laid over the empty 2D board.
    PieceCode MiniBoardPiece(const Image& sheet, int32_t row, int32_t column);

    std::vector<uint8_t> EmptyMiniBoard;
    PlayFolder Place;

    // Where a world point of a view lands in back-buffer pixels.
    static ScreenPoint Project(int32_t view, Vector3 world);
    static Vector3 SquareCentre(SquareIndex square, float y = 0.0f);
    BlockMeans ScreenBlocks(const ScreenRect& rect) const;
    // Pixels of exactly this colour in the 3D view.
    int32_t CursorMeshPixels(Rgba color) const { return 600 * 600 - CountOther(0, 0, 600, 600, color); }
};
