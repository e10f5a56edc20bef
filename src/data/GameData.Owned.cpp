/*
 * Resets, loads and selects what the player owns, and raises the upgrade levels of the selected
 * motorbike. Each kind has a collection that starts from a default item, and loading passes the
 * index it returns to the matching setter. For suits and helmets the setter also creates the
 * object and puts it on the selected rider, so selecting through the collection alone would leave
 * the rider unchanged.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/player/PlayerKeys.h"

namespace vantrel {

void GameData::InitializeMotorbike(bool destroy) {
    _motorbikes.Reset({DEFAULT_MOTORBIKE_ID, DEFAULT_ENGINE_OIL_ID, DEFAULT_TIRE_ID});
    if (destroy) setSelectPurchaseMotorbikeIndex(-1);
}

void GameData::LoadMotorbike() {
    setSelectPurchaseMotorbikeIndex(_motorbikes.Load({DEFAULT_MOTORBIKE_ID, DEFAULT_ENGINE_OIL_ID, DEFAULT_TIRE_ID}));
}

void GameData::InitializeRider(bool destroy) {
    _riders.Reset(PurchaseRider(DEFAULT_RIDER_ID));
    if (destroy) setSelectPurchaseRiderIndex(-1);
}

void GameData::LoadRider() {
    setSelectPurchaseRiderIndex(_riders.Load(PurchaseRider(DEFAULT_RIDER_ID)));
}

void GameData::InitializeSuit(bool destroy) {
    _suits.Reset(PurchaseSuit(DEFAULT_SUIT_ID));
    if (destroy) setSelectPurchaseSuitIndex(-1);
}

void GameData::LoadSuit() {
    setSelectPurchaseSuitIndex(_suits.Load(PurchaseSuit(DEFAULT_SUIT_ID)));
}

void GameData::InitializeHelmet(bool destroy) {
    BuildPlatformHelmetDatas();
    _helmets.Reset(PurchaseHelmet(DEFAULT_HELMET_ID));
    if (destroy) setSelectPurchaseHelmetIndex(-1);
}

void GameData::LoadHelmet() {
    setSelectPurchaseHelmetIndex(_helmets.Load(PurchaseHelmet(DEFAULT_HELMET_ID)));
}

void GameData::setSelectPurchaseSuitIndex(int index) {
    // Choosing the same index again keeps the existing object instead of creating another.
    if (index == _suits.index()) return;
    const PurchaseSuit* suit = _suits.Select(index);
    _selectSuit = suit ? CreateSuit(suit->ID) : nullptr;
    // If the suit can't be created, the selection is dropped, so choosing the same index later
    // tries again instead of returning at the top.
    if (!_selectSuit) _suits.Select(-1);
    SetSuitToRider(_selectRider, _selectSuit);
}

void GameData::setSelectPurchaseHelmetIndex(int index) {
    if (index == _helmets.index()) return;
    // The old helmet has to go before the pointer is overwritten, as its address would be lost
    // afterwards.
    Destroy(_selectHelmet);
    const PurchaseHelmet* purchase = _helmets.Select(index);
    _selectHelmet = purchase ? CreateHelmet(purchase->ID) : nullptr;
    if (!_selectHelmet) _helmets.Select(-1);
    SetHelmetToRider(_selectRider, _selectHelmet);
}

void GameData::AddUpgradeLevel(int PurchaseMotorbike::*upgradeLevel, int value) {
    PurchaseMotorbike* motorbike = selectPurchaseMotorbike();
    if (!motorbike) return;
    // The sum is made in 64 bits so that a large `value` can't overflow before it is limited. With
    // 5 steps, level 4 plus 3 gives 7 and is stored as 5, and a negative sum is stored as 0.
    const int sum = PlayerKeys::Saturate(std::int64_t{motorbike->*upgradeLevel} + value);
    motorbike->*upgradeLevel = std::clamp(sum, 0, motorbike->data->upgradeSteps());
    SavePurchaseMotorbikes();
}

}  // namespace vantrel
