/*
 * Lists the balance settings of computer riders and game speed for Fields, pairing each member
 * with a name. Those strings are separate from the member names, so renaming a member does not
 * change its field.
 */
#include "data/tables/AIBalanceData.h"

#include "engine/assets/Fields.h"

namespace vantrel {

// The four offsets are left out because the rider works them out at run time, so they are not
// settings.
void AIFollowData::Describe(Fields& fields) {
    fields.Add("distance", distance);
    fields.Add("offsetRatio", offsetRatio);
}

void GameSpeedData::Describe(Fields& fields) {
    fields.Add("torqueRange", torqueRange);
    fields.Add("maxTimeScale", maxTimeScale);
}

void MapAIBalanceData::Describe(Fields& fields) {
    fields.Add("mapName", mapName);
    fields.Add("cornerTopSpeedOffset", cornerTopSpeedOffset);
    fields.Add("topSpeedOffset", topSpeedOffset);
    fields.Add("torqueOffset", torqueOffset);
    fields.Add("curveResistanceOffset", curveResistanceOffset);
    fields.Add("brakeTorqueOffset", brakeTorqueOffset);
    fields.Add("customAIFollowData", customAIFollowData);
    fields.Add("AIFollowFrontData", AIFollowFrontData);
    fields.Add("AIFollowBackwardData", AIFollowBackwardData);
}

void MapAIPositionBalanceData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("upgrade", upgrade);
}

}  // namespace vantrel
