#pragma once

// One racer: a motorbike, its rider, and the input whose codes the link passes on to the rider.

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace vantrel {

class AIController;
class InputController;
class MotorbikeController;
class RiderController;

class LinkController {
public:
    /// Puts the three into play, in that order.
    static std::unique_ptr<LinkController> InitializePlay(MotorbikeController& motorbike, int motorbikePositionIndex,
                                                          const Vector3& motorbikePosition,
                                                          const Vector3& motorbikeForward, RiderController& rider,
                                                          InputController& input, bool user);

    /// Hands the racer to another input and destroys the present one; clear `input` first to keep that.
    void InitializeInput(int motorbikePositionIndex, InputController& newInput);

    Ref<MotorbikeController> motorbike;
    Ref<RiderController> rider;
    Ref<InputController> input;
    Ref<AIController> AI;  ///< The input again, when it is a computer rider.
};

}  // namespace vantrel
