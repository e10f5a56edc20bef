// The base of whatever a camera can see. While it is enabled, every camera whose culling mask holds its layer and
// whose view meets its bounds asks it for its draw items.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/FramePlan.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Where a picture is taken from, in the world.
struct Viewpoint {
    Vector3 position{0, 0, 0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
};

class Renderer : public Component {
public:
    /// The enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& all();
    /// The enabled renderers of `root` and of the active objects below it. `root` may be inactive, or a template.
    static std::vector<Renderer*> ShownBelow(const GameObject& root);

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    /// Called once before each picture of the whole screen is planned. It may draw pictures of its own.
    virtual void Prepare() {}
    /// A box in the world that holds everything drawn.
    virtual Bounds bounds() const = 0;
    /// Appends the items to draw; their `distance` and `sequence` are filled in afterwards. What they point to must
    /// stay as it is until the next call.
    virtual void Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) = 0;

    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: the first call replaces the shared one with a copy.
    Material& material();

    int sortingOrder = 0;    ///< See `DrawItem`.
    float drawDistance = 0;  ///< Metres beyond which it is not drawn; 0 leaves that to the far clip plane.
    bool backdrop = false;   ///< Drawn even beyond the far clip plane: a skyline, the sea.

protected:
    /// An item of `mesh` with this renderer's material and sorting order.
    DrawItem ItemOf(const Mesh& mesh, const Matrix4& localToWorld) const;

private:
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace vantrel
