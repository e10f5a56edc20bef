/*
 * Turns the live widget trees into plain lists for scripts and checks. The two lists of views walk
 * the collected orders of the enabled roots, project each rectangle through the root's camera and
 * drop what falls wholly outside the clip or the screen. Rectangles are handled in pixels from the
 * bottom left, and the flip to the top left comes last, when a result is stored. The functions
 * that take a tree go through its components directly, so neither camera nor drawing order matters
 * there.
 */
#include "engine/widgets/WidgetInspector.h"

#include <set>

#include "engine/graphics/Camera.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/WidgetInput.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel::WidgetInspector {
namespace {

constexpr float MIN_ALPHA = 0.02f;
// Slack for rounding, in the units of the rectangles compared: pixels for the screen, the parent's
// units for a frame.
constexpr float TOLERANCE = 1.5f;
constexpr float SMALLEST_READABLE_FONT = 14;
/// Where a button is probed, as shares of its visible rectangle, along both directions.
constexpr std::array PROBES{0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

using Place = WidgetOrder::Place;

Rect WholeScreen() {
    return RectBetween({0, 0}, Screen::size());
}

// The result is the upright box around the projected corners, so a rotated widget can yield a box
// larger than its own outline.
Rect OnScreen(const Rect& rect, const Transform& space, const Camera& camera) {
    Bounds bounds;
    for (const Vector3& corner : Corners(rect)) {
        bounds.Encapsulate(camera.WorldToScreenPoint(space.TransformPoint(corner)));
    }
    return RectBetween(bounds.min, bounds.max);
}

// Only a clipper that shows its inside cuts the rectangle. With the opposite kind the hole stays
// in, and it is left to the probes of `FindTapPoint` to hit a point that is let through.
Rect VisiblePart(const Rect& onScreen, const Place& place, const Camera& camera) {
    const Rect part = Intersection(onScreen, WholeScreen());
    if (!place.clipper || place.clipper->clipping != Panel::Clipping::Inside) return part;
    return Intersection(part, OnScreen(place.clip, place.clipper->transform(), camera));
}

// The upper edge decides the new y: on a screen 720 high, a rectangle from y 100 to 150 gets y 570
// and keeps its height of 50.
Rect FromTopLeft(const Rect& rect) {
    return {rect.x, Screen::size().y - rect.max().y, rect.width, rect.height};
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - TOLERANCE && inner.max().x <= outer.max().x + TOLERANCE &&
           inner.y >= outer.y - TOLERANCE && inner.max().y <= outer.max().y + TOLERANCE;
}

/// The text without the space above its first line and below its last.
Rect LetterRect(const Label& label) {
    const TextFormat& format = label.layout().format();
    const Rect lines = label.textRect();
    // One line's spare height comes off around the same centre, half at each end. Text 60 high
    // with a line height of 30 and size 24 becomes 54 high.
    return RectAround(lines.center(), lines.size() - Vector2(0, format.lineHeight() - format.size));
}

/// A label whose middle lies outside its parent's frame is a caption beside the frame, and may stay there.
bool SticksOutOfParent(const Label& label) {
    const Transform* parent = label.transform().parent();
    const Sprite* frame = parent ? parent->gameObject().GetComponent<Sprite>() : nullptr;
    // A parent counts as a frame only if its sprite has a border; a plain picture does not confine
    // its label. `hasSprite` is asked first because the atlas entry is dereferenced.
    if (!frame || !frame->hasSprite() || SpriteAtlas::Find(frame->spriteName())->border == Vector4(0)) return false;
    const Rect letters = ConvertRect(LetterRect(label), label.transform(), *parent);
    return frame->localRect().Contains(letters.center()) && !Holds(frame->localRect(), letters);
}

bool IsTooSmall(const Label& label) {
    // A label that is set small on purpose passes unless it shrinks further: 12 drawn at 12 is not
    // below min(12, 14), but 30 shrunk to 13 is below 14.
    return label.layout().format().size < std::min(label.fontSize(), SMALLEST_READABLE_FONT);
}

bool IsControl(const TouchArea& area) {
    if (const auto* button = dynamic_cast<const Button*>(&area)) return button->isEnabled();
    return dynamic_cast<const Slider*>(&area) && area.catchesTouches();
}

std::string Caption(const TouchArea& area) {
    for (const Label* label : area.gameObject().GetComponentsInChildren<Label>()) {
        if (label->isActiveAndEnabled() && !label->plainText().empty()) return label->plainText();
    }
    return {};
}

// Tries up to 25 points, the middle first, then along the middle row before the other rows. In a
// rectangle of 200 by 40 at (100, 300) the first is (200, 320) and the second (150, 320). The hit
// test needs y from the bottom, so only the returned point is flipped.
std::optional<Vector2> FindTapPoint(const TouchArea& area, const Rect& rect) {
    if (IsEmpty(rect)) return {};
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            const Vector2 point = rect.min() + rect.size() * Vector2(x, y);
            if (WidgetInput::HitTestAsCollected(point) == &area) return Vector2(point.x, Screen::size().y - point.y);
        }
    }
    return {};
}

}  // namespace

std::vector<LabelView> VisibleLabels() {
    std::vector<LabelView> views;
    const std::vector<WidgetRoot*> roots = WidgetRoot::all();
    // `all()` puts the front root first, so it is walked in reverse to list from the back.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const Camera& camera = (*root)->camera();
        for (const auto& [widget, place, number] : (*root)->CollectOrder().widgets()) {
            const auto* label = dynamic_cast<const Label*>(widget);
            if (!label || label->plainText().empty() || label->alpha() * place.alpha < MIN_ALPHA) continue;
            const Rect rect = OnScreen(LetterRect(*label), label->transform(), camera);
            if (IsEmpty(VisiblePart(rect, place, camera))) continue;
            // Only a label without a clipper is held against the screen, since content in a
            // clipping panel may be scrolled partly out of view.
            const bool leavesScreen = !place.clipper && !Holds(WholeScreen(), rect);
            views.push_back({label->gameObject().path(), label->plainText(), FromTopLeft(rect),
                             label->overflows() || SticksOutOfParent(*label) || leavesScreen,
                             label->layout().lacksGlyph(), IsTooSmall(*label)});
        }
    }
    return views;
}

std::vector<ButtonView> ReachableButtons() {
    std::vector<ButtonView> views;
    const std::vector<WidgetRoot*> roots = WidgetRoot::all();
    // Every root must collect before the first probe, because `HitTestAsCollected` relies on the
    // last order of all of them, not just of the root being listed.
    for (WidgetRoot* root : roots) root->CollectOrder();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const Camera& camera = (*root)->camera();
        for (const auto& [area, place, number] : (*root)->lastOrder().touchAreas()) {
            if (!IsControl(*area)) continue;
            const Rect rect = VisiblePart(OnScreen(area->localRect(), area->transform(), camera), place, camera);
            if (const auto point = FindTapPoint(*area, rect)) {
                views.push_back({area->gameObject().path(), Caption(*area), FromTopLeft(rect), *point});
            }
        }
    }
    return views;
}

std::vector<std::string> MissingSprites(const GameObject& tree) {
    std::vector<std::string> lines;
    for (const Sprite* sprite : tree.GetComponentsInChildren<Sprite>()) {
        // An empty name means that no sprite was asked for, so it is not reported as missing.
        if (sprite->spriteName().empty() || sprite->hasSprite()) continue;
        lines.push_back(sprite->gameObject().path() + ": " + sprite->spriteName());
    }
    return lines;
}

std::vector<std::string> MisfitTranslations(const GameObject& tree) {
    std::vector<std::string> lines;
    for (Label* label : tree.GetComponentsInChildren<Label>()) {
        if (label->key().empty()) continue;
        // The text must be renewed before it is measured, or the checks would judge what the label
        // held before. The labels keep the renewed text afterwards.
        label->OnLocalize();
        if (label->overflows() || IsTooSmall(*label)) {
            lines.push_back(label->gameObject().path() + ": " + label->plainText());
        }
    }
    return lines;
}

std::vector<std::string> SoundsUsed(const GameObject& tree) {
    std::set<std::string> sounds;
    for (const Button* button : tree.GetComponentsInChildren<Button>()) {
        if (!button->sound.empty()) sounds.insert(button->sound);
    }
    return {sounds.begin(), sounds.end()};
}

}  // namespace vantrel::WidgetInspector
