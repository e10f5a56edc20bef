#pragma once

// How each of the four loose or rough surfaces slows a motorbike, shakes its wheels, sounds and stains its tires.

#include "engine/math/Math.h"
#include "race/road/Layers.h"

namespace vantrel {

struct RoadSurface {
    RoadType road;
    const char* audioID;

    float overflowDistance = 0, limitDistance = 0, reduce = 0;  ///< The build-up; a kerb has none.
    float brakeResistance, handleResistance, moveResistance, curveMoveResistance, curveResistance;
    Color wheelColor{0};  ///< Tint of the tires at full build-up.

    float wheelBounce;               ///< Km/h for each metre that the wheels bounce.
    float wheelBouncePositionLimit;  ///< Metres.
    float wheelBounceSpeed;          ///< Divided by the km/h, the seconds from one bounce to the next.
};

inline const RoadSurface ROAD_NORMAL_DIRT{
    .road = RoadType::NormalDirt,
    .audioID = "Road Normal Dirt",
    .overflowDistance = 20,
    .limitDistance = 30,
    .reduce = 2,
    .brakeResistance = 0.05f,
    .handleResistance = -0.5f,
    .moveResistance = 0.2f,
    .curveMoveResistance = 0.0026316f,
    .curveResistance = -100,
    .wheelColor = Color(167, 167, 167, 100) / 255.0f,
    .wheelBounce = 10000,
    .wheelBouncePositionLimit = 0.01f,
    .wheelBounceSpeed = 2.5f,
};

inline const RoadSurface ROAD_CURB{
    .road = RoadType::Curb,
    .audioID = "Road Curb",
    .brakeResistance = 0.1f,
    .handleResistance = 0,
    .moveResistance = 0.03f,
    .curveMoveResistance = 0.0026316f,
    .curveResistance = -50,
    .wheelBounce = 15000,
    .wheelBouncePositionLimit = 0.01f,
    .wheelBounceSpeed = 2.5f,
};

inline const RoadSurface ROAD_DIRT{
    .road = RoadType::Dirt,
    .audioID = "Road Dirt",
    .overflowDistance = 30,
    .limitDistance = 100,
    .reduce = 2,
    .brakeResistance = 0.8f,
    .handleResistance = -0.5f,
    .moveResistance = 0.5f,
    .curveMoveResistance = 0.0026316f,
    .curveResistance = -100,
    .wheelColor = Color(255, 255, 255, 178) / 255.0f,
    .wheelBounce = 10000,
    .wheelBouncePositionLimit = 0.01f,
    .wheelBounceSpeed = 2.5f,
};

inline const RoadSurface ROAD_GRASS{
    .road = RoadType::Grass,
    .audioID = "Road Grass",
    .overflowDistance = 30,
    .limitDistance = 100,
    .reduce = 2,
    .brakeResistance = 0.8f,
    .handleResistance = -0.5f,
    .moveResistance = 0.5f,
    .curveMoveResistance = 0.0026316f,
    .curveResistance = -100,
    .wheelColor = Color(152, 131, 117, 178) / 255.0f,
    .wheelBounce = 10000,
    .wheelBouncePositionLimit = 0.01f,
    .wheelBounceSpeed = 2.5f,
};

}  // namespace vantrel
