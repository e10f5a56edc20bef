/*
 * Bends the rider's finished pose to fit his motorbike, once per frame. `AfterFrame` saves the
 * bones as they stand, fits a copy and writes that to the model; `Restore` puts the saved bones
 * back at the next frame or when the component is disabled. `_isFitted` tells whether there is
 * anything to put back.
 */
#include "content/rider/RiderFit.h"

#include "content/rider/RiderBuilder.h"
#include "content/rider/RidingPosition.h"
#include "engine/assets/Fields.h"
#include "foundation/tools/DistanceLOD.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"

namespace vantrel {

namespace {

/// Metres from which a rider is too small for his fit to show.
constexpr float FIT_DISTANCE = 30;

bool IsFarFromCamera(const Transform& rider) {
    // Without a target nobody counts as far, so the fit goes on.
    return DistanceLOD::target && glm::distance(DistanceLOD::target->position(), rider.position()) > FIT_DISTANCE;
}

}  // namespace

void RiderFit::Describe(Fields& fields) {
    fields.Add("rider", rider);
    fields.Add("model", model);
}

void RiderFit::AfterFrame() {
    const MotorbikeController* motorbike = rider ? rider->motorbike() : nullptr;
    const RiderSeat* seat = motorbike ? motorbike->GetComponent<RiderSeat>() : nullptr;
    // Leaves before `_isFitted` is set, so the bones stay untouched. Distance matters only in
    // play.
    if (!seat || (rider->play && IsFarFromCamera(transform()))) return;

    for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
        const Transform& joint = *model->bip.bips[bone];
        _unfitted.SetLocal(bone, {joint.localPosition(), joint.localRotation()});
    }
    Skeleton pose = _unfitted;
    const RidingPosition position(seat->cockpit);
    if (rider->play) {
        // The pose is measured from the root bone's parent, so the motorbike's grip has to be
        // brought into that space too.
        const Transform& space = *model->bip.bips[Bones::BIP]->parent();
        const auto inSpace = [&](const Transform& part) {
            return Placement{space.InverseTransformPoint(part.position()), Inverse(space.rotation()) * part.rotation()};
        };
        if (motorbike->model) {
            pose.Place(Bones::BIP_R_HAND, RidingPosition::TurnedOnGrip(inSpace(*motorbike->model->rightHandPosition),
                                                                       inSpace(*model->bip.bips[Bones::BIP_R_HAND])));
        }
        // At a standstill this is 0, which selects the presets for the lowered right leg; from
        // `LEG_DOWN_SPEED` on it is 1, for both feet up.
        position.FitRace(pose, motorbike->riderPosition,
                         Clamp01(motorbike->speed.now / RiderController::LEG_DOWN_SPEED));
    } else {
        position.FitClip(pose, transform().InverseTransformPoint(motorbike->modelOriginal->riderPosition->position()));
    }
    ApplyPose(pose, *model);
    _isFitted = true;
}

void RiderFit::Restore() {
    if (_isFitted && model) ApplyPose(_unfitted, *model);
    // Clearing the flag keeps a second call from writing an old pose over a newer one.
    _isFitted = false;
}

}  // namespace vantrel
