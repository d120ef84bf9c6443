/*
 * Draws into a picture off screen and gives it back as a bitmap or on the window. Drawing goes to
 * the multisampled buffers where there are some, else straight into the colour texture. Read and
 * CopyToWindow both start with BindForReading, which first resolves the samples into that texture.
 */
#include "engine/render/framebuffer.h"

#include <GLES3/gl3.h>

namespace engine {

// Keeps the count asked for, not the one used, so that OffScreen in graphics.cpp does not remake
// the buffer for each picture on a device that offers fewer.
Framebuffer::Framebuffer(Vector2Int size, int samples) : color(size), samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    const int used = samples > 1 ? std::min(samples, mostSamples) : 0;
    auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    // One may be made in the middle of a pass.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGenRenderbuffers(2, buffers);
    glGenFramebuffers(1, &plain);
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name, 0);
    constexpr GLfloat kClear[4] = {};
    // A scissor left on from a pass would limit the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, kClear);
    // Depth goes to whichever framebuffer is bound last, the one that is drawn into.
    if (used > 0) {
        glGenFramebuffers(1, &multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Flattened figures need all 24 bits.
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &plain);
    glDeleteFramebuffers(1, &multisampled);
    glDeleteRenderbuffers(2, buffers);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled : plain);
}

void Framebuffer::BindForReading() const {
    // The scissor test would cut blits too.
    glDisable(GL_SCISSOR_TEST);
    if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
        glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain);
}

Bitmap Framebuffer::Read() const {
    BindForReading();
    Bitmap bitmap(Size());
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Color32& pixel : bitmap.pixels) {
        // Undoes the premultiplication: 64 at alpha 128 becomes 127. Alpha 0 would divide by zero,
        // and a channel above its alpha is held at 255.
        if (pixel.a > 0 && pixel.a < 255) {
            auto restored = [&](uint8_t channel) {
                return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a));
            };
            pixel = {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
        }
    }
    return bitmap;
}

void Framebuffer::CopyToWindow(Vector2Int windowSize) const {
    BindForReading();
    // Must follow BindForReading, which may leave `plain` bound for drawing.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      windowSize == Size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine
