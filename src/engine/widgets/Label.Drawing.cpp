#include "engine/widgets/Label.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

/// The scale at which the raster of a very long text still fits a texture.
float AffordableScale(const TextLayout& layout, float pixelsPerUnit) {
    const float longestSide = std::max(layout.size().x, layout.size().y) + 2 * layout.format().size;
    return std::min(pixelsPerUnit, static_cast<float>(VectorCanvas::MAX_SIDE) / longestSide);
}

void AddPart(Mesh& mesh, const Rect& whole, const Rect& part) {
    if (IsEmpty(part)) return;
    const Rect uv = RectBetween((part.min() - whole.min()) / whole.size(), (part.max() - whole.min()) / whole.size());
    mesh.AddQuad(Corners(part), Color(1), uv);
}

}  // namespace

void Label::setVisibleCharacters(std::optional<int> count) {
    if (count == _visibleCharacters) return;
    _visibleCharacters = count;
    MarkChanged();
}

Color Label::InkColor() const {
    return _markup.hasColors() ? Color(Vector3(color()), 1) : Color(1);
}

Color Label::drawColor() const {
    return _markup.hasColors() ? Color(1, 1, 1, alpha()) * tint : Widget::drawColor();
}

void Label::Refresh() {
    layout();
    if (InkColor() == _rasterInk) return;
    _rasterInk = InkColor();
    _rasterIsStale = true;
    MarkChanged();
}

std::shared_ptr<Texture> Label::Build(Mesh& mesh, float pixelsPerUnit) {
    const TextLayout& lines = layout();
    if (_markup.text.empty()) return nullptr;

    const float scale = AffordableScale(lines, pixelsPerUnit);
    if (!_raster) {
        _raster = std::make_shared<Texture>();
        _raster->wrap = Texture::Wrap::Clamp;
        _raster->mipmaps = false;
    }
    if (_rasterIsStale || scale != _rasterScale) _raster->setImage(lines.Rasterise(scale, _rasterInk));
    _rasterIsStale = false;
    _rasterScale = scale;

    const Rect text = textRect();
    const float padding = static_cast<float>(lines.Padding(scale)) / scale;
    const Vector2 extent = Vector2(_raster->width(), _raster->height()) / scale;
    const Rect whole{text.x - padding, text.max().y + padding - extent.y, extent.x, extent.y};
    if (!_visibleCharacters || *_visibleCharacters >= lines.characterCount()) {
        AddPart(mesh, whole, whole);
    } else if (*_visibleCharacters > 0) {
        const TextLayout::Caret caret = lines.CaretAt(*_visibleCharacters);
        const float lineHeight = lines.format().lineHeight();
        const float lineTop = text.max().y - static_cast<float>(caret.line) * lineHeight;
        // The first vertex must stay a corner of the whole raster, so that the letters stay on their pixels.
        mesh.AddQuad(Corners({whole.x, whole.y, 0, 0}), Color(1));
        AddPart(mesh, whole, RectBetween({whole.x, lineTop}, whole.max()));
        AddPart(mesh, whole, RectBetween({whole.x, lineTop - lineHeight}, {text.x + caret.x, lineTop}));
    }
    return _raster;
}

}  // namespace vantrel
