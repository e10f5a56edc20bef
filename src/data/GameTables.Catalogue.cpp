/*
 * Looks up records in the game's tables by ID, by class or at random, and turns them into game
 * objects. The public methods are thin wrappers over a few shared templates, where the rules for
 * missing records live: an index is -1 and a pointer is null. Helmet objects go through
 * `platformHelmetDatas`, a filtered list of pointers that `BuildPlatformHelmetDatas` must fill
 * first.
 */
#include "data/GameTables.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace vantrel {
namespace {

// Searches from the front, so the first of any duplicates wins. The projection gets the ID out of
// a record, or out of a pointer to one; plain lists of IDs need none.
template <class Table, class Projection = std::identity>
int IndexOf(const Table& table, int ID, Projection toID = {}) {
    const auto found = std::ranges::find(table, ID, toID);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

template <class Record>
const Record* Find(const RecordTable<Record>& table, int ID) {
    const int index = IndexOf(table, ID, &Record::ID);
    return index < 0 ? nullptr : &table[index];
}

// Relies on the table's order: the last record of a class counts as its best. A class with no
// record falls back on the table's first, so the result is null only for an empty table.
const PerformanceData* Best(const RecordTable<PerformanceData>& table, std::string_view class_) {
    const auto last = std::ranges::find(table.rbegin(), table.rend(), class_, &PerformanceData::class_);
    if (last != table.rend()) return &*last;
    return table.empty() ? nullptr : &table.front();
}

template <class Table>
int RandomIndex(const Table& table) {
    return Random::Range(0, static_cast<int>(table.size()));
}

/// Draws a position n of the whole table. With a class it takes that class's n-th record, counting from 1 and wrapping
/// round, and the first one for 0 as well.
template <class Record>
const Record* Draw(const RecordTable<Record>& table, std::string_view class_) {
    const int n = RandomIndex(table);
    std::vector<const Record*> choices;
    for (const Record& record : table) {
        // An empty class takes in the whole table, which keeps n a valid position in `choices`
        // below.
        if (class_.empty() || record.class_ == class_) choices.push_back(&record);
    }
    if (choices.empty()) return nullptr;
    // With 3 matches in a table of 10, n from 0 to 9 picks 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, so the
    // first match is somewhat likelier. `max` keeps n - 1 from becoming -1, which the unsigned
    // remainder would turn into a huge number.
    return choices[class_.empty() ? n : std::max(0, n - 1) % choices.size()];
}

// One above the highest ID, so gaps are not filled: 0, 1 and 5 give 6, and an empty table gives 0.
// `std::invoke` accepts both records and pointers to them.
template <class Table>
int NextFreeID(const Table& table) {
    int next = 0;
    for (const auto& record : table) next = std::max(next, std::invoke(&GameObjectData::ID, record) + 1);
    return next;
}

// Gives out the template itself and makes no copy, so a caller that needs its own object must
// instantiate it. A null record passes through as null.
GameObject* TemplateOf(const GameObjectData* record) {
    return record ? record->LoadTemplate() : nullptr;
}

// Unlike `TemplateOf`, makes a new object for the caller.
GameObject* CopyOf(const GameObjectData& record) {
    const GameObject* source = record.LoadTemplate();
    return source ? &Instantiate(*source) : nullptr;
}

}  // namespace

const MotorbikeData* GameTables::GetMotorbikeData(int ID) const {
    return Find(motorbikeDatas, ID);
}

const PerformanceData* GameTables::GetEngineOilData(int ID) const {
    return Find(engineOilDatas, ID);
}

const PerformanceData* GameTables::GetTireData(int ID) const {
    return Find(tireDatas, ID);
}

const RiderData* GameTables::GetRiderData(int ID) const {
    return Find(riderDatas, ID);
}

const MotorbikeUpgradeSetupData* GameTables::GetMotorbikeUpgradeSetupData(std::string_view class_) const {
    const auto found = std::ranges::find(motorbikeUpgradeSetupDatas, class_, &MotorbikeUpgradeSetupData::class_);
    return found == motorbikeUpgradeSetupDatas.end() ? nullptr : &*found;
}

int GameTables::GetMotorbikeDataIndex(int ID) const {
    return IndexOf(motorbikeDatas, ID, &GameObjectData::ID);
}

int GameTables::GetEngineOilDataIndex(int ID) const {
    return IndexOf(engineOilDatas, ID, &GameObjectData::ID);
}

int GameTables::GetTireDataIndex(int ID) const {
    return IndexOf(tireDatas, ID, &GameObjectData::ID);
}

int GameTables::GetRiderDataIndex(int ID) const {
    return IndexOf(riderDatas, ID, &GameObjectData::ID);
}

int GameTables::GetSuitDataIndex(int ID) const {
    return IndexOf(suitDatas, ID, &GameObjectData::ID);
}

// A position in the full table, which can differ from the one in `platformHelmetDatas`: behind one
// iOS helmet, the second record is 1 here and 0 there.
int GameTables::GetHelmetDataIndex(int ID) const {
    return IndexOf(helmetDatas, ID, &GameObjectData::ID);
}

// A position in the motorbike's own list of usable oils, not in `engineOilDatas`.
int GameTables::GetEngineOilSubDataIndex(const MotorbikeData& motorbikeData, int ID) {
    return IndexOf(motorbikeData.usableEngineOilIDs, ID);
}

int GameTables::GetTireSubDataIndex(const MotorbikeData& motorbikeData, int ID) {
    return IndexOf(motorbikeData.usableTireIDs, ID);
}

const PerformanceData* GameTables::GetBestEngineOil(std::string_view class_) const {
    return Best(engineOilDatas, class_);
}

const PerformanceData* GameTables::GetBestTire(std::string_view class_) const {
    return Best(tireDatas, class_);
}

const MotorbikeData* GameTables::GetRandomMotorbikeData(std::string_view class_) const {
    return Draw(motorbikeDatas, class_);
}

// The pointers lead into `helmetDatas`, so this has to run again whenever that table is refilled
// or resized.
void GameTables::BuildPlatformHelmetDatas() {
    platformHelmetDatas.clear();
    for (const HelmetData& helmet : helmetDatas) {
        if (helmet.platform != Platform::iOS) platformHelmetDatas.push_back(&helmet);
    }
}

GameObject* GameTables::CreateEngineOil(int ID) const {
    return TemplateOf(GetEngineOilData(ID));
}

GameObject* GameTables::CreateRandomEngineOil(std::string_view class_) const {
    return TemplateOf(Draw(engineOilDatas, class_));
}

GameObject* GameTables::CreateTire(int ID) const {
    return TemplateOf(GetTireData(ID));
}

GameObject* GameTables::CreateRandomTire(const MotorbikeData& motorbikeData) const {
    // Only the look matters here, so it is one of the first tires of the whole table.
    const int index = RandomIndex(motorbikeData.usableTireIDs);
    // The index is used directly as a position in `tireDatas`, not looked up as an ID: with three
    // usable tires the choice is among the table's first three. The test covers a table shorter
    // than that list.
    return index < static_cast<int>(tireDatas.size()) ? tireDatas[index].LoadTemplate() : nullptr;
}

GameObject* GameTables::CreateSuit(int ID) const {
    return TemplateOf(Find(suitDatas, ID));
}

GameObject* GameTables::CreateRandomSuit() const {
    return TemplateOf(Draw(suitDatas, {}));
}

// The ID of an iOS helmet gives null, as it is not in the filtered list.
GameObject* GameTables::CreateHelmet(int ID) const {
    const int index = IndexOf(platformHelmetDatas, ID, &GameObjectData::ID);
    return index < 0 ? nullptr : CopyOf(*platformHelmetDatas[index]);
}

GameObject* GameTables::CreateRandomHelmet() const {
    // Works on a copy, so the erasing below leaves the member list whole. The player's own helmet
    // is kept out of the draw but can still be had by its ID from `CreateHelmet`.
    std::vector<const HelmetData*> choices = platformHelmetDatas;
    std::erase_if(choices, [](const HelmetData* helmet) { return helmet->modelName == PLAYER_ONLY_HELMET; });
    return choices.empty() ? nullptr : CopyOf(*choices[RandomIndex(choices)]);
}

bool GameTables::isNewMotorbikeProduct() const {
    return std::ranges::any_of(motorbikeDatas, &GameObjectData::newProduct);
}

bool GameTables::isNewRiderProduct() const {
    return std::ranges::any_of(riderDatas, &GameObjectData::newProduct);
}

bool GameTables::isNewSuitProduct() const {
    return std::ranges::any_of(suitDatas, &GameObjectData::newProduct);
}

// Goes by the filtered list, so a new helmet for iOS alone does not count.
bool GameTables::isNewHelmetProduct() const {
    return std::ranges::any_of(platformHelmetDatas, &GameObjectData::newProduct);
}

int GameTables::newMotorbikeID() const {
    return NextFreeID(motorbikeDatas);
}

int GameTables::newEngineOilID() const {
    return NextFreeID(engineOilDatas);
}

int GameTables::newTireID() const {
    return NextFreeID(tireDatas);
}

int GameTables::newRiderID() const {
    return NextFreeID(riderDatas);
}

int GameTables::newSuitID() const {
    return NextFreeID(suitDatas);
}

int GameTables::newHelmetID() const {
    return NextFreeID(platformHelmetDatas);
}

}  // namespace vantrel
