#pragma once

// The race camera's rig: five views of the player's motorbike, of which the current one runs after every frame.
// Slots 0 to 2 are the player's; 3 and 4 serve the result screen.

#include <array>

#include "foundation/tools/TuneUp_MonoBehaviour.h"
#include "race/camera/CameraViews.h"

namespace vantrel {

class LensFlareHelper;
class RiderController;

class MotorbikeCamera : public TuneUp_MonoBehaviour {
public:
    using CameraWave = vantrel::CameraWave;
    using DefaultCamera = view::DefaultCamera;
    using ThirdPersonCamera1 = view::ThirdPersonCamera1;
    using ThirdPersonCamera2 = view::ThirdPersonCamera2;
    using ThirdPersonFixCamera1 = view::ThirdPersonFixCamera1;
    using ThirdPersonFixCamera2 = view::ThirdPersonFixCamera2;

    static constexpr float INITIALIZE_X_ANGLE = 4;

    /// The HUD's groups that sway with the view. They may be null, destroyed, or pointed at something else.
    static Ref<Transform>& UI_Default_action() { return _stage.action.transform; }
    static Ref<Transform>& UI_Default_actionLeft() { return _stage.actionLeft.transform; }
    static Ref<Transform>& UI_Default_actionRight() { return _stage.actionRight.transform; }

    void Describe(Fields& fields) override;
    void AfterFrame() override;

    /// An index of -1 keeps `selectCameraIndex`.
    void Initialize(MotorbikeController& motorbike, RiderController* rider, int cameraIndex, Transform* action,
                    Transform* actionLeft, Transform* actionRight);
    /// Shows a slot, and leaves `selectCameraIndex` as it is.
    void ChangeCamera(int index);
    /// Selects the next slot; one that is marked `system` only when `system` is true.
    void ChangeCamera(bool system);

    ThirdPersonCamera2 thirdPersonCamera1;
    ThirdPersonCamera1 thirdPersonCamera2, thirdPersonCamera3;
    ThirdPersonFixCamera1 thirdPersonFixCamera1;
    ThirdPersonFixCamera2 thirdPersonFixCamera2;
    const std::array<DefaultCamera*, 5> cameras{&thirdPersonCamera1, &thirdPersonCamera2, &thirdPersonCamera3,
                                                &thirdPersonFixCamera1, &thirdPersonFixCamera2};
    int selectCameraIndex = 1;

private:
    static bool hasSubject();

    static inline CameraStage _stage;

    DefaultCamera* _view = nullptr;
    Ref<LensFlareHelper> _lensFlare;
};

}  // namespace vantrel
