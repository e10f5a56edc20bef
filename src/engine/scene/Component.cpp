/*
 * Passes a component's routines and delayed calls to the scheduler with the component as owner,
 * and reports changes of its switch to the world.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace vantrel {

void Component::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _wasCreated) World::RefreshActivation(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_gameObject->activeInHierarchy() || _isDying) return {};
    // Set before the start, because the routine runs at once and may itself call StopAllRoutines,
    // which does nothing without this flag.
    _hasHadRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    Scheduler::Stop(routine);
}

void Component::StopAllRoutines() {
    if (_hasHadRoutines) Scheduler::StopAll(*this);
}

void Component::Invoke(float seconds, std::function<void()> call) {
    Scheduler::Invoke(*this, seconds, std::move(call));
}

void Component::CancelInvokes() {
    Scheduler::CancelInvokes(*this);
}

}  // namespace vantrel
