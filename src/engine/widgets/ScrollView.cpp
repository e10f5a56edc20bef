/*
 * Turns drags, wheel notches and scroll bar values into vertical moves of the object and its clip
 * window. Touch and wheel calls record what is wanted, and EveryFrame applies it through
 * FollowFinger while the finger is down and through Coast afterwards. The limits come from
 * MeasureRoom, whose distances count from the present position and so must be measured afresh
 * after a move. UpdateScrollbars then copies the result to the bar.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {
namespace {

constexpr float FRICTION = 4;             // the share of its speed that coasting content loses, a second
constexpr float SPRING = 14;              // the same for the distance past an end
constexpr float VELOCITY_SMOOTHING = 25;  // the same for the finger's older speeds
constexpr float REST_SPEED = 8;           // units a second
constexpr float REST_DISTANCE = 0.25f;
constexpr float MAX_OVERSHOOT = 120;
constexpr float WHEEL_DISTANCE = 110;  // units a notch
constexpr float SCROLL_BAR_GAP = 10;
constexpr float SHORTEST_HANDLE = 0.1f;  // a share of the track that a finger can still hold

// The share that is left after `deltaTime`. Two half frames multiply to the same as one whole
// frame, so the decay does not depend on the frame rate.
float Decay(float rate, float deltaTime) {
    return std::exp(-rate * deltaTime);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("verticalScrollBar", _verticalScrollBar);
    fields.Add("placesScrollBar", _placesScrollBar);
    fields.Add("canDrag", canDrag);
}

Panel& ScrollView::panel() const {
    return *Ref<Panel>(GetComponent<Panel>());
}

ScrollBar* ScrollView::verticalScrollBar() const {
    return _verticalScrollBar;
}

Rect ScrollView::localRect() const {
    return panel().clipRect();
}

void ScrollView::Created() {
    if (!_verticalScrollBar) return;
    PlaceScrollBar();
    _verticalScrollBar->onChange.Bind(*this, [this] {
        // UpdateScrollbars sets the bar too; without the flag that would come back as ScrollTo,
        // whose Stop ends the coasting.
        if (!_isUpdatingBar) ScrollTo(_verticalScrollBar->value());
    });
}

void ScrollView::PlaceScrollBar() {
    if (!_verticalScrollBar || !_placesScrollBar) return;
    Transform& bar = _verticalScrollBar->transform();
    const Rect window = ConvertRect(localRect(), transform(), *bar.parent());
    bar.setLocalPosition({window.max().x + SCROLL_BAR_GAP, window.center().y, 0});
    if (Sprite* track = _verticalScrollBar->background()) track->setHeight(panel().clipSize.y);
}

void ScrollView::Disabled() {
    _isHeld = false;
    _velocity = 0;
}

ScrollView::Content ScrollView::MeasureContent() const {
    if (measureContent) return measureContent();
    Bounds bounds;
    for (const Widget* widget : gameObject().GetComponentsInChildren<Widget>()) {
        if (!widget->isActiveAndEnabled()) continue;
        const Rect rect = ConvertRect(widget->localRect(), widget->transform(), transform());
        bounds.Encapsulate(Bounds{{rect.min(), 0}, {rect.max(), 0}});
    }
    if (bounds.isEmpty()) return {localRect().max().y, localRect().y};
    // The fade's width is added at both ends so that the outermost rows can scroll clear of it.
    const float softEdge = panel().clipSoftness.y;
    return {bounds.max.y + softEdge, bounds.min.y - softEdge};
}

ScrollView::Room ScrollView::MeasureRoom() const {
    const Content content = MeasureContent();
    const Rect window = localRect();
    const float least = window.max().y - content.top;
    // Content shorter than the window gets `most` equal to `least`, which holds it at the top and
    // keeps the bounds in order for std::clamp.
    return {least, std::max(least, window.y - content.bottom)};
}

void ScrollView::MoveBy(float distance) {
    // The position is in the parent's units and the clip offset in the object's own, so only the
    // position takes the scale.
    transform().setLocalPosition(transform().localPosition() + Vector3(0, distance * transform().localScale().y, 0));
    panel().clipOffset.y -= distance;
}

void ScrollView::Stop() {
    _velocity = 0;
    _dragged = 0;
    _isMoving = false;
}

void ScrollView::ScrollTo(float share) {
    const Room room = MeasureRoom();
    MoveBy(glm::mix(room.least, room.most, Clamp01(share)));
    Stop();
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    if (!_verticalScrollBar) return;
    const Room room = MeasureRoom();
    const float travel = room.most - room.least;
    // With 500 units of content in a window of 200, `travel` is 300 and the handle covers 0.4;
    // after 100 units of scrolling `least` is -100 and the value is 0.33.
    const float shown = travel > 0 ? panel().clipSize.y / (panel().clipSize.y + travel) : 1;
    _isUpdatingBar = true;
    _verticalScrollBar->setBarSize(std::max(shown, SHORTEST_HANDLE));
    _verticalScrollBar->setValue(travel > 0 ? -room.least / travel : 0);
    _isUpdatingBar = false;
}

float ScrollView::HeightInWindow(const Ray& ray) const {
    const std::optional<Vector2> point = PointInPlane(ray, transform());
    // Taking the clip offset away gives a height that MoveBy does not change. A ray that misses
    // the plane repeats the last height and so drags by 0.
    return point ? point->y - panel().clipOffset.y : _fingerHeight;
}

void ScrollView::OnPress(const Ray& ray) {
    if (!canDrag) return;
    Stop();
    _isHeld = true;
    _isMoving = true;
    _fingerHeight = HeightInWindow(ray);
}

void ScrollView::OnDrag(const Ray& ray) {
    if (!_isHeld) return;
    const float height = HeightInWindow(ray);
    _dragged += height - _fingerHeight;
    _fingerHeight = height;
}

void ScrollView::OnWheel(float notches) {
    if (!canDrag || _isHeld) return;
    // Friction wears a speed down over a distance of speed / FRICTION, so one notch at 440 units a
    // second carries the content about 110.
    _velocity -= notches * WHEEL_DISTANCE * FRICTION;
    _isMoving = true;
}

void ScrollView::EveryFrame() {
    if (!_isMoving || Time::deltaTime() <= 0) return;
    if (_isHeld) {
        FollowFinger(Time::deltaTime());
    } else {
        Coast(Time::deltaTime());
    }
    UpdateScrollbars();
}

/// Past an end the content follows less and less.
void ScrollView::FollowFinger(float deltaTime) {
    const Room room = MeasureRoom();
    const float wanted = std::exchange(_dragged, 0);
    float distance = std::clamp(wanted, std::min(room.least, 0.0f), std::max(room.most, 0.0f));
    const float overshoot = std::abs(std::clamp(0.0f, room.least, room.most));
    const float slack = MAX_OVERSHOOT - std::min(overshoot, MAX_OVERSHOOT);
    // `slack` is 120 at an end and 0 at the full overshoot. A pull of 40 moves 20 at the end, and
    // 10 when already 60 past it.
    distance += std::clamp((wanted - distance) * slack / (2 * MAX_OVERSHOOT), -slack, slack);
    MoveBy(distance);
    // A finger that rests before it lifts lets this speed die away, so the content is not thrown.
    _velocity = glm::mix(distance / deltaTime, _velocity, Decay(VELOCITY_SMOOTHING, deltaTime));
}

void ScrollView::Coast(float deltaTime) {
    const Room room = MeasureRoom();
    const float wayBack = std::clamp(0.0f, room.least, room.most);
    // Within REST_DISTANCE the clamp further down closes what is left of the gap in one step.
    if (std::abs(wayBack) > REST_DISTANCE) {
        _velocity = 0;
        return MoveBy(wayBack * (1 - Decay(SPRING, deltaTime)));
    }

    const float slowed = _velocity * Decay(FRICTION, deltaTime);
    const float wanted = (_velocity - slowed) / FRICTION;
    const float distance = std::clamp(wanted, room.least, room.most);
    MoveBy(distance);
    const bool metAnEnd = distance != wanted;
    _velocity = slowed;
    if (metAnEnd || std::abs(_velocity) < REST_SPEED) Stop();
}

}  // namespace vantrel
