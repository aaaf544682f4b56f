// GL entry points that do nothing, swapped in for epoxy's so that a frame costs only the
// layer's own work: state bookkeeping, matrices and the copying of vertices.
#include <epoxy/gl.h>

#include "tools/bench/bench.h"

template <typename Pointer>
struct NoOp;

template <typename Result, typename... Arguments>
struct NoOp<Result (*)(Arguments...)> {
    static Result Call(Arguments...) { return Result(); }
};

static unsigned char MappedScratch[1 << 20];

static void* MapIntoScratch(GLenum, GLintptr, GLsizeiptr, GLbitfield) { return MappedScratch; }

// Every entry point the layer calls while drawing a frame.
#define BENCH_GL_FUNCTIONS(X)                                                                      \
    X(glEnable) X(glDisable) X(glBlendFunc) X(glDepthMask) X(glCullFace) X(glPolygonMode)           \
    X(glViewport) X(glDepthRange) X(glBindTexture) X(glBindSampler) X(glUniform1i) X(glUniform3i)   \
    X(glVertexAttrib4fv) X(glUniformMatrix4fv) X(glBindVertexArray) X(glBindBuffer)                 \
    X(glUnmapBuffer) X(glDrawArrays) X(glDrawElements) X(glVertexAttribPointer)                     \
    X(glEnableVertexAttribArray) X(glDisableVertexAttribArray) X(glClearColor) X(glClearDepth)      \
    X(glClear) X(glScissor) X(glBindFramebuffer) X(glBlitFramebuffer) X(glGetError)       \
    X(glUseProgram) X(glFlush)

#define BENCH_SAVED(name) static decltype(epoxy_##name) Saved_##name = nullptr;
BENCH_GL_FUNCTIONS(BENCH_SAVED)
static decltype(epoxy_glMapBufferRange) Saved_glMapBufferRange = nullptr;

void UseStubDriver(bool on) {
#define BENCH_SWAP(name)                                                                           \
    if (on) Saved_##name = epoxy_##name, epoxy_##name = NoOp<decltype(epoxy_##name)>::Call;         \
    else epoxy_##name = Saved_##name;
    BENCH_GL_FUNCTIONS(BENCH_SWAP)
    if (on) Saved_glMapBufferRange = epoxy_glMapBufferRange, epoxy_glMapBufferRange = MapIntoScratch;
    else epoxy_glMapBufferRange = Saved_glMapBufferRange;
}
