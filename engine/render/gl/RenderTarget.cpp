/*
 * Makes a framebuffer with a colour and a depth renderbuffer, and reads the colour back as a
 * bitmap. Drawing goes to it after Bind. Read first resolves a multisampled picture into a
 * temporary target with one sample, then reads that one.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace QZ::Vorlund::Engine {

RenderTarget::RenderTarget(Vector2Int size, int samples) : _size(size), _samples(samples) {
    glGenFramebuffers(1, &_frame);
    Bind();
    GLenum error = GL_NO_ERROR;
    bool unstored = false;
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 asks for plain storage. Read relies on this, as glReadPixels refuses a
        // multisampled framebuffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x,
                                         size.y);
        const GLenum refused = glGetError();
        // The first error is kept for the message; the framebuffer status alone decides whether
        // the constructor fails.
        if (!error) error = refused;
        // A driver that finds no memory for the storage may say nothing, and leave it empty.
        GLint width = 0;
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
        unstored = unstored || (!refused && width == 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return;

    GLint longest = 0, most = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A throwing constructor gets no destructor call, so the GL objects are freed here.
    Release();
    throw std::runtime_error(fmt::format(
        "Could not make a {}x{} picture to draw into, with {} samples: {} (framebuffer status "
        "{:#x}, GL error {:#x}; this GL allows {} a side and {} samples)",
        size.x, size.y, samples,
        error      ? "the GL refused its buffers"
        : unstored ? "its buffers found no memory"
                   : "it is not complete",
        status, error, longest, most));
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() const {
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(_size);
    if (_samples > 1) {
        const RenderTarget resolved(_size, 1);
        // Making the temporary target bound it for both reading and drawing. Only the reading side
        // is turned back to this picture, so the blit runs from here into the other.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        return resolved.Read();
    }
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    if (const GLenum error = glGetError()) {
        throw std::runtime_error(fmt::format("Drawing failed (GL error {:#x})", error));
    }
    // Colours were drawn multiplied by their alpha, and this divides it out again: 64 at alpha 128
    // becomes 64 * 255 / 128 = 127. Added light can exceed its alpha, so 200 at alpha 100 gives
    // 510 and is held to 255. Alpha 0 cannot be divided by, and 255 would change nothing.
    for (Pixel& pixel : bitmap.All()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
        }
    }
    return bitmap;
}

}  // namespace QZ::Vorlund::Engine
