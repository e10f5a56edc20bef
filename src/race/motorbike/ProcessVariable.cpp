/*
 * Prepares the values that a motorbike's steps hand on from frame to frame, and clears them for a
 * new race.
 */
#include "race/motorbike/ProcessVariable.h"

#include "race/motorbike/MotorbikeController.h"

namespace vantrel {
namespace {

constexpr int GEAR_UP_AUDIO_RANDOM_COUNT = 3;
constexpr float GEAR_UP_AUDIO_RANDOM_PERCENT = 0.5f;
constexpr int BACKFIRE_RANDOM_COUNT = 4;
constexpr float BACKFIRE_RANDOM_PERCENT = 0.3f;
constexpr int RANDOM_BOX_SIZE = 50;
constexpr float WILLY_ACTION_TORQUE_RATIO = 0.05f;

}  // namespace

ProcessVariable::ProcessVariable()
    : m_gearUpRandomCheck(GEAR_UP_AUDIO_RANDOM_COUNT, GEAR_UP_AUDIO_RANDOM_PERCENT, RANDOM_BOX_SIZE),
      bf_activateRandomCheck(BACKFIRE_RANDOM_COUNT, BACKFIRE_RANDOM_PERCENT, RANDOM_BOX_SIZE) {}

void ProcessVariable::Reset(const MotorbikeController& motorbike) {
    *this = ProcessVariable();
    // The assignment above emptied the list; otherwise a second race would append to it. At a
    // total top speed of 200, ratio 0.17 gives 34 km/h.
    for (const float ratio : motorbike.changeGearSpeedRatios) {
        m_changeGearSpeeds.push_back(motorbike.speed.totalTop() * ratio);
    }
    m_changeGearSpeedsLastIndex = static_cast<int>(m_changeGearSpeeds.size()) - 1;
    // Offset slots 2 and 3 stay out: torque 100 with slot 1 at 20 gives 6.
    w_torque = (motorbike.torque + motorbike.torqueOffset1) * WILLY_ACTION_TORQUE_RATIO;
}

}  // namespace vantrel
