#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/MotorbikeData.h"
#include "data/tables/AIBalanceData.h"
#include "data/tables/CampaignGroupData.h"
#include "data/tables/EventData.h"
#include "data/tables/LocalizeData.h"
#include "data/tables/OfferData.h"
#include "data/tables/RecordTable.h"
#include "data/tables/RewardData.h"

namespace vantrel {

/// The design tables of `GameData`, and the questions that they answer without knowing the player. No table grows or
/// shrinks after loading, so a pointer to a record stays good. A lookup that finds nothing gives null or -1.
class GameTables {
public:
    /// The model name of a helmet that no computer rider wears.
    static constexpr std::string_view PLAYER_ONLY_HELMET = "Droid";

    // The catalogue. Motorbikes come in threes: the colours of one model.
    RecordTable<MotorbikeData> motorbikeDatas;
    RecordTable<MotorbikeUpgradeSetupData> motorbikeUpgradeSetupDatas;
    RecordTable<PerformanceData> engineOilDatas;
    RecordTable<PerformanceData> tireDatas;
    RecordTable<RiderData> riderDatas;
    RecordTable<SuitData> suitDatas;
    RecordTable<HelmetData> helmetDatas;
    std::vector<const HelmetData*> platformHelmetDatas;
    int DEFAULT_MOTORBIKE_ID = 0;
    int DEFAULT_ENGINE_OIL_ID = 0;
    int DEFAULT_TIRE_ID = 0;
    int DEFAULT_RIDER_ID = 0;
    int DEFAULT_SUIT_ID = 0;
    int DEFAULT_HELMET_ID = 0;
    float baseSpeedPointDiv = 150;
    float baseTorquePointDiv = 20;
    float baseCurvePointDiv = 50;
    float baseBrakePointDiv = 20;

    // Races and what they pay.
    std::vector<CampaignGroupData> campaignGroupDatas;  ///< one for each class, in rank order
    CampaignETCRewardData campaignETCRewardData;
    RecordTable<PracticeData> practiceDatas;
    PracticeRewardData practiceRewardData;
    RecordTable<WorldRecordData> worldRecordDatas;
    RecordTable<WorldRecordRewardData> worldRecordRewardDatas;
    GameSpeedData gameSpeedData;
    RecordTable<MapAIBalanceData> mapAIBalanceDatas;
    RecordTable<MapAIPositionBalanceData> mapAIPositionBalanceDatas;
    std::vector<int> levelExperienceDatas;  ///< entry n is the total experience at which level n ends
    RecordTable<EventData> eventDatas;

    // Offers.
    RecordTable<CoinData> coinDatas;
    RecordTable<OilData> oilDatas;
    RecordTable<PlayHelmetData> playHelmetDatas;
    RecordTable<UpgradePieceData> upgradePieceDatas;
    RecordTable<UpgradePieceData> iOS_upgradePieceDatas;

    void Describe(Fields& fields);

    /// "C" 0, "B" 1, "A" 2, "S" 3, "SS" 4; any other text 0.
    static int ClassToInt(std::string_view class_);
    static std::string IntToClass(int n);
    /// -1, 0 or 1.
    static int ClassCompareTo(std::string_view class1, std::string_view class2);

    const MotorbikeData* GetMotorbikeData(int ID) const;
    const PerformanceData* GetEngineOilData(int ID) const;
    const PerformanceData* GetTireData(int ID) const;
    const RiderData* GetRiderData(int ID) const;
    const MotorbikeUpgradeSetupData* GetMotorbikeUpgradeSetupData(std::string_view class_) const;
    int GetMotorbikeDataIndex(int ID) const;
    int GetEngineOilDataIndex(int ID) const;
    int GetTireDataIndex(int ID) const;
    int GetRiderDataIndex(int ID) const;
    int GetSuitDataIndex(int ID) const;
    int GetHelmetDataIndex(int ID) const;
    /// The position among those that the motorbike can use.
    static int GetEngineOilSubDataIndex(const MotorbikeData& motorbikeData, int ID);
    static int GetTireSubDataIndex(const MotorbikeData& motorbikeData, int ID);
    /// The last one of the class, or the first of all when the class has none.
    const PerformanceData* GetBestEngineOil(std::string_view class_) const;
    const PerformanceData* GetBestTire(std::string_view class_) const;
    /// Of any class for an empty one. The draw is uneven: it favours the first motorbike of the class.
    const MotorbikeData* GetRandomMotorbikeData(std::string_view class_) const;
    void BuildPlatformHelmetDatas();

    // These answer the template itself, which the caller must not destroy.
    GameObject* CreateEngineOil(int ID) const;
    GameObject* CreateRandomEngineOil(std::string_view class_) const;
    GameObject* CreateTire(int ID) const;
    GameObject* CreateRandomTire(const MotorbikeData& motorbikeData) const;
    GameObject* CreateSuit(int ID) const;
    GameObject* CreateRandomSuit() const;
    // These answer a copy, which belongs to the caller.
    GameObject* CreateHelmet(int ID) const;
    GameObject* CreateRandomHelmet() const;

    bool isNewMotorbikeProduct() const;
    bool isNewRiderProduct() const;
    bool isNewSuitProduct() const;
    bool isNewHelmetProduct() const;

    // The next free ID, for adding an item.
    int newMotorbikeID() const;
    int newEngineOilID() const;
    int newTireID() const;
    int newRiderID() const;
    int newSuitID() const;
    int newHelmetID() const;

    /// The race's time scale for a motorbike of this torque; 1 at least.
    float GetTimeScale(float torque) const;
    MapAIBalanceData* GetMapAIBalanceData(std::string_view mapName);
    /// A position past the end takes the last record.
    const MapAIPositionBalanceData& GetMapAIPositionBalanceData(int position) const;
};

}  // namespace vantrel
