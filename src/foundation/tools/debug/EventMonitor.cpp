/*
 * Registers the switches as fields and turns callback notices into log lines. The overrides in the
 * class hand `Note` their switch, their own name and an optional argument, and it alone decides
 * whether to write.
 */
#include "foundation/tools/debug/EventMonitor.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/host/Log.h"

namespace vantrel {

void EventMonitor::Describe(Fields& fields) {
    fields.Add("showCreated", showCreated);
    fields.Add("showEnabled", showEnabled);
    fields.Add("showStarted", showStarted);
    fields.Add("showPhysicsStep", showPhysicsStep);
    fields.Add("showEveryFrame", showEveryFrame);
    fields.Add("showAfterFrame", showAfterFrame);
    fields.Add("showDrawOverlay", showDrawOverlay);
    fields.Add("showOnDrawGizmos", showOnDrawGizmos);
    fields.Add("showCollisionEntered", showCollisionEntered);
    fields.Add("showTriggerEntered", showTriggerEntered);
    fields.Add("showTriggerStayed", showTriggerStayed);
    fields.Add("showApplicationPaused", showApplicationPaused);
    fields.Add("showApplicationQuitting", showApplicationQuitting);
    fields.Add("showDisabled", showDisabled);
    fields.Add("showDestroyed", showDestroyed);
}

void EventMonitor::Note(bool isShown, std::string_view callback, std::string_view argument) const {
    // A trigger callback on "Player" touched by "Door" reads "TriggerEntered(Door) Player". The
    // switch is tested first, so a silent callback costs no formatting.
    if (isShown) Log::Debug(fmt::format("{}({}) {}", callback, argument, name()));
}

}  // namespace vantrel
