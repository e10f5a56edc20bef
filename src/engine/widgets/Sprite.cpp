/*
 * Finds a sprite by its name, settles its size and turns it into a mesh and a texture. The lookup
 * waits until hasSprite is called and is kept in `_source`, so hasSprite has to come before any
 * read of `_source`. Build takes the rectangle from DrawnRect and then either cuts a sector, for
 * the two radial fills, or crops through UncoveredPart.
 */
#include "engine/widgets/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/SpriteShape.h"

namespace vantrel {

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("sprite", _spriteName);
    fields.Add("aspect", _aspect);
    fields.Add("fill", _fill);
    fields.Add("fillAmount", _fillAmount);
    fields.Add("fillStart", _fillStart);
}

void Sprite::setSpriteName(const std::string& name) {
    if (name == _spriteName) return;
    _spriteName = name;
    _source = nullptr;
    MarkChanged();
}

bool Sprite::hasSprite() const {
    // A failed lookup leaves null behind, so the next call tries again.
    if (!_source) _source = SpriteAtlas::Find(_spriteName);
    return _source != nullptr;
}

void Sprite::setAspect(Aspect aspect) {
    _aspect = aspect;
    MarkChanged();
}

void Sprite::SetNativeSize() {
    setAspect(Aspect::Free);
    if (hasSprite()) setSize(_source->size);
}

void Sprite::FitHeight(float height) {
    setAspect(Aspect::FromHeight);
    setHeight(height);
}

void Sprite::setFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    MarkChanged();
}

void Sprite::setDrawnPart(const Rect& part) {
    if (part == _drawnPart) return;
    _drawnPart = part;
    MarkChanged();
}

Vector2 Sprite::Measure(const Vector2& wanted) const {
    if (!hasSprite()) return wanted;
    const Vector2 native = _source->size;
    // A 0 stands for a side that was not given, unless the widget was resized, when it is taken as
    // it is. A 200 by 100 sprite with a wanted size of (0, 50) becomes 100 by 50.
    const bool lacksWidth = wanted.x == 0 && !wasResized();
    const bool lacksHeight = wanted.y == 0 && !wasResized();
    if (lacksWidth && lacksHeight) return glm::round(native);
    if (lacksWidth || _aspect == Aspect::FromHeight) return {std::round(wanted.y * native.x / native.y), wanted.y};
    if (lacksHeight || _aspect == Aspect::FromWidth) return {wanted.x, std::round(wanted.x * native.y / native.x)};
    return wanted;
}

Rect Sprite::DrawnRect(const SpriteSource& source) const {
    const Rect whole = localRect();
    Vector2 corner = whole.min() + whole.size() * _drawnPart.min();
    Vector2 extent = whole.size() * _drawnPart.size();
    if (_aspect == Aspect::Fit) {
        // The smaller ratio keeps the whole sprite inside: 200 by 100 in a space of 100 by 100
        // scales by 0.5 to 100 by 50, and the pivot shares out the 50 units left over.
        const Vector2 fitted = source.size * std::min(extent.x / source.size.x, extent.y / source.size.y);
        corner += (extent - fitted) * PivotFraction(pivot());
        extent = fitted;
    }
    return {corner.x, corner.y, extent.x, extent.y};
}

Rect Sprite::UncoveredPart(const Rect& rect) const {
    constexpr float BEYOND = 64;  // leaves the soft edge of the uncropped sides alone
    Vector2 low = rect.min() - BEYOND;
    Vector2 high = rect.max() + BEYOND;
    const Vector2 shown = rect.size() * _fillAmount;
    if (_fillAmount < 1) {
        // For a rectangle 100 wide at x 0 and a fill of 0.3 this side moves to 30, while
        // RightToLeft moves the low side to 70.
        if (_fill == Fill::LeftToRight) high.x = rect.x + shown.x;
        if (_fill == Fill::RightToLeft) low.x = rect.max().x - shown.x;
        if (_fill == Fill::BottomToTop) high.y = rect.y + shown.y;
        if (_fill == Fill::TopToBottom) low.y = rect.max().y - shown.y;
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::shared_ptr<Texture> Sprite::Build(Mesh& mesh, float pixelsPerUnit) {
    if (!hasSprite()) {
        // An empty name draws nothing and is not reported.
        if (!_spriteName.empty()) SpriteAtlas::ReportMissing(_spriteName);
        return nullptr;
    }
    const Rect rect = DrawnRect(*_source);
    if (rect.width <= 0 || rect.height <= 0 || (_fill != Fill::None && _fillAmount <= 0)) return nullptr;

    const bool isRadial = _fill == Fill::Clockwise || _fill == Fill::Anticlockwise;
    const SpriteShape shape(*_source, isRadial ? Vector4(0) : _source->border, rect, pixelsPerUnit);
    if (isRadial) {
        // A fill of 0.25 sweeps 90 degrees, and the sign sets which way it turns.
        shape.AddSectorTo(mesh, _fillStart, _fillAmount * (_fill == Fill::Clockwise ? 360 : -360));
    } else {
        shape.AddTo(mesh, UncoveredPart(rect));
    }
    // The texture comes last because the pixels it is asked for are the shape's.
    return SpriteAtlas::GetTexture(_spriteName, shape.pixels());
}

}  // namespace vantrel
