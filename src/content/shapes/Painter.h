#pragma once

// Paints flat shapes with smooth edges into a texture.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {

class Texture;

class Painter {
public:
    Painter(int width, int height, const Color& ground);

    /// From now on, points within `drawing` land in `area`, which is in texture coordinates. Nothing is painted outside
    /// the area but for a small bleed.
    void MapOnto(const Rect& area, const Rect& drawing);

    /// Colours are opaque, whatever their alpha.
    void Fill(const std::vector<Vector2>& outline, const Color& color);
    /// Capitals and digits centred on `at`; `scale` gives a letter's height in units of x and of y.
    void Write(const std::string& text, const Vector2& at, const Vector2& scale, const Color& color);

    std::shared_ptr<Texture> ToTexture() const;

private:
    void Trace(const std::vector<Vector2>& outline);
    void FillTraced(const Color& color);

    VectorCanvas _canvas;
    Vector2 _size;
};

}  // namespace vantrel
