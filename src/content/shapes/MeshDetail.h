#pragma once

// Detail levels for a model that rides on another, where `DistanceLOD` cannot measure: it goes by the same target and
// lowest level, but by world positions, and swaps the mesh of its object's one renderer.

#include <array>
#include <memory>

#include "content/shapes/Detail.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Mesh;

class MeshDetail : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null draws nothing at that level.
    std::array<std::shared_ptr<Mesh>, Detail::LEVELS> meshes;

private:
    void EveryFrame() override;
    int WantedLevel() const;

    int _level = -1;
};

}  // namespace vantrel
