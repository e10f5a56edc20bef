/*
 * Sets the scale and offset that ToPosition applies, fitting each axis on its own.
 */
#include "race/flow/MiniMap.h"

#include "engine/assets/Fields.h"
#include "race/RaceMath.h"

namespace vantrel {

void MiniMap::Describe(Fields& fields) {
    fields.Add("positionOffset", positionOffset);
    fields.Add("finishPositionOffset", finishPositionOffset);
    fields.Add("pointRatio", pointRatio);
    fields.Add("pointOffset", pointOffset);
}

void MiniMap::Fit(const Bounds& world, const Vector2& pictureSize) {
    pointRatio = {RatioOf(pictureSize.x, world.size().x), RatioOf(pictureSize.y, world.size().z)};
    // Puts the world's centre at 0: centre 50 and ratio 0.5 give -25, and 50 * 0.5 - 25 is 0.
    pointOffset = -Vector2(world.center().x, world.center().z) * pointRatio;
}

}  // namespace vantrel
