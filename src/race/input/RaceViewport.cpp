/*
 * Copies the camera's rectangle at the moment of the call; a later change needs another Capture.
 */
#include "race/input/RaceViewport.h"

#include "engine/graphics/Camera.h"
#include "race/camera/InGameCameraEffect.h"

namespace vantrel {

RaceViewport RaceViewport::Capture() {
    const InGameCameraEffect* effect = InGameCameraEffect::instance();
    return effect ? RaceViewport{effect->camera->rect} : RaceViewport{};
}

}  // namespace vantrel
