#pragma once

// One piece of a model as its file describes it. Lengths are centimetres, and a point is written as it is seen from
// the side: [forward, up, out to the right]. A piece off the centre line is made for both sides unless it names one.
// Exactly one of `ribs`, `slab`, `tube`, `lathe` and `box` gives its form.

#include <string>
#include <vector>

#include "content/shapes/Coat.h"
#include "content/shapes/Detail.h"
#include "content/shapes/Shape.h"

namespace vantrel {

class Fields;
class Node;

/// Models are drawn in centimetres, and built in metres.
constexpr float CENTIMETRE = 0.01f;

/// From a model file's [forward, up, out] in centimetres to the model's space in metres.
inline Vector3 FromDrawing(const Vector3& point) {
    return Vector3(point.z, point.y, point.x) * CENTIMETRE;
}

struct Piece {
    using Numbers = std::vector<float>;
    enum class Side { Both, Left, Right };

    /// The right half of a loft's cross-section: [share of the half width, share of the way along the rib]. An end at 0
    /// meets the left half. It is given in place, or by its name in "Models/Sections".
    struct Section : std::vector<Vector2> {
        void Read(const Node& node);

        bool closed() const { return front().x == 0 && back().x == 0; }
    };

    std::string name;
    Coat coat = Coat::Main;
    /// The moving part that carries it.
    std::string mount = "Body";
    Side side = Side::Both;
    /// The coarsest detail level that shows it.
    int upTo = 1;

    /// A loft. Each rib is a line in the side view, [forward, up] to [forward, up], and a half width; a sixth number
    /// gives the line's second end a half width of its own.
    std::vector<Numbers> ribs;
    Section section;

    /// The outline of a plate that faces outward; `round` draws a curve through its points.
    std::vector<Vector3> slab;
    float thickness = 2;
    bool round = false;

    /// The path of a pipe of `radius`.
    std::vector<Vector3> tube;
    float radius = 1;

    /// A turned part: [radius, distance] points along the line from `at` toward `to`. `flatten` squeezes it sideways.
    std::vector<Vector2> lathe;
    Vector3 to{0};
    float flatten = 1;
    /// The last stretch of the profile is the sooty inside of a pipe.
    bool hollow = false;

    /// The size of a box about `at`, whose top leans `tilt` degrees forward.
    Vector3 box{0};
    float tilt = 0;

    Vector3 at{0};
    /// Rounding of a box's or a slab's edges.
    float bevel = 0;
    /// Copies, each `step` from the last: fins, bolts, slats.
    int count = 1;
    Vector3 step{0};

    void Describe(Fields& fields);

    /// The piece as modelled: of a pair, the right one; of a loft, the right half. Throws if it has no form.
    Shape Build(Detail detail) const;
    /// The dark inside of a loft that is open to view; empty for other pieces.
    Shape BuildLining(Detail detail) const;
    /// Whether `Build` gives the whole of a piece that stands on the centre line.
    bool centred() const;

private:
    Shape BuildLoft(int ribSteps, int sectionSteps) const;
    Shape BuildLathe(Detail detail) const;
    Shape BuildForm(Detail detail) const;
};

}  // namespace vantrel
