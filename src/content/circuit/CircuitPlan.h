#pragma once

// A circuit as its file describes it: a closed polygon whose corners are rounded into bends. The finish line
// lies on the straight from the last corner to the first, at the point nearest to the origin. Everything else
// about the circuit is derived from this by CircuitLayout.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "race/road/Layers.h"

namespace vantrel {

class Fields;
struct CircuitLook;

struct CircuitPlan {
    /// The strip between the road and the wall.
    struct Verge {
        RoadType surface = RoadType::None;  ///< None stands for the circuit's usual verge.
        float width = 0;                    ///< Metres.

        void Describe(Fields& fields);
    };

    struct Corner {
        std::string name;
        Vector2 at{0};     ///< World x and z of the point where the two straights would meet.
        float radius = 0;  ///< Metres, of the centre line. A point on a straight needs none and only sets the height.
        float height = 0;  ///< Metres, at the middle of the bend.
        float width = 0;   ///< Road width through the bend, metres; 0 keeps the circuit's.
        Verge runOff;      ///< Replaces the outer verge through the bend and its exit.

        void Describe(Fields& fields);
    };

    std::string name;
    float width = 14;  ///< Metres of asphalt, edge to edge.
    Verge verge{RoadType::NormalDirt, 2};
    std::vector<Corner> corners;  ///< In driving order.
    std::shared_ptr<CircuitLook> look;

    void Describe(Fields& fields);
};

}  // namespace vantrel
