// The top of a tree of widgets. It draws them through its own camera alone, which it keeps placed so that the whole
// layout of 1280 × 720 units is in view with the origin in the middle, whether in perspective or not. A screen of
// another shape shows more to the sides, or above and below.
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/WidgetOrder.h"

namespace vantrel {

class Camera;

class WidgetRoot : public Renderer {
public:
    static inline const Vector2 LAYOUT_SIZE{1280, 720};

    /// The enabled roots, the one in front first.
    static std::vector<WidgetRoot*> all();
    /// Pixels of `Screen` to a widget unit.
    static float scale();
    /// Pixels of the drawing to a widget unit.
    static float pixelsPerUnit();
    /// How far the screen reaches past the layout on each side, in units.
    static Vector2 margin();
    /// Tells every label under every root, active or not, that the language has changed.
    static void BroadcastOnLocalize();

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    /// Placed for the screen as it is now.
    Camera& camera() const;
    /// The widgets and touch areas as they are now.
    const WidgetOrder& CollectOrder();
    const WidgetOrder& lastOrder() const { return _order; }

    Bounds bounds() const override;
    void Prepare() override;
    void Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) override;

private:
    Ref<Camera> _camera;
    WidgetOrder _order;
    std::vector<DrawItem> _items;
};

}  // namespace vantrel
