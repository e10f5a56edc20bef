/*
 * Keeps the enabled roots and turns each one's widget tree into draw items for its own camera.
 * `Prepare` places the camera, collects the order and rebuilds the items; `Submit` then hands them
 * out to a viewpoint at that camera's position. Items point to meshes and materials that belong to
 * the widgets' drawings, so they are good only while those drawings stay as they were. Sizes on
 * the screen all derive from `scale()`, which fits the layout into the present screen.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/WidgetDrawing.h"

namespace vantrel {
namespace {

constexpr float FAR_AWAY = 10000;
constexpr float FLAT_CAMERA_DISTANCE = 1000;
// One step of an 8-bit colour channel; anything fainter is not drawn.
constexpr float MIN_ALPHA = 1 / 255.0f;
/// A widget that is scaled up beyond this is rasterised at twice the size.
constexpr float MAGNIFIED = 1.45f;

std::vector<Ref<WidgetRoot>> enabledRoots;

bool IsUprightAtFullSize(const Matrix4& localToWorld) {
    return NearlyEqual(Vector3(localToWorld[0]), Vector3(1, 0, 0)) &&
           NearlyEqual(Vector3(localToWorld[1]), Vector3(0, 1, 0));
}

/// The move, in the world, that puts a point on the corner of a pixel.
Vector2 MoveToPixel(const Vector2& point, float pixelsPerUnit) {
    constexpr float TIE_BREAKER = 0.01f;  // keeps a point half way between two pixels from flickering
    const Vector2 screenCenter = Screen::size() * Graphics::pixelScale() / 2.0f;
    const Vector2 pixel = point * pixelsPerUnit + screenCenter;
    // At 1.5 pixels per unit and a screen centre of 960, the point 10.1 falls on pixel 975.15. It
    // is rounded to 975, which gives a move of -0.1 units.
    return (glm::round(pixel + TIE_BREAKER) - pixel) / pixelsPerUnit;
}

bool IsClippedAway(const Widget& widget, const WidgetOrder::Place& place) {
    constexpr float OVERHANG = 16;  // of accents and slanted letters
    if (!place.clipper || place.clipper->clipping != Panel::Clipping::Inside) return false;
    const Rect rect = ConvertRect(widget.localRect(), widget.transform(), place.clipper->transform());
    // The test is made in the clipper's space. The rectangle is widened first, so that a widget
    // just outside the clip still draws what overhangs into it.
    return IsEmpty(Intersection(RectBetween(rect.min() - OVERHANG, rect.max() + OVERHANG), place.clip));
}

// `item` is a copy, which `add` reuses with a new clip for each piece.
void AddClipped(DrawItem item, const WidgetOrder::Place& place, std::vector<DrawItem>& items) {
    const auto add = [&](const Rect& area, const Vector2& softness) {
        item.clip = ClipRect{area, softness};
        items.push_back(item);
    };
    if (place.clipper->clipping == Panel::Clipping::Inside) return add(place.clip, place.clipper->clipSoftness);

    // A pixel whose centre lies exactly on the border of two pieces would be left out of both.
    constexpr float OFF_PIXEL_CENTRES = 0.03f;
    const Vector2 low = place.clip.min() + OFF_PIXEL_CENTRES;
    const Vector2 high = place.clip.max() + OFF_PIXEL_CENTRES;
    // What lies outside the hole is drawn as four pieces that do not overlap, since an overlap
    // would show in translucent widgets. Left and right take the full height; below and above fill
    // only the width between them.
    add(RectBetween({-FAR_AWAY, -FAR_AWAY}, {low.x, FAR_AWAY}), {0, 0});
    add(RectBetween({high.x, -FAR_AWAY}, {FAR_AWAY, FAR_AWAY}), {0, 0});
    add(RectBetween({low.x, -FAR_AWAY}, {high.x, low.y}), {0, 0});
    add(RectBetween({low.x, high.y}, {high.x, FAR_AWAY}), {0, 0});
}

void AddItems(Widget& widget, const WidgetOrder::Place& place, float pixelsPerUnit, std::vector<DrawItem>& items) {
    const float alpha = widget.alpha() * widget.tint.a * place.alpha;
    if (alpha < MIN_ALPHA || IsCollapsed(widget.transform()) || IsClippedAway(widget, place)) return;

    const Matrix4 localToWorld = widget.transform().localToWorld();
    // Column 1 is the widget's y axis in the world, so its length is the vertical scale: at 1.5
    // the drawing is prepared for twice the pixels, at 1.4 it is not.
    const bool isMagnified = glm::length(Vector3(localToWorld[1])) > MAGNIFIED;
    Widget::Drawing* drawing = widget.Prepare(isMagnified ? 2 * pixelsPerUnit : pixelsPerUnit);
    if (!drawing) return;
    drawing->material.color = Color(Vector3(widget.drawColor()), std::min(alpha, 1.0f));

    DrawItem item{.mesh = &drawing->shape, .material = &drawing->material, .localToWorld = localToWorld};
    if (place.clipper) {
        // The clip is given in the clipper's space, so the mesh is brought into that space too,
        // and the clipper's matrix then takes both to the world.
        item.mesh = &drawing->Placed(WorldToPlane(place.clipper->transform()) * localToWorld);
        item.localToWorld = place.clipper->transform().localToWorld();
    }
    if (IsUprightAtFullSize(localToWorld)) {
        // Only unrotated widgets at scale one are snapped, by their first vertex. The move is in
        // world units, so it is added to the translation whichever matrix the item now uses.
        const Vector2 corner = MultiplyPoint(localToWorld, drawing->shape.vertices.front());
        item.localToWorld[3] += Vector4(MoveToPixel(corner, pixelsPerUnit), 0, 0);
    }
    if (place.clipper) return AddClipped(item, place, items);
    items.push_back(item);
}

}  // namespace

std::vector<WidgetRoot*> WidgetRoot::all() {
    std::vector<WidgetRoot*> roots;
    for (const Ref<WidgetRoot>& root : enabledRoots) {
        if (root && root->_camera) roots.push_back(root);
    }
    // A greater camera depth is further in front. Roots of equal depth stay in the order in which
    // they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const WidgetRoot* a, const WidgetRoot* b) { return a->_camera->depth > b->_camera->depth; });
    return roots;
}

float WidgetRoot::scale() {
    const Vector2 ratio = Screen::size() / LAYOUT_SIZE;
    // The smaller ratio keeps the whole layout visible: 1920 by 1200 gives 1.5 and 1.67, so the
    // scale is 1.5.
    return std::min(ratio.x, ratio.y);
}

float WidgetRoot::pixelsPerUnit() {
    return scale() * Graphics::pixelScale();
}

Vector2 WidgetRoot::margin() {
    // In that example the screen is 1280 by 800 units, which leaves a margin of 0 at the sides and
    // 40 above and below.
    return glm::max((Screen::size() / scale() - LAYOUT_SIZE) / 2.0f, 0.0f);
}

void WidgetRoot::BroadcastOnLocalize() {
    for (const WidgetRoot* root : all()) {
        for (Label* label : root->gameObject().GetComponentsInChildren<Label>()) label->OnLocalize();
    }
}

void WidgetRoot::Describe(Fields& fields) {
    fields.Add("camera", _camera);
}

void WidgetRoot::Enabled() {
    Renderer::Enabled();
    enabledRoots.emplace_back(this);
    camera();
}

void WidgetRoot::Disabled() {
    Renderer::Disabled();
    std::erase_if(enabledRoots, [this](const Ref<WidgetRoot>& root) { return !root || root == this; });
}

// Each call places the camera anew, so a changed screen size is picked up. In perspective the
// distance is chosen so that the plane of the widgets shows the same height as a flat camera
// would: a half height of 400 at a 60 degree field of view gives about 693.
Camera& WidgetRoot::camera() const {
    Camera& camera = *_camera;
    camera.orthographicSize = LAYOUT_SIZE.y / 2 + margin().y;
    const float distance = camera.orthographic
                               ? FLAT_CAMERA_DISTANCE
                               : camera.orthographicSize / std::tan(camera.fieldOfView / 2 * DEGREES_TO_RADIANS);
    camera.transform().setLocalPosition({0, 0, -distance});
    return camera;
}

const WidgetOrder& WidgetRoot::CollectOrder() {
    _order.Collect(gameObject());
    return _order;
}

Bounds WidgetRoot::bounds() const {
    return {Vector3(-FAR_AWAY), Vector3(FAR_AWAY)};
}

void WidgetRoot::Prepare() {
    camera();
    _items.clear();
    // Lives until the end of the function, so that it spans the preparation of all the widgets
    // below.
    const SpriteAtlas::Batch newSprites;
    for (const auto& entry : CollectOrder().widgets()) AddItems(*entry.part, entry.place, pixelsPerUnit(), _items);
}

void WidgetRoot::Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) {
    // Another camera's viewpoint gets nothing. Cameras are told apart by position alone.
    if (!NearlyEqual(viewpoint.position, _camera->transform().position())) return;
    items.insert(items.end(), _items.begin(), _items.end());
}

}  // namespace vantrel
