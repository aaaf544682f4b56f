// The shader programs: one for each combination of vertex kind, texture and texture stage 0's
// colour and alpha settings that a draw uses, built on first use and kept, so that no
// fragment runs a branch it does not need.
#include <cstdio>

#include "platform/graphics/internal.h"

// After the version line and SCREEN (1 for pre-transformed vertices).
static const char* const kVertexShader = R"(
layout(location = 0) in vec4 Position;
layout(location = 1) in vec4 Color;
layout(location = 2) in vec2 TexCoord;
uniform mat4 Transform;
uniform vec2 TargetSize;
out vec4 VertexColor;
out vec2 VertexTexCoord;
void main() {
#if SCREEN
    // Back-buffer pixels, y down; depth as given; w from the reciprocal.
    float w = Position.w > 0.0 ? 1.0 / Position.w : 1.0;
    vec2 ndc = vec2(Position.x / TargetSize.x * 2.0 - 1.0, 1.0 - Position.y / TargetSize.y * 2.0);
    gl_Position = vec4(ndc * w, (Position.z * 2.0 - 1.0) * w, w);
#else
    vec4 clip = Transform * vec4(Position.xyz, 1.0);
    clip.z = 2.0 * clip.z - clip.w;  // depth 0..w to GL's -w..w
    gl_Position = clip;
#endif
    VertexColor = Color;
    VertexTexCoord = TexCoord;
}
)";

// After the version line, the stage numbers and the key's settings as constants; the compiler
// folds the stage away to the one expression the key selects.
static const char* const kFragmentShader = R"(
in vec4 VertexColor;
in vec2 VertexTexCoord;
uniform sampler2D Picture;
out vec4 FragColor;
#if WHITE_COLOR
#define VERTEX_COLOR vec4(1.0)
#else
#define VERTEX_COLOR VertexColor
#endif
vec4 Argument(int which, vec4 texel) { return which == TEXARG_TEXTURE ? texel : VERTEX_COLOR; }
vec4 Combine(ivec3 stage, vec4 texel) {
    vec4 first = Argument(stage.y, texel), second = Argument(stage.z, texel);
    if (stage.x == TEXOP_SELECTARG1) return first;
    if (stage.x == TEXOP_SELECTARG2) return second;
    if (stage.x == TEXOP_MODULATE) return first * second;
    return VERTEX_COLOR;
}
void main() {
    vec4 result = VERTEX_COLOR;
#if HAS_TEXTURE
    vec4 texel = texture(Picture, VertexTexCoord);
    result = vec4(Combine(COLOR_STAGE, texel).rgb, Combine(ALPHA_STAGE, texel).a);
#endif
#if ALPHA_TEST
    if (result.a <= 0.0) discard;
#endif
    FragColor = result;
}
)";

// Slots are not reused one by one: once all 32 are taken, a new key gets no program until
// StopShaderPrograms empties the table.
constexpr int32_t SHADER_PROGRAM_SLOTS = 32;  // the game meets about ten keys

// Used means the key has been tried, not that it works: Used with a zero Program.Program records a
// failed build.
struct ProgramSlot {
    bool Used;
    ShaderKey Key;
    ShaderProgram Program;
};

static ProgramSlot ProgramSlots[SHADER_PROGRAM_SLOTS] = {};

// Every setting that changes the shader text must be compared here, or two different keys would
// share one program.
static bool SameKey(const ShaderKey& a, const ShaderKey& b) {
    return a.Screen == b.Screen && a.Texture == b.Texture && a.AlphaTest == b.AlphaTest &&
           a.WhiteColor == b.WhiteColor &&
           a.ColorOp == b.ColorOp && a.ColorArg1 == b.ColorArg1 && a.ColorArg2 == b.ColorArg2 &&
           a.AlphaOp == b.AlphaOp && a.AlphaArg1 == b.AlphaArg1 && a.AlphaArg2 == b.AlphaArg2;
}

// Joins the source strings in order and compiles them as one text. Returns 0 after printing the
// log on failure; otherwise the caller owns the shader.
static GLuint CompileShader(GLenum kind, const char* const* sources, GLsizei count) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, count, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "graphics: shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The fragment shader reads the stage operations and arguments by graphics.h's numbers.
static void FragmentSettings(const ShaderKey& key, char* text, size_t size) {
    // Each stage becomes ivec3(operation, first argument, second argument), which Combine reads as
    // stage.x, stage.y and stage.z.
    std::snprintf(text, size,
                  "#define TEXOP_DISABLE %u\n#define TEXOP_SELECTARG1 %u\n"
                  "#define TEXOP_SELECTARG2 %u\n#define TEXOP_MODULATE %u\n"
                  "#define TEXARG_TEXTURE %u\n#define HAS_TEXTURE %d\n#define ALPHA_TEST %d\n"
                  "#define WHITE_COLOR %d\n"
                  "#define COLOR_STAGE ivec3(%u, %u, %u)\n#define ALPHA_STAGE ivec3(%u, %u, %u)\n",
                  TEXOP_DISABLE, TEXOP_SELECTARG1, TEXOP_SELECTARG2, TEXOP_MODULATE, TEXARG_TEXTURE,
                  key.Texture ? 1 : 0, key.AlphaTest ? 1 : 0, key.WhiteColor ? 1 : 0, key.ColorOp, key.ColorArg1,
                  key.ColorArg2, key.AlphaOp, key.AlphaArg1, key.AlphaArg2);
}

// Takes over both shaders, either of which may be 0, and deletes them whatever the outcome.
// Returns 0 unless the link succeeds.
static GLuint LinkProgram(GLuint vertex, GLuint fragment) {
    GLuint program = vertex && fragment ? glCreateProgram() : 0;
    if (program) {
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
    }
    // GL ignores a delete of 0, and an attached shader lives on until its program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    if (program) glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked && program) glDeleteProgram(program);
    return linked ? program : 0;
}

// On failure the result stays zeroed, which is how FindShaderProgram recognises a key that cannot
// be built.
static bool BuildShaderProgram(const ShaderKey& key, ShaderProgram* shader) {
    *shader = {};
    // The settings text fits in 512 bytes even if every number in it has ten digits.
    char screen[32], settings[512];
    std::snprintf(screen, sizeof screen, "#define SCREEN %d\n", key.Screen ? 1 : 0);
    FragmentSettings(key, settings, sizeof settings);
    // GLSL wants the version line first, and the defines must come before the body whose #if lines
    // test them.
    const char* const vertexSources[] = {"#version 330 core\n", screen, kVertexShader};
    const char* const fragmentSources[] = {"#version 330 core\n", settings, kFragmentShader};
    // Both shaders are compiled even if one fails, so each can print its log; LinkProgram then
    // deletes whichever succeeded.
    GLuint p = LinkProgram(CompileShader(GL_VERTEX_SHADER, vertexSources, 3),
                           CompileShader(GL_FRAGMENT_SHADER, fragmentSources, 3));
    if (!p) return false;
    shader->Program = p;
    // This is -1 for a SCREEN program, whose vertex shader does not use Transform.
    shader->Transform = glGetUniformLocation(p, "Transform");
    // glUniform calls act on the program in use, so it must be bound first. The values stay with
    // the program, so TargetSize keeps the back-buffer size of the moment of building. A uniform
    // the key leaves out has location -1, which GL ignores.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "Picture"), 0);
    glUniform2f(glGetUniformLocation(p, "TargetSize"), float(BackBufferWidth()), float(BackBufferHeight()));
    return true;
}

// Returns the kept program for the key, building it on first use, or null if the build failed or
// the table is full. The pointer leads into the table and holds until StopShaderPrograms. A
// successful build leaves the new program in use, while a hit binds nothing, so callers cannot
// rely on either.
const ShaderProgram* FindShaderProgram(const ShaderKey& key) {
    ProgramSlot* free = nullptr;
    for (ProgramSlot& slot : ProgramSlots) {
        if (slot.Used && SameKey(slot.Key, key)) return slot.Program.Program ? &slot.Program : nullptr;
        // The first free slot is only noted, since the search must finish before the key is known
        // to be new.
        if (!slot.Used && !free) free = &slot;
    }
    if (!free) return nullptr;
    // A key whose program fails keeps its empty slot, so it is not compiled again every draw.
    free->Used = true;
    free->Key = key;
    BuildShaderProgram(key, &free->Program);
    return free->Program.Program ? &free->Program : nullptr;
}

// Needs the GL context still current. Clearing the slots also forgets failed keys, so they are
// compiled again when next asked for.
void StopShaderPrograms() {
    // A program in use would only be marked for deletion, so it is unbound first.
    glUseProgram(0);
    for (ProgramSlot& slot : ProgramSlots) {
        if (slot.Program.Program) glDeleteProgram(slot.Program.Program);
        slot = {};
    }
}
