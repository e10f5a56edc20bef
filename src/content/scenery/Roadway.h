#pragma once

// The road as it is drawn, from wall to wall: asphalt with its racing line and paint, kerbs and verges. It keeps only
// the cross sections that it needs to stay within a finger's breadth of the ground that the race feels.

#include <array>
#include <vector>

#include "content/scenery/CircuitLook.h"

namespace vantrel {

class SceneryMeshes;

class Roadway {
public:
    /// The lines that run along it: wall, kerb and edge on each side, and five for the racing line between them.
    static constexpr int LINES = 11;
    using Offsets = std::array<float, LINES>;

    Roadway(const CircuitLayout& layout, const CircuitLook& look);

    const CircuitLayout& layout() const { return _layout; }
    /// The sections that it keeps, from 0 to the count, which is section 0 again.
    const std::vector<int>& stations() const { return _stations; }
    float DistanceOf(int section) const { return static_cast<float>(section) * _layout.spacing(); }
    /// Of the lines, from left to right.
    Offsets OffsetsAt(int section) const;

    void AddTo(SceneryMeshes& meshes) const;

private:
    bool CanSpan(int from, int to) const;
    void AddBand(SceneryMeshes& meshes, int from, int to, int line) const;
    float LightAt(int section, int line) const;

    const CircuitLayout& _layout;
    const CircuitLook& _look;
    std::vector<int> _stations;
};

}  // namespace vantrel
