/*
 * Runs the life of the player's state: reset to defaults, load, save, restart and factory reset.
 * The player's ID determines the key category, so it is set before anything is read. `Initialize`
 * clears `_load` and `Load` sets it, and `Save` writes only while it is set. `counters()` drives
 * reset, load and save alike, while the smaller `RewardCounters()` serves only the check for
 * changed rewards.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/GameRealtimeManager.h"
#include "data/player/PlayerKeys.h"
#include "engine/scene/Scenes.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/tools/SystemTool.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {
namespace {

constexpr const char* START_UP_SCENE = "Initialize2";
constexpr std::string_view DEVICE_KEY = "deviceUniqueID";

// Shared by the static accessors. The category is derived from the ID, so change the ID through
// `setID`, which rebuilds it.
std::string playerID;
std::string playerCategory;

std::string LoadOrMakeDeviceID() {
    std::string identifier = Brenth::PlayerPrefs::GetString(DEVICE_KEY, "");
    if (identifier.empty()) {
        // Stored on first use, so later runs read the same identifier back instead of asking the
        // system again.
        identifier = SystemTool::deviceUniqueID();
        Brenth::PlayerPrefs::SetString(DEVICE_KEY, identifier);
        Brenth::PlayerPrefs::Save();
    }
    return identifier;
}

}  // namespace

const std::string& GameData::ID() {
    return playerID;
}

void GameData::setID(std::string ID) {
    playerID = std::move(ID);
    BuildPlayerPrefsCategory();
}

const std::string& GameData::playerPrefsCategory() {
    // A built category contains at least its brackets, so empty can only mean not built yet.
    if (playerCategory.empty()) BuildPlayerPrefsCategory();
    return playerCategory;
}

void GameData::BuildPlayerPrefsCategory() {
    // A guest gets "[GameData] " and a player with the ID 42 gets "[42.GameData] ".
    playerCategory = "[" + (playerID.empty() ? "" : playerID + ".") + PLAYER_PREFS_CATEGORY + "] ";
}

const std::string& GameData::deviceUniqueID() {
    static const std::string identifier = LoadOrMakeDeviceID();
    return identifier;
}

Event<const GameData::Restarting&>& GameData::restarting() {
    // Built on the first call, so subscribing works even during static initialisation.
    static Event<const Restarting&> event;
    return event;
}

// A counter missing from this list is neither reset, loaded nor saved.
std::vector<intItemData*> GameData::counters() {
    return {&level,
            &experience,
            &coin,
            &oil,
            &helmet,
            &mileage,
            &upgradeSpeedPiece,
            &upgradeTorquePiece,
            &upgradeCurvePiece,
            &upgradeBrakePiece,
            &worldRecord,
            &oil_UpgradePieceAdvertise,
            &helmetAdvertise,
            &engineOilAdvertise,
            &iOS_engineOilAdvertise,
            &tireAdvertise,
            &iOS_tireAdvertise,
            &worldRecordAdvertise};
}

std::vector<intItemData*> GameData::RewardCounters() {
    return {&level,
            &experience,
            &coin,
            &oil,
            &helmet,
            &upgradeSpeedPiece,
            &upgradeTorquePiece,
            &upgradeCurvePiece,
            &upgradeBrakePiece};
}

bool GameData::isDifferent() {
    return std::ranges::any_of(RewardCounters(), [](const intItemData* counter) { return counter->different != 0; });
}

void GameData::ResetDifferent() {
    for (intItemData* counter : RewardCounters()) counter->different = 0;
    // Cleared here as well, although `isDifferent` does not look at the mileage.
    mileage.different = 0;
}

void GameData::LoadRemoveAdvertise() {
    // The bool calls take only the bare key, so the player's category has to be chosen first.
    PlayerKeys::UseCategory();
    removeAdvertise = PlayerPrefsTool::GetBool("removeAdvertise", false);
}

void GameData::SaveRemoveAdvertise() const {
    PlayerKeys::UseCategory();
    PlayerPrefsTool::SetBool("removeAdvertise", removeAdvertise);
    PlayerPrefsTool::Save();
}

void GameData::Initialize(bool destroy) {
    // Cleared first, so that a `Save` during the reset cannot write defaults over the stored
    // state.
    _load = false;
    GameRealtimeManager::instance();
    setID("");
    userName = "Guest";
    userImage = nullptr;

    for (intItemData* counter : counters()) counter->Initialize();
    InitializeMotorbike(destroy);
    InitializeRider(destroy);
    InitializeSuit(destroy);
    InitializeHelmet(destroy);
    notifyRewardDatas.Clear();
    _readNotifyReward = true;
    for (OilData& offer : oilDatas) offer.try_ = offer.maxTry;
    InitializeEvent();
    InitializeCampaign();
    for (WorldRecordData& race : worldRecordDatas) {
        race.leaderboard = LeaderboardHelper::NewLeaderboard(race.gameServiceID());
    }
    _lapTimeDatas.Clear();
}

void GameData::Load() {
    // Starts from defaults, so nothing of the previous player remains where the new one has no
    // saved value.
    Initialize(true);
    _load = true;
    // Must precede the reads below, which would otherwise look under the guest's keys.
    setID(GameServiceHelper::ID());
    userName = GameServiceHelper::userName();
    userImage = GameServiceHelper::userImage();

    for (intItemData* counter : counters()) {
        counter->Load();
        // The flag takes its place right after `worldRecord`, in the same position as in `Save`.
        if (counter == &worldRecord) LoadRemoveAdvertise();
    }
    // The screens look up where the level began, one entry before its own.
    level.setValue(std::clamp(level.value(), 1, static_cast<int>(levelExperienceDatas.size())));
    // A level corrected by the clamp must not show up in `isDifferent` as a reward.
    level.different = 0;
    LoadMotorbike();
    LoadRider();
    LoadSuit();
    // Follows the rider, because the selected helmet is a copy mounted on the selected rider.
    LoadHelmet();
    LoadNotifyReward();
    ReadNotifyReward();
    LoadOil();
    LoadEvent();
    LoadCampaign();
    LoadLapTime();
}

void GameData::Save() {
    if (!_load) return;
    PlayerPrefsTool::Save([this] {
        for (const intItemData* counter : counters()) {
            counter->Save();
            if (counter == &worldRecord) SaveRemoveAdvertise();
        }
        SavePurchaseMotorbikes();
        SaveSelectPurchaseMotorbikeIndex();
        SavePurchaseRiders();
        SaveSelectPurchaseRiderIndex();
        SavePurchaseSuits();
        SaveSelectPurchaseSuitIndex();
        SavePurchaseHelmets();
        SaveSelectPurchaseHelmetIndex();
        SaveNotifyReward();
        SaveOil();
        SaveEvent();
        SaveCampaign();
        SaveLapTime();
        return true;
    });
}

void GameData::Restart(bool initializeSkip, bool logout, bool saveAll) {
    restarting()({.initializeSkip = initializeSkip});
    if (logout) GameServiceHelper::Logout();
    // Has to come before `_load` is cleared, since `Save` does nothing after that.
    if (saveAll) GameRealtimeManager::SaveAll();
    // The table may now hold a cloud copy, which a pause before the next `Load` must not cover with the old state.
    _load = false;
    // The selected models outlive scene loads and would otherwise stay active in the start-up
    // scene.
    DeactivateSelectedModels();
    Scenes::Load(START_UP_SCENE);
}

void GameData::ResetFactory() {
    restarting()({.factoryReset = true});
    GameServiceHelper::Logout();
    // Also clears `_load`, so a later `Save` cannot write the old state back into the erased
    // store. With false the selections stay, and the branches below deal with them.
    Initialize(false);
    PlayerPrefsTool::DeleteAll();
    PlayerPrefsTool::Save();

    // An empty scene name means that no game is running. There is then no start-up scene to begin
    // afresh from, so the selections and the manager objects are removed by hand.
    const bool isGameRunning = !Scenes::activeName().empty();
    if (isGameRunning) {
        DeactivateSelectedModels();
        Scenes::Load(START_UP_SCENE);
        return;
    }
    setSelectPurchaseMotorbikeIndex(-1);
    setSelectPurchaseRiderIndex(-1);
    setSelectPurchaseSuitIndex(-1);
    setSelectPurchaseHelmetIndex(-1);
    for (const char* manager : {"AudioController", "GameRealtimeManager", "CTime"}) {
        DestroyImmediate(GameObject::Find(manager));
    }
}

}  // namespace vantrel
