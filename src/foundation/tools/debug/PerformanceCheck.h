#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class Material;
class Renderer;

/// A stress test of the drawing: scatters copies of an object, and shows the frame rate on the overlay.
class PerformanceCheck final : public Component {
public:
    Ref<Transform> target;
    int count = 100;
    Vector3 positionRange;  ///< metres to either side, on each axis
    std::shared_ptr<Material> material;

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void DrawOverlay() override;
    void ApplyMaterial() const;

    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace vantrel
