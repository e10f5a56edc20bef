/*
 * Turns touches, the pointer and the wheel into calls on the touch area in front. `Press` ties a
 * finger to the area that it went down on, and later moves and the release go there wherever the
 * finger is, unless `Drag` hands it to the list around. `HitTest` collects the order of all roots
 * first, while `HitTestAsCollected` relies on the order collected last.
 */
#include "engine/widgets/WidgetInput.h"

#include <map>

#include "engine/graphics/Camera.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel::WidgetInput {
namespace {

/// Units that a finger may stray before its tap becomes a drag.
constexpr float DRAG_THRESHOLD = 12;
/// Hovering is tested again this often while the mouse rests, since screens change under it.
constexpr int HOVER_PERIOD = 6;

struct Finger {
    Ref<TouchArea> area;
    Vector2 start;
};

// By finger id. A finger that went down on no area, or on one already held, has no entry, so its
// later moves are ignored.
std::map<int, Finger> fingers;
Ref<TouchArea> hovered;
Vector2 hoverPoint;
int framesSinceHoverTest = 0;

Ray RayTo(const TouchArea& area, const Vector2& point) {
    const WidgetRoot* root = area.gameObject().GetComponentInParent<WidgetRoot>();
    return root ? root->camera().ScreenPointToRay(point) : Ray{};
}

ScrollView* ListAround(const TouchArea* area) {
    return area ? area->gameObject().GetComponentInParent<ScrollView>() : nullptr;
}

// Takes the finger out before it calls the area, so a handler that leads back here finds it gone.
// Without `liftedAt` the touch was cancelled or replaced, and there is no click.
void Release(int fingerId, const std::optional<Vector2>& liftedAt) {
    const auto finger = fingers.extract(fingerId);
    if (!finger || !finger.mapped().area) return;
    TouchArea& area = *finger.mapped().area;
    area.OnRelease();
    // Tested after `OnRelease`, so an area that no longer lies in front by then gets no click.
    if (liftedAt && HitTest(*liftedAt) == &area) area.OnClick();
}

void Press(const Touch& touch) {
    // Lets go of whatever this id still holds, in case a new touch begins before the end of the
    // old one was seen.
    Release(touch.fingerId, std::nullopt);
    TouchArea* area = HitTest(touch.position);
    const bool isTaken =
        std::any_of(fingers.begin(), fingers.end(), [area](const auto& finger) { return finger.second.area == area; });
    if (!area || isTaken) return;
    fingers[touch.fingerId] = {area, touch.position};
    if (ScrollView* list = ListAround(area)) list->OnTouchInside();
    area->OnPress(RayTo(*area, touch.position));
}

void Drag(const Touch& touch) {
    const auto found = fingers.find(touch.fingerId);
    if (found == fingers.end()) return;
    Finger& finger = found->second;
    if (!finger.area || !finger.area->isActiveAndEnabled()) return;

    ScrollView* list = finger.area->keepsDrags() ? nullptr : ListAround(finger.area);
    // Only vertical movement counts, in units: at a scale of 2 the finger must stray more than 24
    // pixels.
    const float strayed = std::abs(touch.position.y - finger.start.y) / WidgetRoot::scale();
    if (list && list->canDrag && strayed > DRAG_THRESHOLD) {
        // The control is let go for good: the finger now belongs to the list, so lifting it cannot
        // click the control.
        finger.area->OnRelease();
        finger.area = list;
        // Pressed where the finger went down, so that the drag below covers the distance already
        // strayed.
        list->OnPress(RayTo(*list, finger.start));
    }
    finger.area->OnDrag(RayTo(*finger.area, touch.position));
}

void Hover() {
    const Vector2 point = Input::pointerPosition();
    // A hit test collects the order of every root, so a resting pointer is tested only at every
    // sixth call.
    if (point == hoverPoint && ++framesSinceHoverTest < HOVER_PERIOD) return;
    hoverPoint = point;
    framesSinceHoverTest = 0;

    TouchArea* area = HitTest(point);
    if (hovered && hovered != area) hovered->OnHover(false);
    hovered = area;
    // Repeated at each test while the pointer stays over the area, so `OnHover` must bear being
    // told the same again.
    if (area) area->OnHover(true);
}

}  // namespace

TouchArea* HitTest(const Vector2& point) {
    for (WidgetRoot* root : WidgetRoot::all()) root->CollectOrder();
    return HitTestAsCollected(point);
}

TouchArea* HitTestAsCollected(const Vector2& point) {
    if (!RectBetween({0, 0}, Screen::size()).Contains(point)) return nullptr;
    // The first root with a hit wins, so the order of `all()` decides between roots.
    for (WidgetRoot* root : WidgetRoot::all()) {
        if (!root->camera().isActiveAndEnabled()) continue;
        const Ray ray = root->camera().ScreenPointToRay(point);
        const auto& areas = root->lastOrder().touchAreas();
        // Backwards, as the area in front comes last. One that fails a test below does not end the
        // search, and what lies behind it may still be hit.
        for (auto entry = areas.rbegin(); entry != areas.rend(); ++entry) {
            if (!entry->part->catchesTouches()) continue;
            const std::optional<Vector2> local = PointInPlane(ray, entry->part->transform());
            if (local && entry->part->localRect().Contains(*local) && entry->place.Shows(ray)) return entry->part;
        }
    }
    return nullptr;
}

void Process() {
    for (const Touch& touch : Input::touches()) {
        if (!touch.reachesWidgets) continue;
        switch (touch.phase) {
            case TouchPhase::Began: Press(touch); break;
            case TouchPhase::Moved: Drag(touch); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
                // The lift may carry a last movement, which is applied first so that it can still
                // turn a tap into a scroll.
                if (touch.deltaPosition != Vector2(0)) Drag(touch);
                Release(touch.fingerId, touch.position);
                break;
            case TouchPhase::Canceled: Release(touch.fingerId, std::nullopt); break;
        }
    }
    Hover();
    if (Input::wheel() == 0) return;
    // The wheel needs a touch area under the pointer, through which the list is found.
    if (ScrollView* list = ListAround(HitTest(Input::pointerPosition()))) list->OnWheel(Input::wheel());
}

}  // namespace vantrel::WidgetInput
