// The one shader pair: pre-transformed or world-space vertices, and texture stage 0's
// colour and alpha operations.
#include <cstdio>

#include "platform/graphics/internal.h"

// Builds the GL program the pipeline draws with, from two GLSL texts. The vertex stage takes one
// of two paths by Screen: pixel positions are mapped to clip space by TargetSize, so that on a 640
// wide target x = 160 becomes -0.5, or world positions go through Transform and have their depth
// range widened. The fragment stage then mixes texture and vertex colour as the stage uniforms
// say. BuildShaderProgram compiles both, links them, looks up the uniforms the pipeline sets and
// leaves the program in use.
static const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 Position;
layout(location = 1) in vec4 Color;
layout(location = 2) in vec2 TexCoord;
uniform mat4 Transform;
uniform int Screen;
uniform vec2 TargetSize;
out vec4 VertexColor;
out vec2 VertexTexCoord;
void main() {
    if (Screen == 1) {
        // Back-buffer pixels, y down; depth as given; w from the reciprocal.
        float w = Position.w > 0.0 ? 1.0 / Position.w : 1.0;
        vec2 ndc = vec2(Position.x / TargetSize.x * 2.0 - 1.0, 1.0 - Position.y / TargetSize.y * 2.0);
        gl_Position = vec4(ndc * w, (Position.z * 2.0 - 1.0) * w, w);
    } else {
        vec4 clip = Transform * vec4(Position.xyz, 1.0);
        clip.z = 2.0 * clip.z - clip.w;  // depth 0..w to GL's -w..w
        gl_Position = clip;
    }
    VertexColor = Color;
    VertexTexCoord = TexCoord;
}
)";

// After the version line and the stage numbers that StageNumbers defines.
static const char* const kFragmentShader = R"(
in vec4 VertexColor;
in vec2 VertexTexCoord;
uniform sampler2D Picture;
uniform int HasTexture;
uniform ivec3 ColorStage;  // operation, argument 1, argument 2
uniform ivec3 AlphaStage;
uniform int AlphaTest;
out vec4 FragColor;
vec4 Argument(int which, vec4 texel) { return which == TEXARG_TEXTURE ? texel : VertexColor; }
vec4 Combine(ivec3 stage, vec4 texel) {
    vec4 first = Argument(stage.y, texel), second = Argument(stage.z, texel);
    if (stage.x == TEXOP_SELECTARG1) return first;
    if (stage.x == TEXOP_SELECTARG2) return second;
    if (stage.x == TEXOP_MODULATE) return first * second;
    return VertexColor;
}
void main() {
    vec4 result = VertexColor;
    if (HasTexture == 1 && ColorStage.x != TEXOP_DISABLE) {
        vec4 texel = texture(Picture, VertexTexCoord);
        result = vec4(Combine(ColorStage, texel).rgb, Combine(AlphaStage, texel).a);
    }
    if (AlphaTest == 1 && result.a <= 0.0) discard;
    FragColor = result;
}
)";

// The fragment shader reads the stage operations and arguments by graphics.h's numbers.
static void StageNumbers(char* text, size_t size) {
    std::snprintf(text, size,
                  "#define TEXOP_DISABLE %u\n#define TEXOP_SELECTARG1 %u\n"
                  "#define TEXOP_SELECTARG2 %u\n#define TEXOP_MODULATE %u\n"
                  "#define TEXARG_TEXTURE %u\n",
                  TEXOP_DISABLE, TEXOP_SELECTARG1, TEXOP_SELECTARG2, TEXOP_MODULATE, TEXARG_TEXTURE);
}

// Prints the log and returns 0 on failure, with nothing left to delete; on success the caller owns
// the shader.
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

// Returns true with a linked program and its uniform locations, or false with the whole record
// zeroed, so a caller has nothing to clean up.
bool BuildShaderProgram(ShaderProgram* shader) {
    *shader = {};
    char numbers[256];
    StageNumbers(numbers, sizeof numbers);
    // GLSL wants the version line ahead of other directives, so the generated defines go between
    // it and the body instead of in front of both.
    const char* const fragmentSources[] = {"#version 330 core\n", numbers, kFragmentShader};
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, &kVertexShader, 1);
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentSources, 3);
    if (vertex && fragment) {
        shader->Program = glCreateProgram();
        glAttachShader(shader->Program, vertex);
        glAttachShader(shader->Program, fragment);
        glLinkProgram(shader->Program);
    }
    // GL keeps an attached shader until its program goes, and ignores the 0 of a failed compile.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    // Stays 0 when a stage failed to compile, so one test covers both compile and link errors.
    GLint linked = 0;
    if (shader->Program) glGetProgramiv(shader->Program, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (shader->Program) glDeleteProgram(shader->Program);
        *shader = {};
        return false;
    }
    GLuint p = shader->Program;
    shader->Transform = glGetUniformLocation(p, "Transform");
    shader->Screen = glGetUniformLocation(p, "Screen");
    shader->TargetSize = glGetUniformLocation(p, "TargetSize");
    shader->HasTexture = glGetUniformLocation(p, "HasTexture");
    shader->ColorStage = glGetUniformLocation(p, "ColorStage");
    shader->AlphaStage = glGetUniformLocation(p, "AlphaStage");
    shader->AlphaTest = glGetUniformLocation(p, "AlphaTest");
    // The glUniform1i below writes to the program in use, and StartPipeline relies on this call
    // too when it sends TargetSize.
    glUseProgram(p);
    // Unit 0 is where ApplyTexture binds the sampler.
    glUniform1i(glGetUniformLocation(p, "Picture"), 0);
    return true;
}
