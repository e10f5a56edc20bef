/*
 * Applies the angle and then advances it by the frame's time, keeping the overshoot: 365 becomes
 * 5.
 */
#include "foundation/ui/BusyIcon.h"

#include "engine/scene/Time.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {

void BusyIcon::EveryFrame() {
    constexpr float FULL_TURN = 360;
    TransformTool::LocalEulerAnglesZ(transform(), -_rotation_z);
    _rotation_z += Time::deltaTime() * FULL_TURN;
    if (_rotation_z >= FULL_TURN) _rotation_z -= FULL_TURN;
}

}  // namespace vantrel
