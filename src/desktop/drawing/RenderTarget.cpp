/*
 * Manages framebuffers to draw into, and copies or reads back their pixels. `Resize` allocates the
 * attachments for the target's kind, and `Release` returns the target to its unsized state. A
 * multisampled target has no texture, so its colours reach a shader only after `CopyTo` has
 * resolved them into another canvas.
 */
#include "desktop/drawing/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace vantrel {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int SAMPLE_COUNT = 4;

}  // namespace

void Canvas::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.x, area.y, area.width, area.height);
}

void Canvas::CopyTo(const Canvas& target) const {
    const PixelRect& to = target.area;
    // Blitting from a multisampled framebuffer resolves its samples, and OpenGL ES 3 then demands
    // the same rectangle on both sides. The target stays bound for drawing afterwards, so call
    // `Bind` before drawing elsewhere.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Canvas::ReadPixels() const {
    Image image(area.width, area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // OpenGL returns the bottom row first; the flip puts the top row first.
    image.FlipVertically();
    return image;
}

RenderTarget& RenderTarget::Resize(int width, int height) {
    // Storage cannot have a side of zero, so a request for 0 by 600 makes a target of 1 by 600.
    const PixelRect area{0, 0, std::max(width, 1), std::max(height, 1)};
    if (area == _canvas.area) return *this;

    Release();
    // The area must be set before anything is attached, because `AttachTexture` and `AttachBuffer`
    // take their size from it. The new framebuffer stays bound when `Resize` returns after a
    // change of size.
    _canvas = {0, area, _kind == Kind::Multisampled};
    glGenFramebuffers(1, &_canvas.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _canvas.framebuffer);
    if (_kind == Kind::Multisampled) {
        _colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        AttachTexture();
    }
    if (_kind != Kind::Color) _depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    return *this;
}

void RenderTarget::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

// OpenGL ignores the name 0 in these calls, so a target that was never sized, or was already
// released, passes through without effect. Clearing the area makes the next `Resize` allocate
// again.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &_canvas.framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    _canvas = {};
    _texture = _colorBuffer = _depthBuffer = 0;
}

void RenderTarget::AttachTexture() {
    // `Resize` may be called while a texture is bound for drawing, so the active unit's binding is
    // put back at the end.
    GLint boundBefore = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width(), height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    glBindTexture(GL_TEXTURE_2D, boundBefore);
}

unsigned RenderTarget::AttachBuffer(unsigned attachment, unsigned format) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples means ordinary storage, so one call serves every kind. Colour and depth must
    // have equal sample counts, or the framebuffer is incomplete.
    const int samples = _kind == Kind::Multisampled ? SAMPLE_COUNT : 0;
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace vantrel
