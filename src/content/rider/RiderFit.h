#pragma once

// Keeps a rider's hands on the grips and his feet on the pegs of whichever motorbike he is on. It adjusts the finished
// pose for drawing only: the bones are put back before the next frame, so nothing that poses them ever sees its work.

#include "content/rider/Skeleton.h"
#include "engine/scene/Component.h"

namespace vantrel {

class RiderController;
class RiderModel;

class RiderFit : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<RiderController> rider;
    Ref<RiderModel> model;

private:
    void EveryFrame() override { Restore(); }
    void AfterFrame() override;
    void Disabled() override { Restore(); }

    void Restore();

    Skeleton _unfitted;
    bool _isFitted = false;
};

}  // namespace vantrel
