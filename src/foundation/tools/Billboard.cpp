/*
 * Takes the main camera's transform once at the start, then faces it each frame and clears the
 * angles that are switched off.
 */
#include "foundation/tools/Billboard.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"

namespace vantrel {

void Billboard::Describe(Fields& fields) {
    fields.Add("lookXAngle", lookXAngle);
    fields.Add("lookYAngle", lookYAngle);
    fields.Add("lookZAngle", lookZAngle);
}

void Billboard::Started() {
    if (const Camera* camera = Camera::main()) _mainCamera = camera->transform();
}

void Billboard::EveryFrame() {
    if (!_mainCamera) return;
    transform().LookAt(_mainCamera->position());
    // A flag counts as 0 or 1: with the defaults, local angles (10, 30, 5) become (0, 30, 0).
    transform().setLocalEulerAngles(transform().localEulerAngles() * Vector3(lookXAngle, lookYAngle, lookZAngle));
}

}  // namespace vantrel
