/*
 * Walks a tree depth first and flattens it into two sorted lists. Each object gets its own copy of
 * the inherited `Place`, so what a panel or widget changes reaches its descendants but not its
 * siblings. One counter numbers panels, widgets and touch areas alike, which settles ties in tree
 * order.
 */
#include "engine/widgets/WidgetOrder.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/Widget.h"

namespace vantrel {
namespace {

template <class Entry>
void SortBackToFront(std::vector<Entry>& entries) {
    const auto rank = [](const Entry& entry) {
        return std::tie(entry.place.panelDepth, entry.place.panelNumber, entry.place.depth, entry.number);
    };
    // Numbers are unique within a collection, so no two entries tie and an unstable sort is
    // enough.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
}

}  // namespace

bool WidgetOrder::Place::Shows(const Ray& ray) const {
    if (!clipper) return true;
    const std::optional<Vector2> point = PointInPlane(ray, clipper->transform());
    // A clipper of the other kind shows only what lies outside its clip. A ray that gives no point
    // in the plane shows nothing in either case.
    return point && clip.Contains(*point) == (clipper->clipping == Panel::Clipping::Inside);
}

void WidgetOrder::Collect(const GameObject& root) {
    _widgets.clear();
    _touchAreas.clear();
    _count = 0;
    Visit(root, {});
    SortBackToFront(_widgets);
    SortBackToFront(_touchAreas);
}

void WidgetOrder::Enter(const Panel& panel, Place& place) {
    place.panelDepth = panel.depth.value_or(place.panelDepth);
    place.panelNumber = ++_count;
    place.depth = 0;
    place.alpha *= panel.alpha;
    if (panel.clipping == Panel::Clipping::None) return;

    Rect clip = panel.clipRect();
    if (place.clipper && place.clipper->clipping == Panel::Clipping::Inside) {
        // The outer clip is in the outer panel's space and must be converted before the two can be
        // intersected.
        clip = Intersection(clip, ConvertRect(place.clip, place.clipper->transform(), panel.transform()));
    }
    place.clipper = &panel;
    place.clip = clip;
}

void WidgetOrder::Visit(const GameObject& object, Place place) {
    if (!object.activeSelf()) return;
    if (const Panel* panel = object.GetComponent<Panel>(); panel && panel->enabled()) Enter(*panel, place);

    float childFade = 1;
    for (Component* component : object.components()) {
        auto* widget = dynamic_cast<Widget*>(component);
        if (!widget || !widget->enabled()) continue;
        place.depth = widget->depth.value_or(place.depth);
        place.alpha *= widget->opacity;
        _widgets.push_back({widget, place, ++_count});
        // Kept apart from `place.alpha`, as the widget's own tint must not count twice when it is
        // drawn. With opacity 0.5 and tint alpha 0.8 the entry holds 0.5, and children inherit
        // 0.4.
        childFade *= widget->tint.a * (widget->fadesChildren ? widget->alpha() : 1);
    }
    for (Component* component : object.components()) {
        auto* area = dynamic_cast<TouchArea*>(component);
        if (area && area->enabled()) _touchAreas.push_back({area, place, ++_count});
    }

    place.alpha *= childFade;
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), place);
}

}  // namespace vantrel
