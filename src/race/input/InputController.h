#pragma once

// The source of one racer's commands, be it the player or the computer. Its only output is `onInput`.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vantrel {

class MotorbikeController;

class InputController : public Component {
public:
    enum class InputCode {
        Start,
        Escape,
        AcceleratorBrake,  ///< -1 full brake .. +1 full throttle
        Handle,            ///< -1 full left .. +1 full right
    };

    /// The racer's link calls this after it has bound `onInput`.
    virtual void Initialize(int /*motorbikePositionIndex*/, MotorbikeController& /*motorbike*/) {}

    Event<InputCode, float> onInput;
};

}  // namespace vantrel
