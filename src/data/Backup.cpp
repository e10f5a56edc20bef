/*
 * Lists the tuning fields of a motorbike and the six snapshots under the keys that the asset uses.
 * A renamed key no longer matches entries written under the old one, so change it together with
 * the asset.
 */
#include "data/Backup.h"

namespace vantrel {

void Backup::Motorbike::Describe(Fields& fields) {
    fields.Add("topSpeed", topSpeed);
    fields.Add("torqueGraph", torqueGraph);
    fields.Add("torque", torque);
    fields.Add("torqueResistance", torqueResistance);
    fields.Add("curveResistance", curveResistance);
    fields.Add("brakeGraph", brakeGraph);
    fields.Add("brakeTorque", brakeTorque);
    fields.Add("brakeTorqueResistance", brakeTorqueResistance);
    fields.Add("changeGearSpeedRatios", changeGearSpeedRatios);
}

void Backup::Describe(Fields& fields) {
    fields.Add("kestrel", kestrel);
    fields.Add("cClass", cClass);
    fields.Add("bClass", bClass);
    fields.Add("aClass", aClass);
    fields.Add("sClass", sClass);
    fields.Add("ssClass", ssClass);
}

}  // namespace vantrel
