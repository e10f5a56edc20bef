// The motorbike and its rider in front of the title's picture. They are the scene's own, since the title is shown
// before any player is loaded. On every shape of screen they keep their place on the painted road.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class MotorbikeController;
class RiderController;

class TitleRider final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Camera> camera;
    Ref<MotorbikeController> motorbike;
    Ref<RiderController> rider;
    Ref<GameObject> helmet;

private:
    void Started() override;
};

}  // namespace vantrel
