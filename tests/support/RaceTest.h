#pragma once

#include <optional>

#include "app/TrialRace.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "support/EngineTest.h"

namespace vantrel {

/// A race with the game's own motorbikes and riders.
class RaceTest : public EngineTest {
protected:
    /// The player alone, under a green light, at the origin of endless level asphalt and facing +z. `extras` are
    /// further objects of the scene, as YAML indented by two. No input works his controls.
    void StartOnProvingGround(const std::string& extras = "", const std::string& class_ = "C");

    /// Puts the motorbike at a speed, as if it had ridden up to it.
    void SetSpeed(float speed) const { motorbike().speed.SetNow(speed, 0); }
    /// Steps until the condition holds, and tells whether it did within that many seconds.
    template <class Condition>
    bool RunUntil(Condition condition, float seconds = 30) {
        for (const double end = race->seconds() + seconds; race->seconds() < end; race->Step()) {
            if (condition()) return true;
        }
        return false;
    }

    MotorbikeController& motorbike() const { return *race->player().motorbike; }
    RiderController& rider() const { return *race->player().rider; }
    Transform& root() const { return *motorbike().model->root; }

    std::optional<TrialRace> race;
};

}  // namespace vantrel
