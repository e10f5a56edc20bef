#pragma once

// The shape of a circuit, derived from its plan: a closed ring of evenly spaced, level cross sections, and the
// list of its bends. Section 0 lies exactly on the finish line. Colliders, track data, looks and scenery are all
// built from this one ring, so they cannot disagree.
//
//     wall | verge | kerb |  road  | kerb | verge | wall        offsets are metres to the right of the centre

#include <memory>
#include <string>
#include <vector>

#include "content/circuit/CircuitPlan.h"
#include "engine/assets/Node.h"

namespace vantrel {

/// A plan that cannot be raced on; the message names the circuit and the place.
struct CircuitError : AssetError {
    using AssetError::AssetError;
};

class CircuitLayout {
public:
    static constexpr float SECTION_SPACING = 3;  ///< Metres aimed for; see spacing().
    static constexpr float KERB_WIDTH = 1;
    static constexpr int GRID_SLOTS = 10;
    static constexpr Vector2 GRID_SPACE{2.6f, 5};  ///< Metres sideways from the centre, and back for each slot.

    enum Side { Left = -1, Right = 1 };
    static constexpr Side SIDES[] = {Left, Right};

    /// What lies beside the road, from this section to the next.
    struct Roadside {
        bool kerb = false;  ///< A kerb takes the first KERB_WIDTH of the verge.
        RoadType surface = RoadType::NormalDirt;
        float width = 0;  ///< Metres from the road's edge to the wall.
    };

    struct Section {
        Vector3 centre{0};
        Vector3 forward{0, 0, 1};  ///< Unit length, and level even on a slope.
        Vector3 right{1, 0, 0};
        float distance = 0;   ///< Metres from the finish line.
        float curvature = 0;  ///< One over the radius; positive turns right.
        float halfWidth = 0;
        float racingLine = 0;  ///< Offset of the straightest way round.
        Roadside leftSide, rightSide;

        Vector3 At(float offset) const { return centre + right * offset; }
        Roadside& roadside(Side side) { return side == Left ? leftSide : rightSide; }
        const Roadside& roadside(Side side) const { return side == Left ? leftSide : rightSide; }
        float EdgeOffset(Side side) const { return static_cast<float>(side) * halfWidth; }
        float WallOffset(Side side) const { return static_cast<float>(side) * (halfWidth + roadside(side).width); }
    };

    /// One for each corner of the plan, in the same order.
    struct Bend {
        float begin = 0, end = 0;  ///< Metres from the finish line.
        float angle = 0;           ///< Degrees; positive turns right, and 0 is a point on a straight.
        float radius = 0;

        float middle() const { return (begin + end) / 2; }
        Side inside() const { return angle < 0 ? Left : Right; }
        Side outside() const { return angle < 0 ? Right : Left; }
    };

    /// Where a point of the world lies on the circuit.
    struct Place {
        int section = 0;      ///< The nearest one.
        float offset = 0;     ///< Metres to the right of its centre.
        float clearance = 0;  ///< Metres outside the nearer wall; negative between the walls.
    };

    /// The layout of the plan at a resource path such as "Circuits/Harbour"; null when there is none. Ask through
    /// `Resources::Load<CircuitLayout>`, which derives it only once.
    static std::shared_ptr<CircuitLayout> Load(const std::string& path);
    /// The same for a builder whose parameter is the path; fails when there is none.
    static const CircuitLayout& NamedBy(const Node& path);

    /// Throws CircuitError when the plan cannot be raced on.
    explicit CircuitLayout(CircuitPlan plan);

    const CircuitPlan& plan() const { return _plan; }
    const std::vector<Section>& sections() const { return _sections; }
    const std::vector<Bend>& bends() const { return _bends; }
    int count() const { return static_cast<int>(_sections.size()); }
    float length() const { return _length; }
    float spacing() const { return _length / static_cast<float>(count()); }

    /// Any index is valid: the ring wraps in both directions.
    const Section& section(int index) const { return _sections[Wrap(index)]; }
    int Wrap(int index) const { return (index % count() + count()) % count(); }
    /// The section nearest to a distance from the finish line, which may be negative or exceed a lap.
    int IndexAt(float distance) const;
    /// The point of the road's plane at a distance from the finish line and an offset from the centre.
    Vector3 PointAt(float distance, float offset) const;
    /// Searches every section: meant for building and checking, not for every frame.
    Place Locate(const Vector3& position) const;
    /// Where the rear wheel of grid slot 1..GRID_SLOTS stands.
    Vector3 GridSlot(int slot) const;

    /// The box around the feet of the walls.
    const Bounds& bounds() const { return _bounds; }

private:
    void TraceCentreLine();
    void SetDirections();
    void SetHeights();
    void SetWidths();
    void SetRoadsides();
    void SetRacingLine();
    void SetBounds();

    void CheckPlan() const;
    void CheckShape() const;
    [[noreturn]] void Refuse(const std::string& reason) const;

    /// Runs an action on each section between two distances from the finish line.
    template <class Action>
    void ForSections(float from, float to, Action action);

    CircuitPlan _plan;
    std::vector<Section> _sections;
    std::vector<Bend> _bends;
    float _length = 0;
    Bounds _bounds;
};

/// Evens out a ring of values; each pass averages every value with its two neighbours.
template <class T>
void SmoothRing(std::vector<T>& ring, int passes) {
    std::vector<T> source;
    for (int pass = 0; pass < passes; ++pass) {
        source = ring;
        for (size_t i = 0; i < ring.size(); ++i) {
            const T& before = source[(i + ring.size() - 1) % ring.size()];
            const T& after = source[(i + 1) % ring.size()];
            ring[i] = source[i] + ((before - source[i]) + (after - source[i])) * 0.25f;
        }
    }
}

}  // namespace vantrel
