// A transparent Cairo surface on which text and SVG art are painted before they become a texture.
#pragma once

struct _cairo;

namespace vantrel {

class Image;

class VectorCanvas {
public:
    static constexpr int MAX_SIDE = 4096;  ///< Pixels.

    /// The sides are clamped to 1..`MAX_SIDE`.
    VectorCanvas(int width, int height);
    ~VectorCanvas();
    VectorCanvas(const VectorCanvas&) = delete;
    VectorCanvas& operator=(const VectorCanvas&) = delete;

    _cairo* context() const { return _context; }
    /// What has been painted, premultiplied.
    Image ToImage() const;

private:
    _cairo* _context;
};

}  // namespace vantrel
