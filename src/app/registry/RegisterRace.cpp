/*
 * Registers what a race is made of: motorbikes, riders, their effects, the two kinds of
 * controller, the cameras, and the manager with its road data. It ends by connecting KeyTouches,
 * which is not a registration.
 */
#include "app/KeyTouches.h"
#include "app/registry/Floors.h"
#include "engine/assets/Registry.h"
#include "race/ai/AIController.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/effects/BackfireController.h"
#include "race/effects/BrakeLightController.h"
#include "race/effects/FrontRearTireSkidController.h"
#include "race/effects/ParticleController.h"
#include "race/effects/TireSkidController.h"
#include "race/effects/TireSkidManager.h"
#include "race/flow/InGameManager.h"
#include "race/input/UserInputController.h"
#include "race/motion/BipDatas.h"
#include "race/motion/BipExportManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "race/road/RoadData.h"

namespace vantrel {

void RegisterRace(Registry& registry) {
    registry.Add<MotorbikeController, MotorbikeModel, RiderController, RiderModel, BipExportManager>();
    registry.Add<BackfireController, BrakeLightController, ParticleController>();
    registry.Add<FrontRearTireSkidController, TireSkidController, TireSkidManager>();
    registry.Add<AIController, UserInputController>();
    // CircuitBuilder::Build adds InGameManager and RoadData in code; listing them here lets
    // authored files name them too.
    registry.Add<InGameManager, RoadData, InGameCameraEffect, MotorbikeCamera>();
    // Only the type and its path are given here. RegisterModels provides the library that is found
    // at that path.
    registry.AddAsset<BipDatas>(BipDatas::ASSET_PATH);

    KeyTouches::Connect();
}

}  // namespace vantrel
