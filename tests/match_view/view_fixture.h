// A hidden window with the match's pictures and meshes in their slots, the match's render
// state and projection, and a frame drawn from the match's drawing steps in the frame's order.
#pragma once
#include "match/match_draw.h"
#include "tests/graphics/render_fixture.h"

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

    // The match's variables as a new game has them, with the player to move on square 22.
    static void StartGame();
    // One frame: the views, the player's aids on the player's turn, the side panel, the 2D
    // board, the texts and, once the game is won or lost, the judgment. Drawn twice, since
    // the 3D pass relies on the blend the previous frame's panel left.
    void DrawFrame(bool fourViews, const std::string& shot);

    // Where a world point of a view lands in back-buffer pixels.
    static ScreenPoint Project(int32_t view, Vector3 world);
    static Vector3 SquareCentre(SquareIndex square, float y = 0.0f);
    BlockMeans ScreenBlocks(const ScreenRect& rect) const;
    // Pixels of exactly this colour in the 3D view.
    int32_t CursorMeshPixels(Rgba color) const { return 600 * 600 - CountOther(0, 0, 600, 600, color); }
};
