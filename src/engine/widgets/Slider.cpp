/*
 * Keeps a share from 0 to 1 and translates between it, the drawing and the player's finger. A drag
 * goes through ShareAt to setValue, which stores the value, calls ShowValue and then `onChange`.
 * PartBetween and ShareAt apply `direction` in opposite ways and must stay in step, or the bar
 * would not follow the finger.
 */
#include "engine/widgets/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {

void Slider::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields.Add("value", _value);
    fields.Add("foreground", _foreground);
    fields.Optional("thumb", _thumb);
    fields.Add("onChange", onChange);
    fields.Add("numberOfSteps", numberOfSteps);
    fields.Add("direction", direction);
}

Sprite& Slider::foreground() const {
    return *_foreground;
}

Sprite* Slider::background() const {
    return GetComponent<Sprite>();
}

void Slider::setValue(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0;  // 0 / 0 gives an empty bar too
    if (numberOfSteps > 1) {
        const auto intervals = static_cast<float>(numberOfSteps - 1);
        // With 5 steps there are 4 intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        value = std::round(value * intervals) / intervals;
    }
    // `_wasSet` lets a first value of 0 through although `_value` already holds 0.
    if (value == _value && _wasSet) return;
    _value = value;
    _wasSet = true;
    ShowValue();
    onChange();
}

void Slider::ShowValue() {
    if (!_foreground) return;
    if (_foreground->fill() == Sprite::Fill::None) {
        _foreground->setDrawnPart(PartBetween(0, _value));
    } else {
        _foreground->setFillAmount(_value);
    }
    if (!_thumb) return;
    const Rect track = ConvertRect(_foreground->localRect(), _foreground->transform(), *_thumb->parent());
    // The part from a value to itself is a line without width, whose centre is the thumb's place:
    // at 0.25 from the left, (0.25, 0.5).
    _thumb->setLocalPosition({track.min() + track.size() * PartBetween(_value, _value).center(), 0});
}

Rect Slider::PartBetween(float from, float to) const {
    switch (direction) {
        case Direction::RightToLeft: return RectBetween({1 - to, 0}, {1 - from, 1});
        case Direction::BottomToTop: return RectBetween({0, from}, {1, to});
        case Direction::TopToBottom: return RectBetween({0, 1 - to}, {1, 1 - from});
        case Direction::LeftToRight: break;
    }
    return RectBetween({from, 0}, {to, 1});
}

std::optional<float> Slider::ShareAt(const Ray& ray) const {
    const std::optional<Vector2> point = PointInPlane(ray, _foreground->transform());
    const Rect track = _foreground->localRect();
    // An empty track would divide by 0. The share below is not clamped: a ray beside the track
    // gives less than 0 or more than 1, and setValue limits it.
    if (!point || IsEmpty(track)) return {};
    const Vector2 share = (*point - track.min()) / track.size();
    switch (direction) {
        case Direction::RightToLeft: return 1 - share.x;
        case Direction::BottomToTop: return share.y;
        case Direction::TopToBottom: return 1 - share.y;
        case Direction::LeftToRight: break;
    }
    return share.x;
}

void Slider::OnDrag(const Ray& ray) {
    if (const auto share = ShareAt(ray)) setValue(*share);
}

}  // namespace vantrel
