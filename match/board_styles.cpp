// The style rerolls: new board or piece pictures, now and then plain colours drawn as
// outlines or wireframe.
#include <cstdio>
#include <cstdlib>

#include "match/match_draw.h"

constexpr int32_t STYLE_PICTURES = 6;  // board1..6.png and piece1..6.png

static int32_t RandomPicture() { return std::rand() % STYLE_PICTURES + 1; }

// About one reroll in ten gives the special style.
static int32_t RandomStyle() { return std::rand() % 10 == 0 ? 1 : 0; }

static void LoadNumberedPicture(const char* format, int32_t number, TextureSlot slot) {
    char path[64];
    std::snprintf(path, sizeof path, format, int(number));
    LoadTexture(path, 0, 0, 0, slot);
}

static void LoadPicturePair(const char* format, int32_t first, int32_t second, TextureSlot firstSlot) {
    LoadNumberedPicture(format, first, firstSlot);
    LoadNumberedPicture(format, second, firstSlot + 1);
}

static void CreateRandomColourPair(TextureSlot firstSlot) {
    CreateSolidTexture(1, 0, 0, 0, firstSlot);
    CreateSolidTexture(1, 0, 0, 0, firstSlot + 1);
}

void RerollBoardStyle() {
    CurrentGame.BoardStyle = RandomStyle();
    if (CurrentGame.BoardStyle == 1) return CreateRandomColourPair(TEXTURE_BOARD_ODD);
    int32_t first = RandomPicture();
    int32_t second = RandomPicture();
    LoadPicturePair("Data/Image/board%d.png", first, second, TEXTURE_BOARD_ODD);
}

void RerollPieceStyle() {
    CurrentGame.PieceStyle = RandomStyle();
    if (CurrentGame.PieceStyle == 1) return CreateRandomColourPair(TEXTURE_PLAYER_PIECES);
    int32_t first = RandomPicture();
    int32_t second = RandomPicture();
    while (second == first) second = RandomPicture();  // the two sides never share a picture
    LoadPicturePair("Data/Image/piece%d.png", first, second, TEXTURE_PLAYER_PIECES);
}
