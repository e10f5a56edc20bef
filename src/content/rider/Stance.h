#pragma once

// How the rider holds himself, as departures from riding straight ahead at speed. Lengths are centimetres, written as
// [forward, up, out]; angles are degrees, written as Euler angles. Inverse kinematics turns a stance into a pose.

#include "content/rider/Skeleton.h"

namespace vantrel {

struct Stance {
    /// Written for the right side; on the left it counts as its reflection.
    struct Side {
        Vector3 hand;  ///< From the grip.
        Vector3 wrist;
        Vector3 foot;  ///< From the peg.
        Vector3 ankle;
        float toes = 0;   ///< Degrees upward.
        float knee = 0;   ///< Outward.
        float elbow = 0;  ///< Upward.
        float open = 0;   ///< 0 a fist .. 1 a flat hand.

        void Describe(Fields& fields);
        Side Toward(const Side& other, float ratio) const;
    };

    Vector3 hips;
    Vector3 pelvis;
    Vector3 chest;
    Vector3 head;
    Side left;
    Side right;

    void Describe(Fields& fields);

    Stance Mirrored() const;
    Stance Toward(const Stance& other, float ratio) const;
    /// The pose in the default cockpit.
    Skeleton Solve() const;
};

}  // namespace vantrel
