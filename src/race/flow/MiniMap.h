#pragma once

// Maps the ground plane onto the HUD's mini map, in widget units from the middle of its picture.

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

struct MiniMap {
    Vector2 positionOffset;  ///< Moves the whole map on the HUD.
    Vector2 finishPositionOffset;
    Vector2 pointRatio, pointOffset;

    void Describe(Fields& fields);
    Vector2 ToPosition(const Vector3& position) const {
        return Vector2(position.x, position.z) * pointRatio + pointOffset;
    }
    /// Makes a box of the world fill a picture of that size.
    void Fit(const Bounds& world, const Vector2& pictureSize);
};

}  // namespace vantrel
