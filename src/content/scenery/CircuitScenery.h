#pragma once

// All that is seen of a circuit, from the `look` in its file. It sets the scene's sky, sun and lens flare at once, and
// builds the rest below its object only when there is something to draw with. The object must stand at the origin.
//
//     Scenery:
//       CircuitScenery: {circuit: Circuits/Harbour, light: Directional light, lensFlare: Lens Flare}

#include <memory>

#include "engine/graphics/Renderer.h"

namespace vantrel {

class CircuitLayout;
class LensFlareHelper;
class Light;

/// It is a renderer that draws nothing itself, so as to hear of the first picture.
class CircuitScenery : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Created() override;
    void Started() override;

    void Prepare() override;
    Bounds bounds() const override { return {}; }
    void Submit(const Viewpoint&, std::vector<DrawItem>&) override {}

    /// Only the first call does anything. Throws `AssetError` for a faulty look.
    void Build();

    std::shared_ptr<CircuitLayout> circuit;
    Ref<Light> light;
    Ref<LensFlareHelper> lensFlare;

private:
    bool _built = false;
};

}  // namespace vantrel
