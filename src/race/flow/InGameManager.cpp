/*
 * Runs the race scene from set-up to clean-up. Started takes over from the lobby, builds the grid
 * and charges the advance distance; SetMileage settles that charge when the application quits or
 * the object is destroyed, whichever comes first. Both depend on userLink, which the grid sets.
 * OnDrawGizmos serves authoring: two switches place the camera and fit the mini map.
 */
#include "race/flow/InGameManager.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GamePlaying.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/host/Log.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Widget.h"
#include "foundation/audio/AudioController.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/GameObjectTool.h"
#include "foundation/tools/LensFlareHelper.h"
#include "foundation/ui/UI.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/road/RoadData.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {

const int InGameManager::PENALTY_MILEAGE = GameData::PENALTY_MILEAGE;

// The function-local static is built on the first call, so listeners can subscribe before a race
// scene exists.
Event<>& InGameManager::leftLobby() {
    static Event<> event;
    return event;
}

Event<>& InGameManager::gridReady() {
    static Event<> event;
    return event;
}

void InGameManager::Describe(Fields& fields) {
    fields.Add("mapName", mapName);
    fields.Optional("mapNameModel", mapNameModel);
    fields.Optional("mapAllGoogle", mapAllGoogle);
    fields.Optional("mapAllApple", mapAllApple);
    fields.Optional("light", light);
    fields.Optional("lensFlare", lensFlare);
    fields.Optional("roadData", roadData);
    fields.Add("motorbikeLineupSpace", motorbikeLineupSpace);
    fields.Add("motorbikeStartPosition", motorbikeStartPosition);
    fields.Add("audioID", audioID);
    fields.Add("miniMap", miniMap);
    fields.Add("updateCameraPosition", updateCameraPosition);
    fields.Add("updateMiniMap", updateMiniMap);
}

void InGameManager::Created() {
    _instance = this;
    UI::rootChannel = UI::RootChannel::_3D;
}

void InGameManager::Started() {
    Destroy(mapAllApple);
    TakeOverFromLobby();

    GameData& data = GameData::instance();
    const RaceData& race = GamePlaying::instance().raceData;
    // Comes before BuildGrid, which reads the balance data while it tunes the rivals.
    mapAIBalanceData = data.GetMapAIBalanceData(mapName);
    lapCount = race.lapCount;
    BuildGrid(race.playerCount);

    data.AddMileage(PENALTY_MILEAGE, true);
    // Needs the player's link that BuildGrid made. gridReady is raised last so that its listeners
    // find the links, lap count and time scale set.
    timeScale = data.GetTimeScale(userLink->motorbike->TotalTorque(0));
    gridReady()();
}

void InGameManager::TakeOverFromLobby() {
    leftLobby()();
    LeaderboardHelper::instance()->setAutoUpdate(false);
    GameEnvironment::instance().setLight(light);
    if (const InGameCameraEffect* effect = InGameCameraEffect::instance()) {
        DistanceLOD::target = effect->camera->transform();
        if (lensFlare) lensFlare->target = effect->camera->transform();
    }
}

void InGameManager::ApplicationPaused(bool paused) {
    // Resuming does not clear the flag here, so it records that a pause took place.
    if (paused) applicationPause = true;
}

// The player's motorbike may be gone by the time that this object is destroyed.
void InGameManager::ApplicationQuitting() {
    SetMileage();
}

void InGameManager::Destroyed() {
    // Books nothing more if quitting has done so already. The settings below live outside this
    // object and would otherwise carry over into the next scene.
    SetMileage();
    CTime::instance().timeScale = 1;
    UI::rootChannel = UI::RootChannel::_2D;
    if (AudioController* audio = AudioController::ExistingInstance()) audio->allVolume = 1;
}

LinkController* InGameManager::MotorbikePhysicsRootToLink(const Transform* root) const {
    // The position in motorbikePhysicsRoots is also the position in allLinks. A null root gives
    // null even if the list holds an empty reference.
    const auto found = std::ranges::find(motorbikePhysicsRoots, root, &Ref<Transform>::get);
    return root && found != motorbikePhysicsRoots.end() ? allLinks[found - motorbikePhysicsRoots.begin()] : nullptr;
}

MotorbikeController* InGameManager::MotorbikePhysicsRootToMotorbike(const Transform* root) const {
    const LinkController* link = MotorbikePhysicsRootToLink(root);
    return link ? link->motorbike.get() : nullptr;
}

void InGameManager::SetMileage() {
    if (mileageSave || !userLink) return;  // Without a grid, nothing was charged.
    mileageSave = true;
    // A distance already set from outside wins; the motorbike's own count is the fallback while
    // mileage is 0.
    if (mileage == 0 && userLink->motorbike) mileage = userLink->motorbike->mileage;

    const int metres = std::max(0, static_cast<int>(mileage));  // Rolling backward earns no refund.
    GameData& data = GameData::instance();
    // This amount and the charge in Started add up to the metres ridden: 1234.9 is cut to 1234,
    // and -3 counts as 0.
    data.AddMileage(metres - PENALTY_MILEAGE, false);
    data.mileage.different = metres;
}

void InGameManager::OnDrawGizmos() {
    // The exchange clears the switch as it reads it, so setting it runs the job once.
    if (std::exchange(updateCameraPosition, false)) PlaceCameraAtGrid();
    if (std::exchange(updateMiniMap, false)) FitMiniMap();
}

void InGameManager::PlaceCameraAtGrid() {
    constexpr Vector3 OFFSET{0, 3, -50};
    constexpr Vector3 TILT{10, 0, 0};
    const GameObject* camera = GameObject::Find("3D Camera (InGame)");
    const GameObject* grid = GameObject::Find(mapName + "/Motorbike Position");
    if (!camera || !grid) return;
    // Position and rotation are set outright, so the offset and the tilt have to follow them.
    camera->transform().setPosition(grid->transform().position());
    camera->transform().setRotation(grid->transform().rotation());
    camera->transform().Translate(OFFSET);
    camera->transform().Rotate(TILT);
}

void InGameManager::FitMiniMap() {
    const auto* road = GameObjectTool::Find<Collider>(mapName + "/Road");
    if (!road) return Log::Error("[InGameManager] error: road null.");
    const auto* background = GameObjectTool::Find<Widget>("UI Root (3D)/UI_InGame_Main/Default/Mini Map/Background");
    if (!background) return Log::Error("[InGameManager] error: mini map background null.");
    miniMap.Fit(road->bounds(), background->size());
}

}  // namespace vantrel
