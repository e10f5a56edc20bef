/*
 * Sets up a race from its options, runs it in frames of a fixed length, and keeps a record for
 * each link along with a hash of how the motorbikes moved. The constructor chooses the race, loads
 * its scene and, without screens, does the work of mounting the riders and starting the camera.
 * Start then lets the race begin, and Step is called until isOver. The choice is written into the
 * shared GamePlaying, GameSetting and GameData, so it stays in force after the object is gone.
 */
#include "app/TrialRace.h"

#include <bit>
#include <stdexcept>

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/tools/CTime.h"
#include "race/ai/AIController.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"

namespace vantrel {
namespace {

constexpr float MOUNTING_TIME = 4;  // Longer than the riders' start clip.
constexpr float READY_TIME = 0.55f;
constexpr float TIME_LIMIT_OF_A_LAP = 240;
constexpr std::uint64_t HASH_PRIME = 0x100000001b3;

// Rounds to whole frames: 1 s in steps of 0.3 s is 3 frames, or 0.9 s. The step must be above
// zero.
void RunFor(float seconds, float step) {
    for (long frames = std::lround(seconds / step); frames > 0; --frames) Engine::Step(step);
}

// Takes the first motorbike of the class, adds it to the owned ones with its default oil and tire,
// and selects it by the index that this returns.
void SelectMotorbikeOf(const std::string& class_) {
    GameData& data = GameData::instance();
    for (const MotorbikeData& motorbike : data.motorbikeDatas) {
        if (motorbike.class_ != class_) continue;
        data.setSelectPurchaseMotorbikeIndex(
            data.AddPurchaseMotorbike(motorbike.ID, motorbike.defaultEngineOilID, motorbike.defaultTireID));
        return;
    }
    throw std::invalid_argument("There is no motorbike of class \"" + class_ + "\".");
}

}  // namespace

std::vector<std::string> TrialRace::MapNames() {
    // A race without a map name gives the start that the maps' scene names share; what follows it
    // in a path is the map's name.
    const std::string prefix = "Scenes/" + RaceData().sceneName();
    std::vector<std::string> names;
    for (const std::string& path : Resources::List("Scenes")) {
        if (path.starts_with(prefix)) names.push_back(path.substr(prefix.size()));
    }
    return names;
}

TrialRace::TrialRace(Options options) : _options(std::move(options)) {
    ChooseRace();
    // Has to come before the scene is loaded, so that no handler is left to answer when the grid
    // is ready.
    if (!_options.withScreens) InGameManager::gridReady().Clear();
    Scenes::Load(GamePlaying::instance().raceData.sceneName());
    RunFor(2 * _options.step, _options.step);
    // Needs the links, which is why two frames run first. From here on a record belongs to the
    // link with the same index.
    _records.resize(manager().allLinks.size());
    if (_options.withScreens) return;

    MotorbikeCamera& rig = *InGameCameraEffect::instance()->motorbikeCamera;
    rig.setEnabled(true);
    rig.Initialize(*player().motorbike, player().rider, static_cast<int>(GameSetting::instance().camera), nullptr,
                   nullptr, nullptr);
    for (const LinkController* link : manager().allLinks) link->rider->accelerationBrakeHandleEnable = true;
    RunFor(MOUNTING_TIME, _options.step);
}

void TrialRace::ChooseRace() const {
    GamePlaying& playing = GamePlaying::instance();
    playing.raceType = _options.rivalsLevel ? RaceType::Campaign : RaceType::Practice;
    playing.raceData = {};
    playing.raceData.mapName = _options.mapName;
    // Without a rivals' level this keeps the default of the fresh raceData, so the reset above
    // must come first.
    playing.raceData.AILevel = _options.rivalsLevel.value_or(playing.raceData.AILevel);
    playing.raceData.lapCount = _options.laps;
    playing.raceData.playerCount = _options.racers;
    if (!Scenes::Exists(playing.raceData.sceneName())) {
        throw std::invalid_argument("There is no map \"" + _options.mapName + "\".");
    }

    GameSetting::instance().administratorUserAI = _options.computerRidesPlayer;
    GameSetting::instance().Apply();
    // Raised when the step is longer, but never lowered: a limit of 0.1 becomes 0.25 for a step of
    // 0.25, and stays for one of 0.02.
    CTime::instance().maximumAllowedTimestep = std::max(CTime::instance().maximumAllowedTimestep, _options.step);
    GameData::instance().Load();
    // The result screen books the race by its record, and without one it would leave the scene.
    for (PracticeData& practice : GameData::instance().practiceDatas) {
        // Points into GameData's own list, so it is taken after Load has filled that list.
        if (_options.withScreens && practice.mapName == _options.mapName) playing.realRaceData = &practice;
    }
    SelectMotorbikeOf(_options.class_);
    // The motorbike selected just above, so the upgrades go to that one.
    PurchaseMotorbike& owned = *GameData::instance().selectPurchaseMotorbike();
    owned.upgradeSpeedLevel = owned.upgradeTorqueLevel = _options.upgradeLevel;
    owned.upgradeCurveLevel = owned.upgradeBrakeLevel = _options.upgradeLevel;
}

// Valid only once the race's scene has made its manager; player() relies on it too.
InGameManager& TrialRace::manager() const {
    return *InGameManager::instance();
}

LinkController& TrialRace::player() const {
    return *manager().userLink;
}

// With screens, frames run until the race's own flow starts the player's result board. Without
// them, the computer's riders are made ready, given READY_TIME, and then all links are released in
// the same frame.
void TrialRace::Start() {
    if (_options.withScreens) {
        while (!player().motorbike->resultBoard.start) Engine::Step(_options.step);
        return;
    }
    for (const LinkController* link : manager().allLinks) {
        // A link without a computer rider has no AI.
        if (link->AI) link->AI->ready = true;
    }
    RunFor(READY_TIME, _options.step);
    for (const LinkController* link : manager().allLinks) {
        link->motorbike->accelerationBrakeHandleEnable = true;
        link->motorbike->setNeutralRPMEnable(false);
        link->motorbike->resultBoard.Start();
    }
}

void TrialRace::Step() {
    Engine::Step(_options.step);
    ++_frames;
    for (std::size_t i = 0; i < _records.size(); ++i) Observe(*manager().allLinks[i], _records[i]);
}

void TrialRace::Observe(const LinkController& link, Record& record) {
    const MotorbikeController& motorbike = *link.motorbike;
    const Vector3& position = motorbike.model->root->localPosition();
    const Quaternion& rotation = motorbike.model->root->localRotation();
    for (const float value :
         {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w, motorbike.speed.now}) {
        // Hashes the bits of each float, so the smallest difference in a position or a speed
        // shows. The multiplication makes the order of values and links count as well.
        _stateHash = (_stateHash ^ std::bit_cast<std::uint32_t>(value)) * HASH_PRIME;
    }

    // Stands below the hash, which goes on covering riders that have finished, while their records
    // stay as they were at the finish.
    if (record.finished) return;
    const RoadType road = motorbike.road;
    ++record.frames;
    // Adds 1 for a frame on dirt or grass and 0 otherwise. The values below are running totals of
    // the motorbike, so they are copied and not added up.
    record.framesOffRoad += road == RoadType::NormalDirt || road == RoadType::Dirt || road == RoadType::Grass;
    record.wallHits = motorbike.roadLimitHitCount;
    record.totalTime = motorbike.resultBoard.totalLapTime.time();
    record.bestLap = motorbike.resultBoard.bestLapTime.time();
    // The lap count passes the number of laps at the finish: a race of 3 laps ends on reaching 4.
    // Set last, so the finishing frame still counts.
    record.finished = motorbike.resultBoard.lap > _options.laps;
}

// Ends at the time limit even if somebody is still riding: 3 laps allow 720 s of race time.
bool TrialRace::isOver() const {
    return std::ranges::all_of(_records, &Record::finished) ||
           seconds() > TIME_LIMIT_OF_A_LAP * static_cast<float>(_options.laps);
}

}  // namespace vantrel
