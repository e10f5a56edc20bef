// Somewhere to draw other than the display. It takes its memory when it is first given a size.
#pragma once

#include "engine/graphics/Image.h"

namespace vantrel {

/// The part of a framebuffer that a picture fills, from the bottom left corner. Framebuffer 0 is the display.
struct Canvas {
    unsigned framebuffer = 0;
    PixelRect area;
    bool multisampled = false;

    /// Directs drawing to the whole area.
    void Bind() const;
    /// Copies the colours to a canvas of the same size that is not multisampled.
    void CopyTo(const Canvas& target) const;
    Image ReadPixels() const;
};

class RenderTarget {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled };

    explicit RenderTarget(Kind kind) : _kind(kind) {}
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    /// The content is lost when the size changes.
    RenderTarget& Resize(int width, int height);
    /// Gives the memory back until the next `Resize`.
    void Release();

    const Canvas& canvas() const { return _canvas; }
    int width() const { return _canvas.area.width; }
    int height() const { return _canvas.area.height; }
    /// Lets shaders read the colours. Not for a multisampled target.
    void BindTexture(int unit) const;

private:
    void AttachTexture();
    unsigned AttachBuffer(unsigned attachment, unsigned format) const;

    Kind _kind;
    Canvas _canvas;
    unsigned _texture = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthBuffer = 0;
};

}  // namespace vantrel
