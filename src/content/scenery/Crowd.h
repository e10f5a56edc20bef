#pragma once

// Spectators that cheer. The surfaces painted in several frames show them one after another, on an uneven beat, so that
// arms go up and down all along the crowd. A frame is chosen by the materials' texture offset, so the crowd costs
// nothing to draw that standing still would not.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Material;

class Crowd : public Component {
public:
    /// Seconds that a frame shows.
    static constexpr float BEAT = 0.35f;

    void Add(std::shared_ptr<Material> material, int frames);
    /// The frame of `frames` shown at that time.
    static int FrameAt(double seconds, int frames);

private:
    void EveryFrame() override;

    struct Shown {
        std::shared_ptr<Material> material;
        int frames;
    };
    std::vector<Shown> _shown;
};

}  // namespace vantrel
