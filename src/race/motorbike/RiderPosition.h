#pragma once

// How a rider's limbs must bend to fit one motorbike: Euler angles, in degrees, that are applied on top of the
// shared motions in each bone's own frame.

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

struct RiderPosition {
    Vector3 BIP_SPINE1{0}, BIP_SPINE2{0};
    Vector3 BIP_L_UPPERARM{0}, BIP_L_FOREARM{0};
    Vector3 BIP_R_UPPERARM{0}, BIP_R_FOREARM{0};
    Vector3 BIP_L_THIGH{0}, BIP_L_CALF{0};
    Vector3 BIP_R_THIGH{0}, BIP_R_CALF{0};
    Vector3 BIP_STOP_R_THIGH{0}, BIP_STOP_R_CALF{0};  ///< The right leg while it is down at a stop.

    void Describe(Fields& fields);
};

}  // namespace vantrel
