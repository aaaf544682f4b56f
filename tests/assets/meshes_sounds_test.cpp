// The generated meshes and sounds: every mesh loads with its materials, stands on the board,
// holds the piece its slot draws and reads apart from the player's camera; every sound loads
// into its slot in the format the game needs, is not clipped, and the looping ones loop cleanly.
#include <AL/al.h>
#include <SDL.h>
#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/sound/sound.h"
#include "tests/support/message_recorder.h"

namespace {

const std::string DATA = MARROWGATE_DATA_DIR;

// ---------------------------------------------------------------- meshes

struct LoadedMesh {
    std::vector<float> Xyz;      // three floats per vertex
    std::vector<float> Uv;       // two floats per vertex
    std::vector<uint32_t> Index; // three per triangle
    bool Loaded = false;
};

// Reads a mesh file with the import the game's loader uses, which keeps the file's left-handed
// positions, its texture coordinates (v downwards) and its winding.
LoadedMesh ReadMesh(const std::string& path) {
    LoadedMesh mesh;
    const aiScene* scene = aiImportFile(path.c_str(), aiProcess_ConvertToLeftHanded | aiProcess_Triangulate);
    if (!scene) return mesh;
    mesh.Loaded = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* part = scene->mMeshes[m];
        uint32_t first = static_cast<uint32_t>(mesh.Xyz.size() / 3);
        for (unsigned v = 0; v < part->mNumVertices; ++v) {
            mesh.Xyz.insert(mesh.Xyz.end(), {part->mVertices[v].x, part->mVertices[v].y, part->mVertices[v].z});
            float u = part->mTextureCoords[0] ? part->mTextureCoords[0][v].x : -1.0f;
            float w = part->mTextureCoords[0] ? part->mTextureCoords[0][v].y : -1.0f;
            mesh.Uv.insert(mesh.Uv.end(), {u, w});
        }
        for (unsigned f = 0; f < part->mNumFaces; ++f)
            for (unsigned k = 0; k < 3 && part->mFaces[f].mNumIndices == 3; ++k)
                mesh.Index.push_back(first + part->mFaces[f].mIndices[k]);
    }
    aiReleaseImport(scene);
    return mesh;
}

struct MeshCase {
    const char* Path;
    const char* Model;  // what the slot draws
    int Slot;
    uint32_t Materials;
    int Rank;        // height order among the pieces, 0 for the cursor
    int AtTheStart;  // how many the board holds at the start, the cursor once
};

// Slot k draws PieceCode k; slots 2, 3 and 4 come from "rook.x", "knight.x" and "bishop.x".
const MeshCase MESH_CASES[] = {
    {"Xfile/corsor.x", "cursor", 0, 1, 0, 1}, {"Xfile/pawn.x", "pawn", 1, 1, 1, 16},
    {"Xfile/rook.x", "knight", 2, 2, 3, 4},   {"Xfile/knight.x", "bishop", 3, 1, 4, 4},
    {"XFile/bishop.x", "rook", 4, 1, 2, 4},   {"XFile/queen.x", "queen", 5, 1, 5, 2},
    {"XFile/king.x", "king", 6, 2, 6, 2},
};

// The software renderer's time goes on triangles: a piece stays under this many, and the
// start position (drawn up to four times a frame) under the second figure.
constexpr size_t PIECE_TRIANGLE_BUDGET = 1200;
constexpr size_t START_POSITION_TRIANGLE_BUDGET = 27000;

struct Extent {
    float MinY = 1e9f, MaxY = -1e9f, MaxRadius = 0.0f;
    float MinX = 1e9f, MaxX = -1e9f;  // above the foot
    float TopRadius = 0.0f;  // distance from the axis of the highest vertex
};

Extent MeasureExtent(const LoadedMesh& mesh) {
    Extent e;
    for (size_t i = 0; i < mesh.Xyz.size(); i += 3) {
        float x = mesh.Xyz[i], y = mesh.Xyz[i + 1], z = mesh.Xyz[i + 2];
        e.MinY = std::min(e.MinY, y);
        if (y > -0.2f) {  // above the foot every piece shares
            e.MinX = std::min(e.MinX, x);
            e.MaxX = std::max(e.MaxX, x);
        }
        e.MaxRadius = std::max(e.MaxRadius, std::hypot(x, z));
        if (y > e.MaxY) {
            e.MaxY = y;
            e.TopRadius = std::hypot(x, z);
        }
    }
    return e;
}

// Six times the enclosed volume; positive when every face's corners run clockwise seen from
// outside, which is how the device tells front faces.
double SignedVolume(const LoadedMesh& mesh) {
    double total = 0.0;
    for (size_t t = 0; t < mesh.Index.size(); t += 3) {
        const float* a = &mesh.Xyz[3 * mesh.Index[t]];
        const float* b = &mesh.Xyz[3 * mesh.Index[t + 1]];
        const float* c = &mesh.Xyz[3 * mesh.Index[t + 2]];
        total += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                 a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return total;
}

class MeshFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const MeshCase& c : MESH_CASES) Meshes.push_back(ReadMesh(DATA + "/" + c.Path));
    }
    static std::vector<LoadedMesh> Meshes;
};
std::vector<LoadedMesh> MeshFiles::Meshes;

TEST_F(MeshFiles, KeepToTheirTriangleBudgetWithTextureCoordinatesAndOutwardFaces) {
    for (size_t i = 0; i < Meshes.size(); ++i) {
        const MeshCase& c = MESH_CASES[i];
        const LoadedMesh& mesh = Meshes[i];
        SCOPED_TRACE(c.Path);
        ASSERT_TRUE(mesh.Loaded);
        size_t triangles = mesh.Index.size() / 3;
        EXPECT_GE(triangles, c.Slot == 0 ? 8u : 300u);
        EXPECT_LE(triangles, PIECE_TRIANGLE_BUDGET);
        for (float t : mesh.Uv) {
            EXPECT_GE(t, -0.001f);
            EXPECT_LE(t, 1.001f);
        }
        EXPECT_GT(SignedVolume(mesh), 0.0);
    }
}

TEST_F(MeshFiles, TheStartPositionKeepsToItsTriangleBudget) {
    size_t triangles = 0;
    for (size_t i = 0; i < Meshes.size(); ++i) triangles += MESH_CASES[i].AtTheStart * Meshes[i].Index.size() / 3;
    EXPECT_LE(triangles, START_POSITION_TRIANGLE_BUDGET);
}

TEST_F(MeshFiles, PiecesStandOnTheBoardWithinTheirSquare) {
    for (size_t i = 1; i < Meshes.size(); ++i) {
        SCOPED_TRACE(MESH_CASES[i].Path);
        Extent e = MeasureExtent(Meshes[i]);
        EXPECT_NEAR(e.MinY, -0.45f, 0.002f);  // drawn at y = 0.45, so the base touches y = 0
        EXPECT_GE(e.MaxRadius, 0.3f);
        EXPECT_LE(e.MaxRadius, 0.42f);
    }
}

TEST_F(MeshFiles, EachSlotHoldsThePieceItDraws) {
    // Heights grow pawn, rook, knight, bishop, queen, king.
    std::vector<std::pair<int, float>> tops;
    for (size_t i = 1; i < Meshes.size(); ++i) tops.push_back({MESH_CASES[i].Rank, MeasureExtent(Meshes[i]).MaxY});
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_GT(tops[i].second, tops[i - 1].second + 0.03f) << "rank " << tops[i].first;
    for (size_t i = 1; i < Meshes.size(); ++i) {
        const MeshCase& c = MESH_CASES[i];
        SCOPED_TRACE(c.Model);
        Extent e = MeasureExtent(Meshes[i]);
        bool knight = std::string(c.Model) == "knight", rook = std::string(c.Model) == "rook";
        // Only the knight's head makes a piece lopsided from the front.
        float lopsided = std::fabs(e.MaxX + e.MinX);
        if (knight) {
            EXPECT_GT(lopsided, 0.05f);
        } else {
            EXPECT_LT(lopsided, 0.01f);
        }
        // Only the rook's top is its battlements, away from the axis.
        if (rook) {
            EXPECT_GT(e.TopRadius, 0.15f);
        } else if (!knight) {
            EXPECT_LT(e.TopRadius, 0.1f);
        }
    }
}

TEST_F(MeshFiles, CursorFloatsClearAboveEveryPiece) {
    Extent cursor = MeasureExtent(Meshes[0]);
    Extent king = MeasureExtent(Meshes[6]);
    EXPECT_GT(cursor.MinY + 1.2f, king.MaxY + 0.45f + 0.05f);
    EXPECT_LE(cursor.MaxRadius, 0.45f);
    EXPECT_LT(cursor.MaxY + 1.2f, 2.5f);
}

// ---------------------------------------------------------------- through the game's renderer

constexpr int VIEW_SIZE = 600;  // the single 3D view of the match
constexpr float FIELD_OF_VIEW = 1.0821041f;

// The match's 3D pass on the game's own device: its render state, projection and player camera.
class MatchView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RecordMessages();
        SDL_Init(SDL_INIT_VIDEO);
        Window = SDL_CreateWindow("asset test", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        Started = Window && StartGraphics(Window, 800, 600);
    }
    static void TearDownTestSuite() {
        if (Started) StopGraphics();
        if (Window) SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        StopRecordingMessages();
    }
    void SetUp() override {
        ASSERT_TRUE(Started);
        for (const MeshCase& c : MESH_CASES) ASSERT_TRUE(LoadMesh((DATA + "/" + c.Path).c_str(), c.Slot)) << c.Path;
        CreateSolidTexture(0, 255, 255, 255, 13);  // white, for silhouettes
        CreateSolidTexture(0, 255, 0, 0, 14);
        if (!LoadTexture((DATA + "/Image/piece1.png").c_str(), 0, 0, 0, 11)) CreateSolidTexture(0, 230, 220, 190, 11);
        if (!LoadTexture((DATA + "/Image/piece2.png").c_str(), 0, 0, 0, 12)) CreateSolidTexture(0, 120, 40, 40, 12);
        if (!LoadTexture((DATA + "/Image/board1.png").c_str(), 0, 0, 0, 9)) CreateSolidTexture(0, 70, 60, 50, 9);
        if (!LoadTexture((DATA + "/Image/board2.png").c_str(), 0, 0, 0, 10)) CreateSolidTexture(0, 150, 140, 120, 10);
        CreateUnitSquare();
    }
    // Clears the view and sets the match's state for the camera at eye looking at at.
    void BeginView(Vector3 eye, Vector3 at) {
        DeviceSetRenderState(RENDER_LIGHTING, 0);
        DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
        DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
        DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
        DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
        DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
        DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
        for (SamplerStateType type : {SAMPLER_MAGFILTER, SAMPLER_MINFILTER, SAMPLER_MIPFILTER})
            DeviceSetSamplerState(0, type, FILTER_NONE);
        Viewport whole = {0, 0, 800, 600, 0.0f, 1.0f}, view = {0, 0, VIEW_SIZE, VIEW_SIZE, 0.0f, 1.0f};
        DeviceSetViewport(&whole);
        DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        DeviceSetViewport(&view);
        DeviceBeginScene();
        Vector3 up = {0.0f, 1.0f, 0.0f};
        Matrix viewMatrix, projection;
        MatrixLookAtLH(&viewMatrix, &eye, &at, &up);
        MatrixPerspectiveFovLH(&projection, FIELD_OF_VIEW, 1.0f, 0.1f, 15.0f);
        DeviceSetTransform(TRANSFORM_VIEW, &viewMatrix);
        DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
    }
    void BeginPlayerView() { BeginView({0.0f, 7.0f, -6.5f}, {0.0f, 1.0f, 0.0f}); }
    // Draws a mesh slot, every material's subset in turn, turned by angle then moved.
    void DrawSlot(int slot, TextureSlot texture, float x, float y, float z, float angle = 0.0f) {
        Matrix turn, move, world;
        MatrixRotationY(&turn, angle);
        MatrixTranslation(&move, x, y, z);
        MatrixMultiply(&world, &turn, &move);
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        DeviceSetTexture(0, GetTexture(texture));
        MeshEntry entry = GetMeshEntry(slot);
        for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
            DeviceSetMaterial(&entry.Materials[i].Properties);
            MeshDrawSubset(entry.Mesh, i);
        }
    }
    // The lit pixels of the 3D view after EndScene.
    std::vector<uint8_t> ViewMask() {
        DeviceEndScene();
        std::vector<uint8_t> frame(800 * 600 * 4), mask(VIEW_SIZE * VIEW_SIZE);
        EXPECT_TRUE(ReadBackFrame(frame.data(), frame.size()));
        for (int y = 0; y < VIEW_SIZE; ++y)
            for (int x = 0; x < VIEW_SIZE; ++x) {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * 800 + x) * 4];
                mask[static_cast<size_t>(y) * VIEW_SIZE + x] = (p[0] | p[1] | p[2]) > 16;
            }
        return mask;
    }
    static bool TouchesEdge(const std::vector<uint8_t>& mask) {
        bool touches = false;
        for (int i = 0; i < VIEW_SIZE; ++i)
            touches = touches || mask[i] || mask[(VIEW_SIZE - 1) * VIEW_SIZE + i] || mask[i * VIEW_SIZE] ||
                      mask[i * VIEW_SIZE + VIEW_SIZE - 1];
        return touches;
    }
    static SDL_Window* Window;
    static bool Started;
};
SDL_Window* MatchView::Window = nullptr;
bool MatchView::Started = false;

// Square (r, c) is centred at x = c - 4.5, z = r - 4.5; pieces stand at y = 0.45.
float SquareX(int column) { return static_cast<float>(column) - 4.5f; }
float SquareZ(int row) { return static_cast<float>(row) - 4.5f; }

TEST_F(MatchView, MeshesLoadIntoTheirSlotsWithOneSubsetPerMaterial) {
    for (const MeshCase& c : MESH_CASES) {
        SCOPED_TRACE(c.Path);
        MeshEntry entry = GetMeshEntry(c.Slot);
        ASSERT_NE(entry.Mesh, nullptr);
        EXPECT_EQ(entry.MaterialCount, c.Materials);
        EXPECT_EQ(entry.Mesh->SubsetCount, c.Materials);
        for (uint32_t i = 0; i < entry.Mesh->SubsetCount; ++i) EXPECT_GT(entry.Mesh->Subsets[i].IndexCount, 0u);
        EXPECT_LE(entry.Mesh->TriangleCount, PIECE_TRIANGLE_BUDGET);
    }
}

TEST_F(MatchView, SilhouettesFromThePlayersCameraReadApart) {
    std::vector<std::vector<uint8_t>> alone(7);
    for (int slot = 1; slot <= 6; ++slot) {
        BeginPlayerView();
        DrawSlot(slot, 13, SquareX(4), 0.45f, SquareZ(3));
        alone[slot] = ViewMask();
        int top = VIEW_SIZE, bottom = -1;
        for (int i = 0; i < VIEW_SIZE * VIEW_SIZE; ++i)
            if (alone[slot][i]) {
                top = std::min(top, i / VIEW_SIZE);
                bottom = std::max(bottom, i / VIEW_SIZE);
            }
        EXPECT_GE(bottom - top, 25) << MESH_CASES[slot].Model;
    }
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < alone[a].size(); ++i) {
                both += alone[a][i] & alone[b][i];
                either += alone[a][i] | alone[b][i];
            }
            EXPECT_LT(static_cast<double>(both) / either, 0.9) << MESH_CASES[a].Model << " and " << MESH_CASES[b].Model;
        }
}

// The start position with the cursor over square 22, as the first match frame shows it; the
// picture is left next to the test (match_start_view.png) for a look.
TEST_F(MatchView, StartPositionAndCursorStayInsideTheView) {
    static const int BACK_ROW[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    auto drawPieces = [&](bool white) {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                int code = r == 1 ? BACK_ROW[c - 1] : r == 2 ? 1 : r == 7 ? -1 : r == 8 ? -BACK_ROW[c - 1] : 0;
                if (code != 0) DrawSlot(std::abs(code), white ? 13 : code > 0 ? 11 : 12, SquareX(c), 0.45f, SquareZ(r));
            }
        DrawSlot(0, white ? 13 : 14, SquareX(2), 1.2f, SquareZ(2));
    };
    BeginPlayerView();
    drawPieces(true);
    EXPECT_FALSE(TouchesEdge(ViewMask()));

    BeginPlayerView();
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            Matrix at;
            MatrixTranslation(&at, SquareX(c), 0.0f, SquareZ(r));
            DeviceSetTransform(TRANSFORM_WORLD, &at);
            DeviceSetTexture(0, GetTexture((r + c) % 2 ? 9 : 10));
            DrawUnitSquare(SQUARE_FILLED);
        }
    drawPieces(false);
    DeviceEndScene();
    EXPECT_TRUE(WriteFramePng("match_start_view.png"));
}

// The promotion choice: knight, bishop, rook and queen turning at height 4 between the camera
// and the board must all be seen whole (promotion_view.png).
TEST_F(MatchView, PromotionChoiceFitsTheView) {
    for (bool white : {true, false}) {
        BeginPlayerView();
        for (int k = 2; k <= 5; ++k) {
            float lift = k == 3 ? 0.2f : 0.0f;
            DrawSlot(k, white ? 13 : 11, 1.4f * static_cast<float>(k - 2) - 2.0f, 4.0f + lift, -2.5f, 0.6f * static_cast<float>(k));
        }
        if (white) {
            EXPECT_FALSE(TouchesEdge(ViewMask()));
        } else {
            DeviceEndScene();
            EXPECT_TRUE(WriteFramePng("promotion_view.png"));
        }
    }
}

// ---------------------------------------------------------------- sounds

struct Wave {
    uint16_t Channels = 0, Bits = 0, Format = 0;
    uint32_t Rate = 0;
    std::vector<int16_t> Samples;  // interleaved
    bool Read = false;
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

Wave ReadWave(const std::string& path) {
    Wave wave;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return wave;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return wave;
        if (id == "fmt ") {
            wave.Format = static_cast<uint16_t>(Le(b, at + 8, 2));
            wave.Channels = static_cast<uint16_t>(Le(b, at + 10, 2));
            wave.Rate = Le(b, at + 12, 4);
            wave.Bits = static_cast<uint16_t>(Le(b, at + 22, 2));
        } else if (id == "data") {
            wave.Samples.resize(size / 2);
            for (size_t i = 0; i < wave.Samples.size(); ++i)
                wave.Samples[i] = static_cast<int16_t>(Le(b, at + 8 + 2 * i, 2));
            wave.Read = true;
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

struct SoundCase {
    const char* File;
    int Kind;
    int Slot;
    bool Loops;
    float MinSeconds, MaxSeconds;
};

const SoundCase SOUND_CASES[] = {
    {"se00.wav", SOUND_PLAIN, 0, false, 0.1f, 1.5f},  {"se01.wav", SOUND_PLAIN, 1, false, 0.1f, 1.5f},
    {"title.wav", SOUND_PLAIN, 2, true, 20.0f, 40.0f}, {"se02.wav", SOUND_PLAIN, 3, false, 0.03f, 0.6f},
    {"setting.wav", SOUND_PLAIN, 2, true, 20.0f, 40.0f}, {"se03.wav", SOUND_PLAIN, 3, false, 0.03f, 0.6f},
    {"move.wav", SOUND_3D, 3, true, 0.5f, 4.0f},      {"get.wav", SOUND_3D, 4, true, 0.5f, 4.0f},
    {"check.wav", SOUND_PLAIN, 5, false, 0.3f, 2.0f},
};

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RecordMessages();
        ASSERT_TRUE(StartSound(nullptr));
    }
    void TearDown() override {
        StopSound();
        StopRecordingMessages();
    }
};

TEST_F(SoundFiles, LoadIntoTheirSlotsInTheFormatTheGameNeeds) {
    for (const SoundCase& c : SOUND_CASES) {
        SCOPED_TRACE(c.File);
        std::string path = DATA + "/Sound/" + c.File;
        ASSERT_TRUE(LoadSound(c.Kind, path.c_str(), c.Slot));
        ALint channels = 0;
        alGetBufferi(GetSoundBuffer(c.Slot), AL_CHANNELS, &channels);
        // OpenAL places only mono sounds in 3D.
        if (c.Kind == SOUND_3D) {
            EXPECT_EQ(channels, 1);
        }
        Wave wave = ReadWave(path);
        ASSERT_TRUE(wave.Read);
        EXPECT_EQ(wave.Format, 1);
        EXPECT_EQ(wave.Bits, 16);
        EXPECT_TRUE(wave.Rate == 44100 || wave.Rate == 22050);
        EXPECT_EQ(static_cast<ALint>(wave.Channels), channels);
        float seconds = static_cast<float>(wave.Samples.size()) / wave.Channels / wave.Rate;
        EXPECT_GE(seconds, c.MinSeconds);
        EXPECT_LE(seconds, c.MaxSeconds);
    }
}

TEST(SoundLevels, AudibleAndNeverClipped) {
    for (const SoundCase& c : SOUND_CASES) {
        SCOPED_TRACE(c.File);
        Wave wave = ReadWave(DATA + "/Sound/" + c.File);
        ASSERT_TRUE(wave.Read);
        int peak = 0;
        for (int16_t s : wave.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 6000);
    }
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double Rms(const Wave& w, int channel, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) {
        double s = w.Samples[i * w.Channels + channel];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Looping joins the last sample to the first: the step there, and its change of slope, must be
// no larger than the steps inside the sound, and the level on both sides must match.
TEST(SoundLoops, EndJoinsTheStartWithoutAClick) {
    for (const SoundCase& c : SOUND_CASES) {
        if (!c.Loops) continue;
        SCOPED_TRACE(c.File);
        Wave w = ReadWave(DATA + "/Sound/" + c.File);
        ASSERT_TRUE(w.Read);
        size_t frames = w.Samples.size() / w.Channels;
        for (int ch = 0; ch < w.Channels; ++ch) {
            auto at = [&](size_t i) { return static_cast<double>(w.Samples[(i % frames) * w.Channels + ch]); };
            std::vector<double> steps, bends;
            for (size_t i = 1; i + 1 < frames; ++i) {
                steps.push_back(std::fabs(at(i + 1) - at(i)));
                bends.push_back(std::fabs(at(i + 1) - 2.0 * at(i) + at(i - 1)));
            }
            double seamStep = std::fabs(at(0) - at(frames - 1));
            double seamBend = std::max(std::fabs(at(0) - 2.0 * at(frames - 1) + at(frames - 2)),
                                       std::fabs(at(1) - 2.0 * at(0) + at(frames - 1)));
            EXPECT_LE(seamStep, Percentile(steps, 0.99) + 1.0);
            EXPECT_LE(seamBend, Percentile(bends, 0.99) + 1.0);
            size_t window = w.Rate / 10;
            double before = Rms(w, ch, frames - window, window), after = Rms(w, ch, 0, window);
            EXPECT_LT(std::fabs(std::log2((before + 1.0) / (after + 1.0))), 1.0);  // within 6 dB
        }
    }
}

}  // namespace
