#include "engine/widgets/Label.h"

#include <sstream>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/SharedByKey.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

/// Kept this many at most before the ones that no label holds any longer are let go.
constexpr std::size_t SHARED_RASTERS = 512;

std::shared_ptr<Texture> NewRaster() {
    auto raster = std::make_shared<Texture>();
    raster->wrap = Texture::Wrap::Clamp;
    raster->mipmaps = false;
    return raster;
}

/// Labels that share a layout and are drawn at the same scale in the same ink share their raster too.
std::shared_ptr<Texture> SharedRaster(const std::string& layoutKey, const TextLayout& layout, float scale,
                                      const Color& ink) {
    static SharedByKey<Texture> rasters(SHARED_RASTERS);
    std::ostringstream key;
    key << layoutKey << '\0' << scale << ' ' << ink.r << ' ' << ink.g << ' ' << ink.b << ' ' << ink.a;
    return rasters.Get(key.str(), [&] {
        auto raster = NewRaster();
        raster->setImage(layout.Rasterise(scale, ink));
        return raster;
    });
}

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
    if (!_raster || _rasterIsStale || scale != _rasterScale) {
        if (!_layoutKey.empty()) {
            // A shared raster is never painted over: a change takes another.
            _raster = SharedRaster(_layoutKey, lines, scale, _rasterInk);
        } else {
            if (!_ownRaster) _ownRaster = NewRaster();
            _ownRaster->setImage(lines.Rasterise(scale, _rasterInk));
            _raster = _ownRaster;
        }
    }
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
