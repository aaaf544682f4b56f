// Drawing done once while a scene loads, so that the driver compiles the shader variants of
// its frames then and not in the middle of play.
#include "platform/graphics/internal.h"

struct ScratchTarget {
    GLuint Framebuffer, Color, Depth;
};

static GLuint MakeRenderbuffer(GLenum format) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorage(GL_RENDERBUFFER, format, BackBufferWidth(), BackBufferHeight());
    return name;
}

// Of the back buffer's size and formats: the driver's variants depend on the formats.
static bool MakeScratchTarget(ScratchTarget* target) {
    target->Color = MakeRenderbuffer(BACK_BUFFER_COLOR_FORMAT);
    target->Depth = MakeRenderbuffer(BACK_BUFFER_DEPTH_FORMAT);
    glGenFramebuffers(1, &target->Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->Color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->Depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

static void DeleteScratchTarget(ScratchTarget* target) {
    BindBackBuffer();
    glDeleteFramebuffers(1, &target->Framebuffer);
    glDeleteRenderbuffers(1, &target->Color);
    glDeleteRenderbuffers(1, &target->Depth);
    *target = {};
}

void DeviceWarmUp(void (*draw)()) {
    if (!GraphicsRunning() || !draw) return;
    ScratchTarget target = {};
    if (MakeScratchTarget(&target)) {
        const DeviceState saved = *GetDeviceState();
        ForgetAppliedState();
        draw();
        // Also the scaling copy of the presentation, into the window's back buffer, which the
        // next presentation covers again before it is shown.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, BackBufferWidth(), BackBufferHeight(), 0, 0, BackBufferWidth(),
                          BackBufferHeight(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glFinish();
        *GetDeviceState() = saved;
    }
    DeleteScratchTarget(&target);
    ForgetAppliedState();
}
