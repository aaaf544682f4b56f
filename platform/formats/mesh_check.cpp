// The check of a text .x file before Assimp sees it. Assimp's parser sizes its arrays by
// whatever a count declares before reading the items, throws past its own clean-up on a
// malformed file (leaking what it built), and its conversion trusts the indices it read.
// So the file is walked here first, token by token the way that parser walks it, and
// refused wherever the parser would throw, an index would fall outside its list, or a
// count claims more items than the bytes left can hold.
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/formats/mesh_file.h"

constexpr size_t X_HEADER_SIZE = 16;
constexpr size_t X_TOKEN_MAX = 1000;              // Assimp copies names into 1024-byte strings
constexpr int32_t X_FRAME_DEPTH_MAX = 64;         // Assimp and the loader recurse per frame
constexpr uint32_t X_SETS_MAX = 8;                // Assimp's texture-coordinate and colour sets
constexpr int32_t X_INT_DIGITS_MAX = 9;           // below Assimp's 32-bit wrap
constexpr int32_t X_FLOAT_DIGITS_MAX = 18;        // below its 64-bit digit reader's overflow
constexpr int32_t X_FLOAT_MAGNITUDE_MAX = 38;     // within a float's range
constexpr int32_t X_EXPONENT_DIGITS_MAX = 2;
// Assimp's conversion walks the faces and each bone's vertex table once per material, and
// the mesh list once per mesh; this bounds the steps of that work for the whole file
// (about half a second); an n-gon's triangulation costs about ten times n * n of its steps.
constexpr uint64_t X_WORK_MAX = uint64_t(1) << 28;
constexpr uint64_t X_POLYGON_WORK_FACTOR = 10;

struct XScan {
    const char* At;
    const char* End;
    uint32_t Meshes;    // meshes made by the conversion so far
    uint32_t Frames;
    uint32_t Channels;  // animations, each looked up among the frames
    uint64_t Work;
};

// What a mesh's sub-objects declared, for the checks that span them.
struct XMesh {
    uint32_t Vertices = 0, Faces = 0, Materials = 0, Bones = 0, CoordSets = 0, ColorSets = 0;
    bool HasNormals = false, HasMaterialList = false;
    uint64_t PolygonWork = 0;
};

static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
static bool IsDelimiter(char c) { return c == ';' || c == ',' || c == '{' || c == '}'; }

static void SkipLine(XScan* s) {
    while (s->At < s->End) {
        char c = *s->At++;
        if (c == '\n' || c == '\r') return;
    }
}

// Blanks, and comments from "//" or "#" to the end of the line, where a token may start.
static void SkipBlanks(XScan* s) {
    for (;;) {
        while (s->At < s->End && IsBlank(*s->At)) ++s->At;
        if (s->At >= s->End) return;
        bool comment = *s->At == '#' || (*s->At == '/' && s->End - s->At > 1 && s->At[1] == '/');
        if (!comment) return;
        SkipLine(s);
    }
}

// A delimiter alone or a run up to a blank or a delimiter; empty at the end of the file.
static bool NextToken(XScan* s, std::string_view* token) {
    SkipBlanks(s);
    const char* start = s->At;
    if (s->At < s->End && IsDelimiter(*s->At)) ++s->At;
    else
        while (s->At < s->End && !IsBlank(*s->At) && !IsDelimiter(*s->At)) ++s->At;
    *token = std::string_view(start, size_t(s->At - start));
    return token->size() <= X_TOKEN_MAX;
}

static bool ExpectToken(XScan* s, std::string_view wanted) {
    std::string_view token;
    return NextToken(s, &token) && token == wanted;
}

static bool ExpectSeparator(XScan* s) {
    std::string_view token;
    return NextToken(s, &token) && (token == "," || token == ";");
}

// The optional ',' or ';' after a vector or a face.
static void SkipSeparator(XScan* s) {
    SkipBlanks(s);
    if (s->At < s->End && (*s->At == ',' || *s->At == ';')) ++s->At;
}

// "{" alone, or a name and "{".
static bool ReadHead(XScan* s) {
    std::string_view token;
    return NextToken(s, &token) && (token == "{" || ExpectToken(s, "{"));
}

static int32_t SkipDigits(XScan* s) {
    int32_t count = 0;
    for (; s->At < s->End && IsDigit(*s->At); ++s->At) ++count;
    return count;
}

// An optional '-', digits, then a separator token.
static bool ReadInt(XScan* s, int64_t* value) {
    SkipBlanks(s);
    bool negative = s->At < s->End && *s->At == '-';
    if (negative) ++s->At;
    const char* digits = s->At;
    int32_t count = SkipDigits(s);
    if (count == 0 || count > X_INT_DIGITS_MAX) return false;
    int64_t number = 0;
    for (const char* p = digits; p < s->At; ++p) number = number * 10 + (*p - '0');
    *value = negative ? -number : number;
    return ExpectSeparator(s);
}

static bool ReadInts(XScan* s, int32_t count) {
    int64_t ignored;
    for (int32_t i = 0; i < count; ++i)
        if (!ReadInt(s, &ignored)) return false;
    return true;
}

// A count whose items each take at least itemBytes of the bytes left.
static bool ReadCount(XScan* s, size_t itemBytes, uint32_t* count) {
    int64_t value;
    if (!ReadInt(s, &value) || value < 0) return false;
    if (uint64_t(value) * itemBytes > uint64_t(s->End - s->At)) return false;
    *count = uint32_t(value);
    return true;
}

static bool ReadIndex(XScan* s, uint32_t limit) {
    int64_t value;
    return ReadInt(s, &value) && value >= 0 && value < int64_t(limit);
}

// A finite number: sign, digits, a fraction after '.', an exponent. The forms Assimp reads
// its own way ("nan", "inf", ',' as the decimal point, "1.#IND00") are refused.
static bool ReadFloat(XScan* s) {
    SkipBlanks(s);
    if (s->At < s->End && (*s->At == '-' || *s->At == '+')) ++s->At;
    int32_t whole = SkipDigits(s);
    bool point = s->At < s->End && *s->At == '.';
    if (point) ++s->At;
    int32_t fraction = point ? SkipDigits(s) : 0;
    if ((whole == 0 && fraction == 0) || whole > X_FLOAT_DIGITS_MAX) return false;
    if (!point && s->End - s->At > 1 && *s->At == ',' && IsDigit(s->At[1])) return false;
    int32_t exponent = 0;
    if (s->At < s->End && (*s->At == 'e' || *s->At == 'E')) {
        ++s->At;
        bool negative = s->At < s->End && *s->At == '-';
        if (s->At < s->End && (*s->At == '-' || *s->At == '+')) ++s->At;
        const char* digits = s->At;
        int32_t count = SkipDigits(s);
        if (count == 0 || count > X_EXPONENT_DIGITS_MAX) return false;
        for (const char* p = digits; p < s->At; ++p) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    if (whole + exponent > X_FLOAT_MAGNITUDE_MAX) return false;
    if (s->At < s->End && *s->At == '#') return false;
    return ExpectSeparator(s);
}

static bool ReadFloats(XScan* s, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (!ReadFloat(s)) return false;
    return true;
}

static bool ReadVector(XScan* s, int32_t count) {
    if (!ReadFloats(s, count)) return false;
    SkipSeparator(s);
    return true;
}

// A quoted name directly followed by ';'.
static bool ReadString(XScan* s) {
    SkipBlanks(s);
    if (s->At >= s->End || *s->At != '"') return false;
    const char* start = ++s->At;
    while (s->At < s->End && *s->At != '"') ++s->At;
    if (size_t(s->At - start) > X_TOKEN_MAX || s->End - s->At < 2 || s->At[1] != ';') return false;
    s->At += 2;
    return true;
}

// An object Assimp passes over: tokens up to a "{", then up to the matching "}".
static bool SkipObject(XScan* s) {
    std::string_view token;
    do {
        if (!NextToken(s, &token) || token.empty()) return false;
    } while (token != "{");
    for (uint32_t open = 1; open > 0;) {
        if (!NextToken(s, &token) || token.empty()) return false;
        if (token == "{") ++open;
        if (token == "}") --open;
    }
    return true;
}

// Sub-objects up to the closing "}", each named by its first token.
template <typename ReadChild>
static bool ReadChildren(XScan* s, ReadChild readChild) {
    for (;;) {
        std::string_view name;
        if (!NextToken(s, &name) || name.empty()) return false;
        if (name == "}") return true;
        if (!readChild(name)) return false;
    }
}

static bool ReadTemplate(XScan* s) {
    std::string_view token;
    if (!ReadHead(s) || !NextToken(s, &token)) return false;  // the GUID
    do {
        if (!NextToken(s, &token) || token.empty()) return false;
    } while (token != "}");
    return true;
}

static bool ReadTransformMatrix(XScan* s) {
    return ReadHead(s) && ReadFloats(s, 16) && ExpectToken(s, ";") && ExpectToken(s, "}");
}

static bool ReadMaterial(XScan* s) {
    if (!ReadHead(s) || !ReadVector(s, 4) || !ReadFloats(s, 1) || !ReadVector(s, 3) ||
        !ReadVector(s, 3))
        return false;
    return ReadChildren(s, [s](std::string_view name) {
        bool fileName = name == "TextureFilename" || name == "TextureFileName" ||
                        name == "NormalmapFilename" || name == "NormalmapFileName";
        return fileName ? ReadHead(s) && ReadString(s) && ExpectToken(s, "}") : SkipObject(s);
    });
}

// Faces of at least one corner each, every corner an index below indexLimit.
static bool ReadFaces(XScan* s, uint32_t count, uint32_t indexLimit, uint64_t* polygonWork) {
    for (uint32_t f = 0; f < count; ++f) {
        uint32_t corners;
        if (!ReadCount(s, 2, &corners) || corners == 0) return false;
        for (uint32_t k = 0; k < corners; ++k)
            if (!ReadIndex(s, indexLimit)) return false;
        if (corners > 3) *polygonWork += X_POLYGON_WORK_FACTOR * corners * corners;
        SkipSeparator(s);
    }
    return true;
}

static bool ReadNormals(XScan* s, const XMesh& mesh) {
    uint32_t normals, faces;
    uint64_t ignored = 0;
    if (!ReadHead(s) || !ReadCount(s, 6, &normals)) return false;
    for (uint32_t n = 0; n < normals; ++n)
        if (!ReadVector(s, 3)) return false;
    return ReadCount(s, 2, &faces) && faces == mesh.Faces &&
           ReadFaces(s, faces, normals, &ignored) && ExpectToken(s, "}");
}

static bool ReadTextureCoords(XScan* s, const XMesh& mesh) {
    uint32_t count;
    if (!ReadHead(s) || !ReadCount(s, 4, &count) || count != mesh.Vertices) return false;
    for (uint32_t c = 0; c < count; ++c)
        if (!ReadVector(s, 2)) return false;
    return ExpectToken(s, "}");
}

static bool ReadVertexColors(XScan* s, const XMesh& mesh) {
    uint32_t count;
    if (!ReadHead(s) || !ReadCount(s, 10, &count) || count != mesh.Vertices) return false;
    for (uint32_t c = 0; c < count; ++c) {
        if (!ReadIndex(s, mesh.Vertices) || !ReadVector(s, 4)) return false;
        SkipSeparator(s);
    }
    return ExpectToken(s, "}");
}

// The material list holds exactly the materials it declares, inline or named by reference,
// and gives each face (or all faces at once) one of them.
static bool ReadMaterialList(XScan* s, XMesh* mesh) {
    uint32_t declared, indices;
    if (!ReadHead(s) || !ReadCount(s, 3, &declared) || !ReadCount(s, 2, &indices)) return false;
    if (indices != mesh->Faces && !(indices == 1 && mesh->Faces > 0)) return false;
    for (uint32_t i = 0; i < indices; ++i)
        if (!ReadIndex(s, declared)) return false;
    if (s->At < s->End && *s->At == ';') ++s->At;
    uint32_t found = 0;
    bool read = ReadChildren(s, [s, &found](std::string_view name) {
        if (name == ";") return true;
        std::string_view reference;
        if (name != "{" && name != "Material") return SkipObject(s);
        ++found;
        return name == "Material" ? ReadMaterial(s) : NextToken(s, &reference) && ExpectToken(s, "}");
    });
    mesh->Materials = found;
    return read && found == declared;
}

static bool ReadSkinWeights(XScan* s, const XMesh& mesh) {
    uint32_t count;
    if (!ReadHead(s) || !ReadString(s) || !ReadCount(s, 4, &count)) return false;
    for (uint32_t w = 0; w < count; ++w)
        if (!ReadIndex(s, mesh.Vertices)) return false;
    return ReadFloats(s, int32_t(count)) && ReadFloats(s, 16) && ExpectToken(s, ";") &&
           ExpectToken(s, "}");
}

static bool ReadMeshChild(XScan* s, std::string_view name, XMesh* mesh) {
    if (name == "MeshNormals") return !std::exchange(mesh->HasNormals, true) && ReadNormals(s, *mesh);
    if (name == "MeshTextureCoords") return ++mesh->CoordSets <= X_SETS_MAX && ReadTextureCoords(s, *mesh);
    if (name == "MeshVertexColors") return ++mesh->ColorSets <= X_SETS_MAX && ReadVertexColors(s, *mesh);
    if (name == "MeshMaterialList")
        return !std::exchange(mesh->HasMaterialList, true) && ReadMaterialList(s, mesh);
    if (name == "XSkinMeshHeader") return ReadHead(s) && ReadInts(s, 3) && ExpectToken(s, "}");
    if (name != "SkinWeights") return SkipObject(s);  // VertexDuplicationIndices and the rest
    ++mesh->Bones;
    return ReadSkinWeights(s, *mesh);
}

static bool ReadMesh(XScan* s) {
    XMesh mesh;
    if (!ReadHead(s) || !ReadCount(s, 6, &mesh.Vertices)) return false;
    for (uint32_t v = 0; v < mesh.Vertices; ++v)
        if (!ReadVector(s, 3)) return false;
    if (!ReadCount(s, 2, &mesh.Faces) ||
        !ReadFaces(s, mesh.Faces, mesh.Vertices, &mesh.PolygonWork) ||
        !ReadChildren(s, [s, &mesh](std::string_view name) { return ReadMeshChild(s, name, &mesh); }))
        return false;
    uint64_t materials = mesh.Materials > 0 ? mesh.Materials : 1;
    s->Work += s->Meshes + materials * (mesh.Faces + uint64_t(mesh.Bones) * mesh.Vertices) +
               mesh.PolygonWork;
    s->Meshes += uint32_t(materials);
    return s->Work <= X_WORK_MAX;
}

static bool ReadFrame(XScan* s, int32_t depth) {
    if (depth > X_FRAME_DEPTH_MAX || !ReadHead(s)) return false;
    ++s->Frames;
    return ReadChildren(s, [s, depth](std::string_view name) {
        if (name == "Frame") return ReadFrame(s, depth + 1);
        if (name == "FrameTransformMatrix") return ReadTransformMatrix(s);
        if (name == "Mesh") return ReadMesh(s);
        return SkipObject(s);
    });
}

static bool ReadAnimationKey(XScan* s) {
    static const int64_t kValueCounts[] = {4, 3, 3, 16, 16};  // by key type
    int64_t type;
    uint32_t keys;
    if (!ReadHead(s) || !ReadInt(s, &type) || type < 0 || type > 4 || !ReadCount(s, 8, &keys))
        return false;
    for (uint32_t k = 0; k < keys; ++k) {
        int64_t time, values;
        if (!ReadInt(s, &time) || !ReadInt(s, &values) || values != kValueCounts[type]) return false;
        bool vector = type == 1 || type == 2;
        bool read = vector ? ReadVector(s, 3) : ReadFloats(s, int32_t(values)) && ExpectToken(s, ";");
        if (!read || !ExpectSeparator(s)) return false;
    }
    return ExpectToken(s, "}");
}

static bool ReadAnimation(XScan* s) {
    if (!ReadHead(s)) return false;
    ++s->Channels;
    return ReadChildren(s, [s](std::string_view name) {
        std::string_view frame;
        if (name == "AnimationKey") return ReadAnimationKey(s);
        if (name == "{") return NextToken(s, &frame) && ExpectToken(s, "}");
        return SkipObject(s);
    });
}

static bool ReadAnimationSet(XScan* s) {
    return ReadHead(s) && ReadChildren(s, [s](std::string_view name) {
        return name == "Animation" ? ReadAnimation(s) : SkipObject(s);
    });
}

static bool ReadTopObject(XScan* s, std::string_view name) {
    int64_t ignored;
    if (name == "template") return ReadTemplate(s);
    if (name == "Frame") return ReadFrame(s, 1);
    if (name == "Mesh") return ReadMesh(s);
    if (name == "AnimTicksPerSecond") return ReadHead(s) && ReadInt(s, &ignored) && ExpectToken(s, "}");
    if (name == "AnimationSet") return ReadAnimationSet(s);
    if (name == "Material") return ReadMaterial(s);
    if (name == "}") return true;  // a stray brace is passed over
    return SkipObject(s);
}

// "xof ", a four-digit version, the text form and 32- or 64-bit floats; the rest of the
// line is not read.
static bool ReadHeader(XScan* s) {
    const char* h = s->At;
    bool version = IsDigit(h[4]) && IsDigit(h[5]) && IsDigit(h[6]) && IsDigit(h[7]);
    bool floats = std::memcmp(h + 12, "0032", 4) == 0 || std::memcmp(h + 12, "0064", 4) == 0;
    if (std::memcmp(h, "xof ", 4) != 0 || !version || std::memcmp(h + 8, "txt ", 4) != 0 || !floats)
        return false;
    s->At += X_HEADER_SIZE;
    SkipLine(s);
    return true;
}

bool CheckMeshText(const uint8_t* bytes, size_t size) {
    if (!bytes || size < X_HEADER_SIZE || size > size_t(MESH_FILE_MAX_BYTES)) return false;
    // Control characters have no place in the text form (Assimp reads a zero byte as an end).
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] < 0x20 && !IsBlank(char(bytes[i]))) return false;
    const char* text = reinterpret_cast<const char*>(bytes);
    XScan s = {text, text + size, 0, 0, 0, 0};
    if (!ReadHeader(&s)) return false;
    uint32_t topFrames = 0, topMeshes = 0;
    for (;;) {
        std::string_view name;
        if (!NextToken(&s, &name)) return false;
        if (name.empty()) break;
        topFrames += name == "Frame";
        topMeshes += name == "Mesh";
        if (!ReadTopObject(&s, name)) return false;
    }
    // A lone top-level frame becomes the root, and Assimp then gives the root a second mesh
    // list for the meshes outside it, leaking the first (and losing its meshes).
    if (topFrames == 1 && topMeshes > 0) return false;
    s.Work += uint64_t(s.Channels) * s.Frames;
    return topFrames + topMeshes > 0 && s.Work <= X_WORK_MAX;
}
