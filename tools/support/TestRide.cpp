/*
 * Sets up a motorbike and rider on a flat box of ground and steps the engine itself, so time
 * passes only inside its own calls. The constructor puts both on show, Start switches them to play
 * and then enables the controls, and Ride is meant to follow Start.
 */
#include "support/TestRide.h"

#include "data/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"

namespace vantrel {

TestRide::TestRide(const MotorbikeData& record, int outfit) : _road(GameObject::Create("Road")) {
    constexpr float ROAD_SIZE = 4000;
    _road->setLayer(Layers::Of(RoadType::Normal));
    auto& ground = _road->AddComponent<BoxCollider>();
    ground.size = {ROAD_SIZE, 2, ROAD_SIZE};
    // The box is 2 thick, so centring it at -1 puts its top at height 0.
    ground.center = {0, -1, 0};

    const GameData& data = GameData::instance();
    motorbike = data.CreateMotorbike(record.ID, record.defaultTireID);
    // Suits and helmets wrap round separately: with 5 suits and 3 helmets, outfit 7 takes suit 2
    // and helmet 1.
    rider = data.CreateRider(data.riderDatas[0].ID, data.suitDatas[outfit % data.suitDatas.size()].ID,
                             data.helmetDatas[outfit % data.helmetDatas.size()].ID);
    motorbike->InitializeShow({}, {}, false);
    rider->InitializeShow(*motorbike, RiderController::ShowType::IdleOnly);
    Wait(0.1f);
}

TestRide::~TestRide() {
    Destroy(&rider->gameObject());
    Destroy(&motorbike->gameObject());
    Destroy(_road);
    Wait(0.1f);
}

void TestRide::Start() {
    constexpr float ON_THE_GRID = 2;
    motorbike->InitializePlay({}, {0, 0, 1}, false);
    rider->InitializePlay(*motorbike);
    Wait(ON_THE_GRID);
    motorbike->accelerationBrakeHandleEnable = true;
    rider->accelerationBrakeHandleEnable = true;
}

void TestRide::Ride(float acceleratorBrake, float handle, float seconds) {
    rider->setAcceleratorBrake(acceleratorBrake);
    rider->setHandleTarget(handle);
    Wait(seconds);
}

void TestRide::Wait(float seconds) {
    constexpr float FRAME = 1 / 60.f;
    // A part of a frame counts as a whole one: 0.04 seconds runs three frames.
    for (float time = 0; time < seconds; time += FRAME) Engine::Step(FRAME);
}

}  // namespace vantrel
