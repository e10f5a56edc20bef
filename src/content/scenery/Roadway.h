#pragma once

// The road as it is drawn, from wall to wall: asphalt with its racing line and paint, kerbs and verges. It keeps only
// the cross sections that it needs to stay within a finger's breadth of the ground that the race feels.

#include <array>
#include <span>
#include <vector>

#include "content/scenery/CircuitLook.h"

namespace vantrel {

class SceneryMeshes;

class Roadway {
public:
    /// The lines that run along it: wall, kerb and edge on each side, and five for the racing line between them.
    static constexpr int LINES = 11;
    using Offsets = std::array<float, LINES>;
    /// The corners of a band between two lines, as [line, section], round its face.
    using Band = std::array<Vector2Int, 4>;

    /// Calls `visit(band)` for each band between the stations: the one to the right of each line but the last.
    template <class Visit>
    static void ForEachBand(std::span<const int> stations, const Visit& visit) {
        for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
            const int from = stations[i], to = stations[i + 1];
            for (int line = 0; line + 1 < LINES; ++line)
                visit(Band{{{line, from}, {line, to}, {line + 1, to}, {line + 1, from}}});
        }
    }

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
    void AddBand(SceneryMeshes& meshes, const Band& band) const;
    float LightAt(int section, int line) const;

    const CircuitLayout& _layout;
    const CircuitLook& _look;
    std::vector<int> _stations;
};

}  // namespace vantrel
