/*
 * Runs one endless routine that sleeps until the flame is activated, flashes it, and switches it
 * off again.
 */
#include "race/effects/BackfireController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "foundation/tools/RandomBox.h"

namespace vantrel {

void BackfireController::Describe(Fields& fields) {
    fields.Add("randomMinScale", randomMinScale);
    fields.Add("randomMaxScale", randomMaxScale);
}

void BackfireController::Created() {
    RendererSwitch::Created();
    setActive(false);
}

void BackfireController::Started() {
    // A repeated start would otherwise leave two routines resizing the same flame.
    StopAllRoutines();
    StartRoutine(Process());
}

Routine BackfireController::Process() {
    constexpr int BOX_SIZE = 50;
    // The upper bound is excluded, so a burst has 3 to 5 flashes. The boxes are built once and
    // serve every later burst.
    intRandomBox counts(SHOW_MIN_COUNT, SHOW_MAX_COUNT, BOX_SIZE);
    Vector3RandomBox scales(randomMinScale, randomMaxScale, BOX_SIZE);
    floatRandomBox delays(SHOW_MIN_DELAY, SHOW_MAX_DELAY, BOX_SIZE);
    while (true) {
        while (!active()) co_await NextFrame();
        for (int flashes = counts.random(); flashes > 0; --flashes) {
            transform().setLocalScale(scales.random());
            co_await Seconds(delays.random());
        }
        setActive(false);
    }
}

}  // namespace vantrel
