/*
 * Regroups the widgets below a panel and steps their z, so that neighbours in depth that share an
 * atlas also share a plane. ConstructWidget numbers the depths, flattens the tree with LineUp,
 * lets StepPositions set z values and split off child panels, then numbers the depths again. The
 * order matters, because StepPositions relies on each widget lying directly in a panel or in a
 * group directly under one.
 */
#include "foundation/ui/authoring/WidgetLayoutController.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel::WidgetLayoutController {
namespace {

void MoveUnder(Transform& t, Transform& parent) {
    if (&t != &parent && t.parent() != &parent) t.SetParent(&parent);
}

void DeleteEmptyBranches(Transform& parent) {
    // Works on a copy of the child list, since destroying a child changes the list being walked.
    // Grandchildren go first, so a chain of empty groups collapses from its tip.
    const std::vector<Transform*> children(parent.children().begin(), parent.children().end());
    for (Transform* child : children) {
        DeleteEmptyBranches(*child);
        if (child->children().empty() && !IsWidget(child->gameObject())) DestroyImmediate(&child->gameObject());
    }
}

/// A widget in a plain group, such as a button, moves with its group.
void LineUp(GameObject& baseObj) {
    for (const Widget* widget : GetWidgetList(baseObj)) {
        Transform& parent = *widget->transform().parent();
        // A widget whose parent is itself a widget or a panel is moved alone, straight under the
        // base.
        const bool isInGroup = !IsWidget(parent.gameObject()) && !IsPanel(parent.gameObject());
        MoveUnder(isInGroup ? parent : widget->transform(), baseObj.transform());
    }
    DeleteEmptyBranches(baseObj.transform());
}

/// The widget itself when it lies directly in a panel, else its group.
Transform& MovingPart(const Widget& widget) {
    Transform& parent = *widget.transform().parent();
    return IsPanel(parent.gameObject()) ? widget.transform() : parent;
}

/// Splitting off groups that hold every widget would gain nothing, and never end.
bool WouldAllMove(std::span<Widget* const> all, std::span<Widget* const> rest) {
    // With three widgets in one group and only the last of them in `rest`, the group is what
    // moves, so all three would go and the answer is true.
    return std::all_of(all.begin(), all.end(), [rest](const Widget* widget) {
        return std::any_of(rest.begin(), rest.end(),
                           [widget](const Widget* mover) { return widget->transform().IsChildOf(MovingPart(*mover)); });
    });
}

GameObject& SplitOff(GameObject& panel, std::span<Widget* const> widgets, float z) {
    GameObject& next = GameObject::Create("Panel", &panel.transform());
    next.AddComponent<Panel>();
    SetLocalPositionZ(next.transform(), z);
    for (const Widget* widget : widgets) {
        Transform& moved = MovingPart(*widget);
        MoveUnder(moved, next.transform());
        SetLocalPositionZ(moved, 0);
    }
    return next;
}

/// An atlas that comes back after another one starts a new panel.
void StepPositions(GameObject& panel, float z, float zStep) {
    // Example with z 0, zStep 1 and widgets directly in the panel: atlases A, A, B, C get 0, 0,
    // -1, -2. If A then returns, the rest moves into a new panel at -3, where the count starts
    // again from 0.
    const std::vector<Widget*> widgets = CollectWidget(panel);
    for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
        const auto sharesAtlas = [&](const Widget* other) { return GetAtlasName(*other) == GetAtlasName(**widget); };
        const bool isKnownAtlas = std::any_of(widgets.begin(), widget, sharesAtlas);
        const std::span<Widget* const> rest(widget, widgets.end());
        // The first widget has nothing before it, so isKnownAtlas is false and `widget - 1` is not
        // evaluated. When splitting would move all widgets, a returning atlas stays and keeps the
        // current z.
        if (isKnownAtlas && !sharesAtlas(*(widget - 1)) && !WouldAllMove(widgets, rest)) {
            return StepPositions(SplitOff(panel, rest, z - zStep), 0, zStep);
        }
        Transform& parent = *(*widget)->transform().parent();
        if (!IsPanel(parent.gameObject())) SetLocalPositionZ(parent, 0);
        if (widget != widgets.begin() && !isKnownAtlas) z -= zStep;
        SetLocalPositionZ((*widget)->transform(), z);
    }
}

}  // namespace

std::vector<Widget*> ConstructWidget(GameObject& basePanel, float beginZ, float zStep, int beginDepth,
                                     bool alwaysTopLabel) {
    if (!IsPanel(basePanel)) return {};
    SortWidgetDepth(basePanel, beginDepth, false);  // regrouping changes the tree's order, which breaks ties
    LineUp(basePanel);
    StepPositions(basePanel, beginZ, zStep);
    return SortWidgetDepth(basePanel, beginDepth, alwaysTopLabel);
}

std::vector<Widget*> SortWidgetDepth(GameObject& baseObj, int beginDepth, bool alwaysTopLabel) {
    // With beginDepth 10, an image, a label and an image come out as 10, 12 and 11 when labels go
    // last; the stable partition keeps the order within each kind.
    std::vector<Widget*> widgets = CollectWidget(baseObj);
    if (alwaysTopLabel) {
        std::stable_partition(widgets.begin(), widgets.end(),
                              [](const Widget* widget) { return !IsLabel(widget->gameObject()); });
    }
    for (Widget* widget : widgets) widget->depth = beginDepth++;
    return widgets;
}

std::vector<Widget*> CollectWidget(const GameObject& baseObj) {
    std::vector<Widget*> widgets = GetWidgetList(baseObj);
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b) { return a->depth.value_or(0) < b->depth.value_or(0); });
    return widgets;
}

std::vector<Widget*> GetWidgetList(const GameObject& g) {
    std::vector<Widget*> widgets = g.GetComponentsInChildren<Widget>();
    std::erase_if(widgets, [&g](const Widget* widget) { return &widget->gameObject() == &g; });
    return widgets;
}

std::string GetAtlasName(const Widget& widget) {
    return widget.atlasName();
}

void SetLocalPositionZ(Transform& t, float z) {
    TransformTool::LocalPositionZ(t, z);
}

Panel* FindMyPanel(const Transform& t) {
    // Starts at the parent, so a panel on the object itself does not count.
    return t.parent() ? t.parent()->gameObject().GetComponentInParent<Panel>() : nullptr;
}

bool IsPanel(const GameObject& g) {
    return g.GetComponent<Panel>() != nullptr;
}

bool IsWidget(const GameObject& g) {
    return g.GetComponent<Widget>() != nullptr;
}

bool IsLabel(const GameObject& g) {
    return g.GetComponent<Label>() != nullptr;
}

}  // namespace vantrel::WidgetLayoutController
