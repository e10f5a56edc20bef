#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/GameTables.h"
#include "data/counters/TimeItemData.h"
#include "data/player/LapTimeBook.h"
#include "data/player/NotifyRewards.h"
#include "data/player/OwnedList.h"
#include "engine/scene/Event.h"
#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

class MotorbikeController;
class RiderController;
class Texture;

/// The design tables and the whole saved state of the current player. Each player's keys lie under a category of their
/// own in the one save file. After `Load` every owned item exists in the catalogue and one of each kind is selected;
/// the selected models outlive scene loads. Each `Save...` operation ends with a save, which a transaction holds back.
class GameData : public GameTables, public EasyScriptableObject<GameData> {
public:
    using CampaignData = vantrel::CampaignData;
    using CampaignETCRewardData = vantrel::CampaignETCRewardData;
    using CampaignGroupData = vantrel::CampaignGroupData;
    using CoinData = vantrel::CoinData;
    using EventCategory = vantrel::EventCategory;
    using EventCheck = vantrel::EventCheck;
    using EventData = vantrel::EventData;
    using EventState = vantrel::EventState;
    using EventTitleFormat = vantrel::EventTitleFormat;
    using GameSpeedData = vantrel::GameSpeedData;
    using LapTimeData = vantrel::LapTimeData;
    using LocalizeData = vantrel::LocalizeData;
    using MapAIBalanceData = vantrel::MapAIBalanceData;
    using MapAIPositionBalanceData = vantrel::MapAIPositionBalanceData;
    using MotorbikeUpgradeSetupData = vantrel::MotorbikeUpgradeSetupData;
    using OilData = vantrel::OilData;
    using PlayHelmetData = vantrel::PlayHelmetData;
    using PracticeData = vantrel::PracticeData;
    using PracticeRewardData = vantrel::PracticeRewardData;
    using PurchaseHelmet = vantrel::PurchaseHelmet;
    using PurchaseMotorbike = vantrel::PurchaseMotorbike;
    using PurchaseRider = vantrel::PurchaseRider;
    using PurchaseSuit = vantrel::PurchaseSuit;
    using RaceData = vantrel::RaceData;
    using RaceRule = vantrel::RaceRule;
    using RaceType = vantrel::RaceType;
    using UpgradePieceData = vantrel::UpgradePieceData;
    using WorldRecordData = vantrel::WorldRecordData;
    using WorldRecordRewardData = vantrel::WorldRecordRewardData;

    static constexpr const char* ASSET_PATH = "Prefab/Manager/GameData";
    static constexpr const char* PLAYER_PREFS_CATEGORY = "GameData";
    static constexpr int MAX_MILEAGE = 2'000'000'000;  ///< metres
    static constexpr int PENALTY_MILEAGE = 3000;       ///< metres that a race charges in advance
    static constexpr int LAP_TIME_MAX_COUNT = LapTimeData::LAP_TIME_MAX_COUNT;
    static constexpr int PLAYER_MAX_COUNT = RaceData::PLAYER_MAX_COUNT;
    static constexpr int GET_RANDOM_UPGRADE_PIECES_ONE_TIME_ADD_LIMIT = 10;

    static GameData& instance();
    /// The asset must last for the rest of the run, as a loaded one does.
    static void AllocInstance(GameData& instance) { _instance = &instance; }
    void Describe(Fields& fields);
    /// The asset's `include` lists further files whose fields count as its own.
    void Read(const Node& node);

    // The player, and the life of the state.
    static inline std::string userName = "Guest";
    static inline std::shared_ptr<Texture> userImage;
    /// The game service's ID of the player; empty for a guest.
    static const std::string& ID();
    static void setID(std::string ID);
    static const std::string& playerPrefsCategory();
    static void BuildPlayerPrefsCategory();
    static const std::string& deviceUniqueID();

    /// What the screens must know to forget their own state before the start-up scene is loaded again.
    struct Restarting {
        bool initializeSkip = false;
        bool factoryReset = false;  ///< leaves `UI_Lobby::ui_RaceLoad` alone, which a restart clears
    };
    static Event<const Restarting&>& restarting();

    /// Back to the asset's defaults, as a guest. `destroy` also clears the selections.
    void Initialize(bool destroy);
    void Load();
    /// One transaction. Before `Load` it does nothing.
    void Save();
    void Restart(bool initializeSkip, bool logout, bool saveAll);
    /// Erases the state of every player and the settings.
    void ResetFactory();

    // Counters.
    intItemData level;
    intItemData experience;
    intItemData coin;
    intItemData oil;
    TimeItemData helmet;
    intItemData mileage;  ///< metres
    intItemData upgradeSpeedPiece;
    intItemData upgradeTorquePiece;
    intItemData upgradeCurvePiece;
    intItemData upgradeBrakePiece;
    TimeItemData worldRecord;
    bool removeAdvertise = false;
    TimeItemData oil_UpgradePieceAdvertise;
    TimeItemData helmetAdvertise;
    TimeItemData engineOilAdvertise;
    TimeItemData iOS_engineOilAdvertise;
    TimeItemData tireAdvertise;
    TimeItemData iOS_tireAdvertise;
    TimeItemData worldRecordAdvertise;

    /// All of them, in save order.
    std::vector<intItemData*> counters();
    void LoadRemoveAdvertise();
    void SaveRemoveAdvertise() const;
    /// Some reward has changed since `ResetDifferent`. The mileage does not count.
    bool isDifferent();
    void ResetDifferent();

    // Models. Each belongs to the caller, and is null when the catalogue has no such item.
    MotorbikeController* CreateMotorbike(int ID, int tireID) const;
    MotorbikeController* CreateMotorbike(int ID) const;
    MotorbikeController* CreateRandomMotorbike(std::string_view class_) const;
    RiderController* CreateRider(int ID) const;
    RiderController* CreateRider(int riderID, int suitID, int helmetID) const;
    RiderController* CreateRandomRider() const;
    RiderController* CreateRandomRiderSuitHelmet() const;
    static void SetTireToMotorbike(MotorbikeController* motorbike, GameObject* tire);
    static void SetSuitToRider(RiderController* rider, GameObject* suit);
    static void SetHelmetToRider(RiderController* rider, GameObject* helmet);

    // Owned motorbikes. Adding saves nothing and answers the item's position; an index outside a list selects nothing.
    const std::vector<PurchaseMotorbike>& purchaseMotorbikes() const { return _motorbikes.items(); }
    int selectPurchaseMotorbikeIndex() const { return _motorbikes.index(); }
    void setSelectPurchaseMotorbikeIndex(int index);
    PurchaseMotorbike* selectPurchaseMotorbike() { return _motorbikes.selected(); }
    MotorbikeController* selectMotorbike() const { return _selectMotorbike; }
    bool ContainsPurchaseMotorbike(int ID) const { return _motorbikes.Contains(ID); }
    int AddPurchaseMotorbike(int ID, int engineOilID, int tireID) { return _motorbikes.Add({ID, engineOilID, tireID}); }
    void SavePurchaseMotorbikes() const { _motorbikes.SaveItems(); }
    void SaveSelectPurchaseMotorbikeIndex() const { _motorbikes.SaveIndex(); }
    void InitializeMotorbike(bool destroy);
    void LoadMotorbike();
    void AddUpgradeSpeedLevel(int value) { AddUpgradeLevel(&PurchaseMotorbike::upgradeSpeedLevel, value); }
    void AddUpgradeTorqueLevel(int value) { AddUpgradeLevel(&PurchaseMotorbike::upgradeTorqueLevel, value); }
    void AddUpgradeCurveLevel(int value) { AddUpgradeLevel(&PurchaseMotorbike::upgradeCurveLevel, value); }
    void AddUpgradeBrakeLevel(int value) { AddUpgradeLevel(&PurchaseMotorbike::upgradeBrakeLevel, value); }

    // Owned riders.
    const std::vector<PurchaseRider>& purchaseRiders() const { return _riders.items(); }
    int selectPurchaseRiderIndex() const { return _riders.index(); }
    void setSelectPurchaseRiderIndex(int index);
    PurchaseRider* selectPurchaseRider() { return _riders.selected(); }
    RiderController* selectRider() const { return _selectRider; }
    bool ContainsPurchaseRider(int ID) const { return _riders.Contains(ID); }
    int AddPurchaseRider(int ID) { return _riders.Add(PurchaseRider(ID)); }
    void SavePurchaseRiders() const { _riders.SaveItems(); }
    void SaveSelectPurchaseRiderIndex() const { _riders.SaveIndex(); }
    void InitializeRider(bool destroy);
    void LoadRider();

    // Owned suits. The selected object is the suit's template.
    const std::vector<PurchaseSuit>& purchaseSuits() const { return _suits.items(); }
    int selectPurchaseSuitIndex() const { return _suits.index(); }
    void setSelectPurchaseSuitIndex(int index);
    PurchaseSuit* selectPurchaseSuit() { return _suits.selected(); }
    GameObject* selectSuit() const { return _selectSuit; }
    bool ContainsPurchaseSuit(int ID) const { return _suits.Contains(ID); }
    int AddPurchaseSuit(int ID) { return _suits.Add(PurchaseSuit(ID)); }
    void SavePurchaseSuits() const { _suits.SaveItems(); }
    void SaveSelectPurchaseSuitIndex() const { _suits.SaveIndex(); }
    void InitializeSuit(bool destroy);
    void LoadSuit();

    // Owned helmets. The selected object is a copy, mounted on the selected rider.
    const std::vector<PurchaseHelmet>& purchaseHelmets() const { return _helmets.items(); }
    int selectPurchaseHelmetIndex() const { return _helmets.index(); }
    void setSelectPurchaseHelmetIndex(int index);
    PurchaseHelmet* selectPurchaseHelmet() { return _helmets.selected(); }
    GameObject* selectHelmet() const { return _selectHelmet; }
    bool ContainsPurchaseHelmet(int ID) const { return _helmets.Contains(ID); }
    int AddPurchaseHelmet(int ID) { return _helmets.Add(PurchaseHelmet(ID)); }
    void SavePurchaseHelmets() const { _helmets.SaveItems(); }
    void SaveSelectPurchaseHelmetIndex() const { _helmets.SaveIndex(); }
    void InitializeHelmet(bool destroy);
    void LoadHelmet();

    // The campaign.
    /// Every race of every group, in save order.
    std::vector<CampaignData*> campaignRaces();
    void InitializeCampaign();
    void SaveCampaign();
    void LoadCampaign();
    void ResearchCampaign();
    /// Opens every race, with no stars. Nothing is saved.
    void UnlockCampaign();
    int lastOpenCampaignGroupIndex();
    static int GetLastOpenCampaignIndex(std::span<const CampaignData> campaignDatas);

    // Events.
    std::vector<EventData*> showRewardEventDatas;  ///< reached, and not yet announced
    int rewardEventCount = 0;                      ///< reached, with the reward not yet taken
    int achieveEventCount = 0;                     ///< reached
    void InitializeEvent();
    void SaveEvent() const;
    void LoadEvent();
    /// Works out progress and promotes the events that are reached. `ResearchCampaign` must have run.
    void ResearchEvent();
    /// Marks the event of that name as reached, once.
    void SetRewardEvent(std::string_view name);
    /// Below 0 when the first is listed before the second: reached, running by progress, then taken.
    static int SortEventDatas(const EventData& data1, const EventData& data2);

    // Rewards and records.
    void AddExperience(int value);
    /// Metres, which may be negative, for the total and the selected motorbike.
    void AddMileage(int value, bool penalty);
    /// Adds `count` pieces at random to speed, torque, curve and brake.
    static void GetRandomUpgradePieces(int count, std::span<int, 4> pieces);
    void ResetWorldRecord();
    LapTimeData& GetLapTimeData(std::string_view name) { return _lapTimeDatas.Get(name); }
    LapTimeData& GetLapTimeData(RaceType raceType, std::string_view mapName);
    void SaveLapTime() const;
    void LoadLapTime();

    NotifyRewards notifyRewardDatas;
    bool isHaveNotifyReward() const { return !notifyRewardDatas.empty(); }
    /// Takes the first waiting reward and pays it. False when there is none, or it is not a valid one.
    bool ProcessNotifyReward(std::string& image, int& value);
    void LoadNotifyReward();
    void ReadNotifyReward();
    void SaveNotifyReward() const;

    // Offers.
    std::vector<CoinData*> showCoinDatas;
    std::vector<OilData*> showOilDatas;
    void BuildShowCoinDatas();
    void BuildShowOilDatas();
    static void TakeOil(OilData& data);
    void LoadOil();
    void SaveOil() const;

    // Locale and version.
    std::vector<LocalizeData> localizeDatas;
    const LocalizeData* localizeData = nullptr;
    CountryList countrys;
    std::string defaultFont;
    SpeedUnit defaultSpeedUnit = SpeedUnit::KPH;
    std::string androidMarketURL;
    std::string iOSMarketURL;
    std::string defaultHelpMailURL;
    std::string defaultPrivacyPolicyURL;
    std::string defaultFacebookURL;
    std::string version = "0.0.0";
    int versionCode = 0;
    std::string note;
    std::string serverInfoHost;  ///< where the newest version code is asked for; empty for nowhere

    /// The system's language when the game has it, else "English".
    std::string systemLanguage() const;
    static std::string systemCountry();
    /// Selects that language's record, or the English one. With neither, the selection stays and the answer is null.
    const LocalizeData* SetLocalize(std::string_view language);
    SpeedUnit speedUnit() const { return localizeData ? localizeData->speedUnit : defaultSpeedUnit; }
    const std::string& helpMailURL() const;
    const std::string& marketURL() const { return androidMarketURL; }
    const std::string& privacyPolicyURL() const { return defaultPrivacyPolicyURL; }
    const std::string& facebookURL() const { return defaultFacebookURL; }
    /// "v1.2.0 (45)"
    std::string version_versionCode() const;
    /// Asks the server, in a routine of `owner`. Every failure answers nothing.
    static void GetNewVerion_VersionCode(Component& owner, std::function<void(std::optional<std::string>)> onResult);

private:
    std::vector<intItemData*> RewardCounters();
    void AddUpgradeLevel(int PurchaseMotorbike::*upgradeLevel, int value);
    void DeactivateSelectedModels();
    float Progress(const EventData& event) const;
    void Promote(EventData& event);

    static inline GameData* _instance = nullptr;

    bool _load = false;
    bool _readNotifyReward = true;
    LapTimeBook _lapTimeDatas;
    OwnedList<PurchaseMotorbike> _motorbikes{"purchaseMotorbikes", "selectPurchaseMotorbikeIndex"};
    OwnedList<PurchaseRider> _riders{"purchaseRiders", "selectPurchaseRiderIndex"};
    OwnedList<PurchaseSuit> _suits{"purchaseSuits", "selectPurchaseSuitIndex"};
    OwnedList<PurchaseHelmet> _helmets{"purchaseHelmets", "selectPurchaseHelmetIndex"};
    Ref<MotorbikeController> _selectMotorbike;
    Ref<RiderController> _selectRider;
    Ref<GameObject> _selectSuit;
    Ref<GameObject> _selectHelmet;
};

}  // namespace vantrel
