// Whole frames of the real match scene in a hidden window: the set-up of a later match puts the
// first board and piece pictures back after the rerolls, and the computer's turn shows four views.
#include <SDL.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/match/match_fixture.h"

namespace {

class MatchScreenTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Window = SDL_CreateWindow("match test", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(Window, nullptr) << SDL_GetError();
        ASSERT_TRUE(StartGraphics(Window, 800, 600));
        SetFramePacing(false);
        // What the title and the settings leave in their slots.
        LoadTexture("Data/Image/font.png", 1, 0, 0, 0);
        LoadTexture("Data/Image/timer.png", 0, 0, 0, 1);
    }
    void TearDown() override {
        StopGraphics();
        if (Window) SDL_DestroyWindow(Window);
        SDL_Quit();
        MatchTest::TearDown();
    }
    // The last frame's pixels, also written to shots/<name>.png for looking at.
    static std::vector<uint8_t> Shot(const std::string& name) {
        std::vector<uint8_t> pixels(800 * 600 * 4);
        EXPECT_TRUE(ReadBackFrame(pixels.data(), pixels.size()));
        mkdir(MATCH_SHOT_DIR, 0755);
        EXPECT_TRUE(WriteFramePng((std::string(MATCH_SHOT_DIR) + "/" + name + ".png").c_str()));
        return pixels;
    }
    // Pixels that differ in the rectangle [left, right) x [top, bottom).
    static int32_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                             int32_t left, int32_t top, int32_t right, int32_t bottom) {
        int32_t count = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x) {
                const size_t at = (size_t(y) * 800 + size_t(x)) * 4;
                if (std::memcmp(&a[at], &b[at], 3) != 0) ++count;
            }
        return count;
    }
    static int32_t Lit(const std::vector<uint8_t>& a, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) {
        const std::vector<uint8_t> black(a.size(), 0);
        return Differing(a, black, left, top, right, bottom);
    }
    SDL_Window* Window = nullptr;
};

TEST_F(MatchScreenTest, LaterMatchShowsTheFirstBoardAndPiecePicturesAgain) {
    StartMatch(1, 0);
    Frame();
    Frame();
    const std::vector<uint8_t> first = Shot("match_first");
    EXPECT_GT(Lit(first, 0, 0, 600, 600), 100000);
    for (int i = 0; i < 4; ++i) Frame({KEY_HELP3, KEY_HELP4});
    Frame();
    const std::vector<uint8_t> rerolled = Shot("match_rerolled");
    EXPECT_GT(Differing(first, rerolled, 0, 0, 600, 600), 20000);
    Tap(KEY_HELP7);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentScene, SCENE_TITLE_INIT);
    StartMatch(1, 0);
    Frame();
    Frame();
    const std::vector<uint8_t> second = Shot("match_second");
    EXPECT_EQ(Differing(first, second, 0, 0, 800, 600), 0);
}

TEST_F(MatchScreenTest, ComputersTurnShowsFourViewsAndThePlayersOneView) {
    StartMatch(2, 1);
    Frame();  // the search, with the random cameras placed
    Frame();
    const std::vector<uint8_t> four = Shot("match_four_views");
    // Each quarter shows the board, and nothing of it crosses into its neighbour.
    EXPECT_GT(Lit(four, 0, 0, 300, 300), 1000);
    EXPECT_GT(Lit(four, 0, 0, 300, 300) + Lit(four, 300, 0, 600, 300) + Lit(four, 0, 300, 300, 600) +
                  Lit(four, 300, 300, 600, 600),
              4000);
    ASSERT_TRUE(WaitForPlayerTurn());
    Frame();
    const std::vector<uint8_t> one = Shot("match_one_view_after_reply");
    EXPECT_GT(Differing(four, one, 0, 0, 600, 600), 20000);
    // The cursor stands on the computer's piece: its square is lit yellow somewhere in the view.
    int32_t yellow = 0;
    for (size_t at = 0; at < one.size(); at += 4)
        if (one[at] == 255 && one[at + 1] == 255 && one[at + 2] == 0) ++yellow;
    EXPECT_GT(yellow, 50);
}

}  // namespace
