/*
 * Tests the loaded tables against rules that other code depends on, and gathers a sentence for
 * each broken one. TableCheck::Errors runs one Checker through its public checks, which share only
 * the data reference and the errors list, so no check needs another to have passed. Each check
 * walks its tables and hands conditions to Require, which records the failures and lets the walk
 * go on. The order of the calls therefore decides just the order of the messages.
 */
#include "data/TableCheck.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "data/GameData.h"
#include "engine/scene/Scenes.h"

namespace vantrel {
namespace {

// Must match the number of classes in GameTables.cpp. If it were larger, IntToClass would answer
// "C" again for the extra rank.
constexpr int CLASS_COUNT = 5;
constexpr int COLOURS_PER_MODEL = 3;
constexpr int RACES_PER_ROW = 2;
constexpr int MOST_PIECES_IN_A_BOX = 14;  ///< the lamps in a column of the slot machine
constexpr int MOST_TRIES = 9;             ///< they are saved as one character

bool IsClass(const std::string& text) {
    // ClassToInt turns unknown text into 0, so the round trip exposes it: "D" becomes 0, then "C",
    // which differs from "D". Empty text fails in the same way.
    return GameData::IntToClass(GameData::ClassToInt(text)) == text;
}

std::vector<std::string> EventNamesThatScreensRaise() {
    std::vector<std::string> names = {"First ad viewing",    "Engine oil first repair",
                                      "Tire first repair",   "Upgrade piece first purchase",
                                      "Suit first purchase", "Helmet first purchase"};
    // Adds six names for each class, such as "C class motorbike speed full upgrade", which makes
    // 36 with the six above. CheckEvents compares them exactly, so spacing and capitals matter.
    for (int rank = 0; rank < CLASS_COUNT; ++rank) {
        const std::string start = GameData::IntToClass(rank) + " class motorbike ";
        names.push_back(start + "first purchase");
        names.push_back(start + "first upgrade");
        for (const char* kind : {"speed", "torque", "curve", "brake"}) names.push_back(start + kind + " full upgrade");
    }
    return names;
}

class Checker {
public:
    explicit Checker(GameData& data) : _data(data) {}

    std::vector<std::string> errors;

    void CheckCatalogue() {
        CheckItems("motorbikeDatas", _data.motorbikeDatas, _data.DEFAULT_MOTORBIKE_ID);
        CheckItems("engineOilDatas", _data.engineOilDatas, _data.DEFAULT_ENGINE_OIL_ID);
        CheckItems("tireDatas", _data.tireDatas, _data.DEFAULT_TIRE_ID);
        CheckItems("riderDatas", _data.riderDatas, _data.DEFAULT_RIDER_ID);
        CheckItems("suitDatas", _data.suitDatas, _data.DEFAULT_SUIT_ID);
        CheckItems("helmetDatas", _data.helmetDatas, _data.DEFAULT_HELMET_ID);

        const auto& motorbikes = _data.motorbikeDatas;
        Require(motorbikes.size() % COLOURS_PER_MODEL == 0, "motorbikeDatas: they must come in threes");
        for (std::size_t i = 0; i < motorbikes.size(); ++i) {
            // Compares with the first motorbike of the same three: for i = 4 that is 4 - 4 % 3 =
            // 3. An incomplete last group is still compared within bounds.
            Require(motorbikes[i].companyModelName() == motorbikes[i - i % COLOURS_PER_MODEL].companyModelName(),
                    "motorbikeDatas: {} is not a colour of the model before it", motorbikes[i].fullName());
            CheckMotorbike(motorbikes[i]);
        }
        for (int rank = 0; rank < CLASS_COUNT; ++rank) {
            const std::string class_ = GameData::IntToClass(rank);
            Require(Has(motorbikes, class_, &MotorbikeData::class_), "motorbikeDatas: none is of class {}", class_);
        }
        const auto suitsRivals = [](const HelmetData* helmet) {
            return helmet->modelName != GameData::PLAYER_ONLY_HELMET;
        };
        // platformHelmetDatas is read here and not built, so it must be filled before the check
        // runs. A list that is empty or holds only the player's model fails.
        Require(std::ranges::any_of(_data.platformHelmetDatas, suitsRivals),
                "helmetDatas: the rivals have none to wear");
    }

    void CheckRaces() {
        Require(_data.campaignGroupDatas.size() == CLASS_COUNT, "campaignGroupDatas: each class needs one group");
        int rank = 0;
        for (CampaignGroupData& group : _data.campaignGroupDatas) {
            // The increment happens for each group, even when the check holds, because arguments
            // are evaluated before Require is entered. A sixth group would be compared with "C",
            // the fallback of IntToClass.
            Require(group.class_ == GameData::IntToClass(rank++), "campaignGroupDatas: class {} is out of order",
                    group.class_);
            Require(group.images.size() == 2, "campaignGroupDatas: class {} needs two images", group.class_);
            for (const auto& tier : group.tiers()) {
                Require(!tier.races.empty(), "campaignGroupDatas: class {} has an empty tier", group.class_);
                for (const RaceData& race : tier.races) CheckRace("campaignGroupDatas", race);
            }
        }
        Require(_data.practiceDatas.size() % RACES_PER_ROW == 0, "practiceDatas: their number must be even");
        Require(_data.worldRecordDatas.size() % RACES_PER_ROW == 0, "worldRecordDatas: their number must be even");
        for (const RaceData& race : _data.practiceDatas) CheckRace("practiceDatas", race);
        // Starting with the empty string makes a missing ID count as already taken, so one insert
        // tests for both empty and repeated IDs.
        std::set<std::string> boards = {""};
        for (const WorldRecordData& race : _data.worldRecordDatas) {
            CheckRace("worldRecordDatas", race);
            Require(boards.insert(race.gameServiceID()).second,
                    "worldRecordDatas: {} needs a leaderboard ID of its own", race.mapName);
        }
        // GetMapAIPositionBalanceData clamps to the last index, which exists only when there is a
        // record.
        Require(!_data.mapAIPositionBalanceDatas.empty(), "mapAIPositionBalanceDatas: it must not be empty");
        const floatMinMax& torque = _data.gameSpeedData.torqueRange;
        // GameTables::GetTimeScale divides by max - min, so equal bounds are refused as well as
        // reversed ones.
        Require(torque.min < torque.max, "gameSpeedData: torqueRange must not be empty");
    }

    void CheckCounters() {
        std::set<std::string> keys = {""};
        for (const intItemData* counter : _data.counters()) {
            Require(keys.insert(counter->key).second, "counter '{}': it needs a key of its own", counter->key);
            // The cast gives null for a counter that is not a TimeItemData, and such a counter has
            // no chargeTime to test.
            const auto* timed = dynamic_cast<const TimeItemData*>(counter);
            Require(!timed || timed->chargeTime > 0, "counter '{}': chargeTime must be above 0", counter->key);
        }
        const auto& levels = _data.levelExperienceDatas;
        // Searches for a neighbouring pair in which the first is greater or equal, so finding none
        // means strictly rising. The entries 100, 300, 300 fail at the second pair.
        Require(!levels.empty() && std::ranges::adjacent_find(levels, std::greater_equal()) == levels.end(),
                "levelExperienceDatas: each entry must be above the one before");
        Require(_data.level.default_ >= 1, "counter 'level': it must start at 1 or above");
    }

    void CheckOffers() {
        // Both lists are held to the same limit, and their messages carry the same table name, so
        // a box at fault in both under one name is reported once.
        for (const auto* boxes : {&_data.upgradePieceDatas, &_data.iOS_upgradePieceDatas}) {
            for (const UpgradePieceData& box : *boxes) {
                Require(box.upgradePiece.max <= MOST_PIECES_IN_A_BOX, "upgradePieceDatas: {} holds more than {} pieces",
                        box.name, MOST_PIECES_IN_A_BOX);
            }
        }
        for (const OilData& offer : _data.oilDatas) {
            Require(offer.maxTry <= MOST_TRIES, "oilDatas: {} has more than {} tries", offer.name, MOST_TRIES);
        }
    }

    void CheckEvents() {
        for (const std::string& name : EventNamesThatScreensRaise()) {
            Require(Has(_data.eventDatas, name, &EventData::name), "eventDatas: there is no event '{}'", name);
        }
        std::set<std::string> names;
        for (const EventData& event : _data.eventDatas) {
            Require(names.insert(event.name).second, "eventDatas: the name '{}' is used twice", event.name);
            // Only these two kinds of check need a positive value; for other events a value of 0
            // passes.
            const bool dividesByValue = event.check == EventCheck::CampaignStar || event.check == EventCheck::Mileage;
            Require(!dividesByValue || event.value > 0, "eventDatas: '{}' needs a value above 0", event.name);
        }
    }

    void CheckLocale() {
        Require(Has(_data.localizeDatas, "English", &LocalizeData::language), "localizeDatas: English is missing");
        for (const std::string& country : _data.countrys) {
            Require(country.find('_') == std::string::npos, "countrys: {} holds a '_', which splits a score's metadata",
                    country);
        }
    }

private:
    template <class... Arguments>
    void Require(bool holds, fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        // The message is formatted only on failure, but the caller's arguments are evaluated
        // either way, so they must be valid even when the condition holds.
        if (holds) return;
        const std::string error = fmt::format(format, arguments...);
        // Equal messages are kept once. The three colours of a model share its companyModelName,
        // so a part missing from all of them gives one line, not three.
        if (!Has(errors, error)) errors.push_back(error);
    }

    // A linear search that compares whole elements by default, as for errors, or one member when
    // given a projection such as &Record::ID.
    template <class Table, class Value, class Projection = std::identity>
    static bool Has(const Table& table, const Value& value, Projection projection = {}) {
        return std::ranges::find(table, value, projection) != table.end();
    }

    template <class Record>
    void CheckItems(std::string_view table, const RecordTable<Record>& items, int defaultID) {
        // Starts with -1, the unset ID, so an item that was never given an ID fails like a
        // duplicate.
        std::set<int> IDs = {-1};
        for (const Record& item : items) {
            Require(IDs.insert(item.ID).second, "{}: {} needs an ID of its own", table, item.fullName());
            Require(Resources::Exists(item.itemTemplate), "{}: there is no template '{}'", table, item.itemTemplate);
            // Must be decided at compile time: rider, suit and helmet records have no mileage
            // member, so an ordinary if would not compile for them.
            if constexpr (std::is_same_v<Record, PerformanceData>) {
                Require(item.mileage > 0, "{}: {} needs a mileage above 0", table, item.fullName());
            }
        }
        Require(Has(items, defaultID, &Record::ID), "{}: none has the default ID {}", table, defaultID);
    }

    void CheckMotorbike(const MotorbikeData& motorbike) {
        const std::string name = motorbike.companyModelName();
        // Takes the IDs by value, so that adding the default leaves the motorbike's own list
        // unchanged. A default that is also in the usable list is looked up twice, which is
        // harmless because Require drops repeated messages.
        const auto checkParts = [&](std::string_view part, const auto& table, std::vector<int> IDs, int defaultID) {
            IDs.push_back(defaultID);
            for (const int ID : IDs) {
                Require(Has(table, ID, &PerformanceData::ID), "motorbikeDatas: {} names the missing {} {}", name, part,
                        ID);
            }
        };
        checkParts("engine oil", _data.engineOilDatas, motorbike.usableEngineOilIDs, motorbike.defaultEngineOilID);
        checkParts("tire", _data.tireDatas, motorbike.usableTireIDs, motorbike.defaultTireID);
        Require(IsClass(motorbike.class_), "motorbikeDatas: {} has the unknown class '{}'", name, motorbike.class_);
        // MotorbikeData::GetUpgradeValue divides by this number of steps.
        Require(motorbike.upgradeSteps() > 0, "motorbikeDatas: {} has no upgrade steps", name);
    }

    void CheckRace(std::string_view table, const RaceData& race) {
        for (const std::string& class_ : {race.class_, race.AIClass}) {
            // A race may leave either class empty, and IsClass refuses empty text, so that case is
            // let through first.
            Require(class_.empty() || IsClass(class_), "{}: '{}' is no class", table, class_);
        }
        Require(_data.GetMapAIBalanceData(race.mapName), "mapAIBalanceDatas: there is none for {}", race.mapName);
        Require(Scenes::Exists(race.sceneName()), "there is no scene '{}'", race.sceneName());
        Require(race.lapCount > 0 && race.playerCount > 0 && race.playerCount <= RaceData::PLAYER_MAX_COUNT,
                "{}: a race on {} needs a lap, and 1 to {} racers", table, race.mapName, RaceData::PLAYER_MAX_COUNT);
    }

    // Not const, because GetMapAIBalanceData is a non-const method. The data must outlive the
    // checker.
    GameData& _data;
};

}  // namespace

std::vector<std::string> TableCheck::Errors(GameData& data) {
    Checker checker(data);
    checker.CheckCatalogue();
    checker.CheckRaces();
    checker.CheckCounters();
    checker.CheckOffers();
    checker.CheckEvents();
    checker.CheckLocale();
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // list would be copied.
    return std::move(checker.errors);
}

}  // namespace vantrel
