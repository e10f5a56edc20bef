/*
 * Keeps six sets of motorbike tuning in a single asset, reached through `instance()`. The sets
 * share one nested type, so a field added there, and to its `Describe`, applies to all six.
 */
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

/// Snapshots of motorbike tuning to go back to while authoring. The game does not read them.
class Backup : public EasyScriptableObject<Backup> {
public:
    struct Motorbike {
        static constexpr int DEFAULT_GEAR_COUNT = 6;

        float topSpeed = 0;  ///< km/h
        Curve torqueGraph;
        float torque = 0;
        float torqueResistance = 0;
        float curveResistance = 0;
        Curve brakeGraph;
        float brakeTorque = 0;
        float brakeTorqueResistance = 0;
        // The parentheses matter: they make six zeros, while braces around the count would make a
        // single ratio of 6.
        std::vector<float> changeGearSpeedRatios = std::vector<float>(DEFAULT_GEAR_COUNT);

        void Describe(Fields& fields);
    };

    static constexpr const char* ASSET_PATH = "Prefab/Manager/Backup";

    Motorbike kestrel;
    Motorbike cClass;
    Motorbike bClass;
    Motorbike aClass;
    Motorbike sClass;
    Motorbike ssClass;

    static Backup& instance() { return CachedInstance(); }
    void Describe(Fields& fields);
};

}  // namespace vantrel
