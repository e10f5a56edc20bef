#pragma once

#include <string>

#include "foundation/tools/MinMax.h"

namespace vantrel {

class Fields;

/// One side of a computer rider's rubber band; `AIController::FollowData`.
struct AIFollowData {
    float distance = 0;     ///< metres from the player at which the effect is complete
    float offsetRatio = 0;  ///< the share of the motorbike's own values that the offsets come to

    // The offsets at full effect, which the rider works out.
    float topSpeedOffset = 0;
    float torqueOffset = 0;
    float curveResistanceOffset = 0;
    float brakeTorqueOffset = 0;

    void Describe(Fields& fields);
};

/// How much faster the game clock runs for a weak motorbike.
struct GameSpeedData {
    floatMinMax torqueRange;
    float maxTimeScale = 1;  ///< at the bottom of the range; it is 1 at the top

    void Describe(Fields& fields);
};

/// What the computer riders get on one map.
struct MapAIBalanceData {
    std::string mapName;
    float cornerTopSpeedOffset = 0;
    float topSpeedOffset = 0;
    float torqueOffset = 0;
    float curveResistanceOffset = 0;
    float brakeTorqueOffset = 0;
    bool customAIFollowData = false;  ///< the two records below replace the rider's own
    AIFollowData AIFollowFrontData;
    AIFollowData AIFollowBackwardData;

    void Describe(Fields& fields);
};

/// What the computer rider on one grid position gets.
struct MapAIPositionBalanceData {
    std::string name;
    floatMinMax upgrade;  ///< upgrade levels added to the race's

    void Describe(Fields& fields);
};

}  // namespace vantrel
