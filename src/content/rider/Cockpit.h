#pragma once

// Where a rider touches a motorbike, as its file describes it: centimetres, and points as [forward, up, out].
// The defaults are the cockpit that the shared motions and clips are made for.

#include "content/shapes/Coat.h"
#include "engine/scene/Component.h"

namespace vantrel {

struct Cockpit {
    enum class Handlebar { ClipOn, Bar, Hidden };

    Vector3 seat{40, 81, 0};    ///< The top of the seat under the rider's hips.
    Vector3 grip{103, 96, 31};  ///< The middle of the right grip.
    Vector3 peg{44, 37, 19};    ///< The top of the right peg or floor, under the ball of the foot.
    float lean = 42;            ///< Degrees that the rider's back leans forward at speed.
    float sweep = 14;           ///< Degrees that the grips sweep back.
    Handlebar handlebar = Handlebar::ClipOn;
    Coat barCoat = Coat::Black;
    bool barMirrors = false;
    bool floorboard = false;

    void Describe(Fields& fields);

    /// Turns the x axis outward along the right grip.
    Quaternion gripRotation() const;
    Vector3 gripAxis() const { return gripRotation() * Vector3(1, 0, 0); }
};

/// Tells a rider about the cockpit of the motorbike that it is on.
class RiderSeat : public Component {
public:
    void Describe(Fields& fields) override;

    Cockpit cockpit;
};

}  // namespace vantrel
