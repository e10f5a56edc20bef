// Merges the scenery below its object, when it starts, into a few large meshes: one for each material, layer and
// square of ground, so that what is out of view is still culled. The merged renderers are switched off and their
// objects stay; moving or hiding one of them afterwards shows nothing.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class StaticBatch : public Component {
public:
    /// Merges the enabled mesh renderers on active objects below `root` into new children of it.
    static void Combine(GameObject& root, float cellSize = 120);

    void Describe(Fields& fields) override;
    void Started() override;

    float cellSize = 120;  ///< Metres.
};

}  // namespace vantrel
