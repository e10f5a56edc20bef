/*
 * Runs one view at a time on a stage that is static, and so shared by every instance. Initialize
 * builds the stage and opens a view, ChangeCamera closes one view before opening the next, and
 * AfterFrame updates the current one.
 */
#include "race/camera/MotorbikeCamera.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/GameObjectTool.h"
#include "foundation/tools/LensFlareHelper.h"
#include "race/motorbike/MotorbikeController.h"

namespace vantrel {

void MotorbikeCamera::Describe(Fields& fields) {
    TuneUp_MonoBehaviour::Describe(fields);
    fields.Add("thirdPersonCamera1", thirdPersonCamera1);
    fields.Add("thirdPersonCamera2", thirdPersonCamera2);
    fields.Add("thirdPersonCamera3", thirdPersonCamera3);
    fields.Add("thirdPersonFixCamera1", thirdPersonFixCamera1);
    fields.Add("thirdPersonFixCamera2", thirdPersonFixCamera2);
    fields.Add("selectCameraIndex", selectCameraIndex);
}

bool MotorbikeCamera::hasSubject() {
    return _stage.motorbike && _stage.motorbike->model && _stage.target;
}

void MotorbikeCamera::Initialize(MotorbikeController& motorbike, RiderController*, int cameraIndex, Transform* action,
                                 Transform* actionLeft, Transform* actionRight) {
    // The old view must close while the stage still holds its HUD groups, because the new groups
    // below record their poses as they are at that moment. Clearing `_view` keeps ChangeCamera
    // from closing it again on the new stage.
    if (_view) std::exchange(_view, nullptr)->Close(_stage);
    if (_stage.target) Destroy(&_stage.target->gameObject());
    _stage = {.camera = GetComponent<Camera>(),
              .rig = transform(),
              .motorbike = motorbike,
              .target = GameObject::Create("Camera Target").transform(),
              .action = HudGroup(action),
              .actionLeft = HudGroup(actionLeft),
              .actionRight = HudGroup(actionRight),
              .pitchBonus = INITIALIZE_X_ANGLE};
    _lensFlare = GameObjectTool::Find<LensFlareHelper>("Lens Flare");

    for (DefaultCamera* slot : cameras) slot->Initialize();
    if (cameraIndex != -1) selectCameraIndex = cameraIndex;
    ChangeCamera(selectCameraIndex);
}

void MotorbikeCamera::ChangeCamera(int index) {
    if (!hasSubject()) return;
    if (_view) _view->Close(_stage);
    _view = cameras.at(index);
    _view->Changed(_stage);
    // Places the camera at once instead of leaving the last view's pose until the next frame.
    // Right after Initialize the frame time is 0.
    _view->Update(_stage);
}

void MotorbikeCamera::ChangeCamera(bool system) {
    const int count = static_cast<int>(cameras.size());
    // With slots 3 and 4 marked as system, a player at slot 2 passes both and lands on 0. If all
    // are marked, the count ends the search back at the starting slot.
    for (int tried = 0; tried < count; ++tried) {
        selectCameraIndex = (selectCameraIndex + 1) % count;
        if (system || !cameras[selectCameraIndex]->system) break;
    }
    ChangeCamera(selectCameraIndex);
}

void MotorbikeCamera::AfterFrame() {
    if (!_view || !hasSubject()) return;
    _stage.deltaTime = CTime::deltaTime();
    _view->Update(_stage);
    // The flare runs after the view, so that it meets the camera in this frame's pose.
    if (_lensFlare) _lensFlare->AfterFrame();
}

}  // namespace vantrel
