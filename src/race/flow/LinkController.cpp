/*
 * Joins motorbike, rider and input into one racer. InitializePlay readies the motorbike first,
 * since the rider is initialized with it, and the input last, since its callback drives that
 * rider. InitializeInput can also be called later to swap the input alone.
 */
#include "race/flow/LinkController.h"

#include "race/ai/AIController.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"

namespace vantrel {

std::unique_ptr<LinkController> LinkController::InitializePlay(MotorbikeController& motorbike,
                                                               int motorbikePositionIndex,
                                                               const Vector3& motorbikePosition,
                                                               const Vector3& motorbikeForward, RiderController& rider,
                                                               InputController& input, bool user) {
    auto link = std::make_unique<LinkController>();
    link->motorbike = motorbike;
    link->rider = rider;
    motorbike.InitializePlay(motorbikePosition, motorbikeForward, user);
    rider.InitializePlay(motorbike);
    link->InitializeInput(motorbikePositionIndex, input);
    return link;
}

void LinkController::InitializeInput(int motorbikePositionIndex, InputController& newInput) {
    // Passing the present input again sets it up anew without destroying it.
    if (input && input != &newInput) {
        input->onInput.Clear();
        Destroy(&input->gameObject());
    }
    input = newInput;
    AI = dynamic_cast<AIController*>(&newInput);

    // Clearing first keeps a reused input from calling the rider twice. The callback holds its own
    // reference to the rider, so a later change of rider takes effect here only through another
    // InitializeInput.
    newInput.onInput.Clear();
    newInput.onInput.Add(*rider, [target = rider](InputController::InputCode code, float value) {
        if (code == InputController::InputCode::Handle) target->setHandleTarget(value);
        if (code == InputController::InputCode::AcceleratorBrake) target->setAcceleratorBrake(value);
    });
    newInput.Initialize(motorbikePositionIndex, *motorbike);
}

}  // namespace vantrel
