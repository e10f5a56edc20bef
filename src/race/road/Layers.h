#pragma once

// The scene layers that a race relies on, and the road surface that each ground layer stands for.

#include "engine/math/Math.h"

namespace vantrel {

enum class RoadType { None = 0, Normal = 1, NormalDirt = 2, Curb = 3, Dirt = 4, Grass = 5 };

namespace Layers {

constexpr int MOTORBIKE = 9;  ///< A motorbike's body and its awareness trigger.
constexpr int WALL = 10;
constexpr int ROAD_LINE = 16;  ///< The road's edges as computer riders see them; solid for nothing.
constexpr int FINISH = 20;

constexpr int Of(RoadType road) {
    return WALL + static_cast<int>(road);
}

constexpr RoadType ToRoadType(int layer) {
    return layer > WALL && layer <= Of(RoadType::Grass) ? static_cast<RoadType>(layer - WALL) : RoadType::None;
}

constexpr LayerMask GROUND = LayerMask::Of(
    {Of(RoadType::Normal), Of(RoadType::NormalDirt), Of(RoadType::Curb), Of(RoadType::Dirt), Of(RoadType::Grass)});

}  // namespace Layers
}  // namespace vantrel
