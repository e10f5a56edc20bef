#pragma once

// The five motions that all riders share, looked up once. A hang-off motion runs from no steering at its first
// frame to full steering at its last. One that the library lacks is null.

#include "race/motion/BipDatas.h"

namespace vantrel {

struct RiderMotions {
    static const RiderMotions& shared() {
        static const RiderMotions motions;
        return motions;
    }

    const BipMotion* hangOffLeftLegDown = BipDatas::instance().GetMotion("Hang Off Left Leg Down");
    const BipMotion* hangOffRightLegDown = BipDatas::instance().GetMotion("Hang Off Right Leg Down");
    const BipMotion* hangOffLeft = BipDatas::instance().GetMotion("Hang Off Left");
    const BipMotion* hangOffRight = BipDatas::instance().GetMotion("Hang Off Right");
    const BipMotion* reverse = BipDatas::instance().GetMotion("Reverse");
};

}  // namespace vantrel
