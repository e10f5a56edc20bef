/*
 * Fits the camera to the screen and then poses the motorbike and its helmeted rider, once, when
 * the scene starts.
 */
#include "screens/lobby/startup/TitleRider.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {

void TitleRider::Describe(Fields& fields) {
    fields.Add("camera", camera);
    fields.Add("motorbike", motorbike);
    fields.Add("rider", rider);
    fields.Add("helmet", helmet);
}

void TitleRider::Started() {
    camera->fieldOfView = LobbyCameraEffect::FitToScreen(camera->fieldOfView);
    // The motorbike is posed at its own present place, so the scene decides where it stands. The
    // rider follows, since it is handed that motorbike.
    const Transform& place = motorbike->transform();
    motorbike->InitializeShow(place.localPosition(), place.localEulerAngles(), true);
    GameData::SetHelmetToRider(rider, helmet);
    rider->InitializeShow(*motorbike, RiderController::ShowType::IdleOnly);
}

}  // namespace vantrel
