/*
 * Turns the object a little in each frame, by an angle scaled with the frame's time. The start
 * fixes the centre, and the frame step then picks between orbiting it and spinning in place.
 */
#include "foundation/tools/ViewRotate.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace vantrel {

void ViewRotate::Describe(Fields& fields) {
    fields.Add("worldRotation", worldRotation);
    fields.Add("rotateAround", rotateAround);
    fields.Optional("rotateAroundTarget", rotateAroundTarget);
    fields.Add("rotateAroundPoint", rotateAroundPoint);
    fields.Add("rotateAroundAxis", rotateAroundAxis);
    fields.Add("angle", angle);
}

void ViewRotate::Started() {
    // Read once, so later moves of the target don't shift the centre.
    if (rotateAroundTarget) rotateAroundPoint = rotateAroundTarget->localPosition();
}

void ViewRotate::EveryFrame() {
    // At 10 degrees a second, a frame of 0.02 s turns 0.2 degrees.
    const float turn = angle * Time::deltaTime();
    if (rotateAround) {
        transform().RotateAround(rotateAroundPoint, rotateAroundAxis, turn);
    } else {
        // The axis is not normalized, so (0, 2, 0) spins twice as fast as (0, 1, 0).
        transform().Rotate(rotateAroundAxis * turn, worldRotation ? Space::World : Space::Self);
    }
}

}  // namespace vantrel
