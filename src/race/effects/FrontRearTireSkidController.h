#pragma once

// The two skid strips of one motorbike. It stays inactive in a template, so that only race copies reserve room in
// the scene's skid mesh.

#include "engine/scene/Component.h"

namespace vantrel {

class MotorbikeModel;
class TireSkidController;

class FrontRearTireSkidController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves the model for the world's origin and follows the model's two contact points.
    void Initialize(const MotorbikeModel& model);

    float brakeRightOffset() const;
    void setBrakeRightOffset(float value);
    float brakeWidth() const;
    void setBrakeWidth(float value);

    void AddBrake();
    void UnactiveBrake();

    Ref<TireSkidController> frontTireBrakeSkid, rearTireBrakeSkid;
};

}  // namespace vantrel
