/*
 * Picks the coin and oil offers to show and keeps the remaining tries of limited oil offers. The
 * show lists hold pointers into the data tables and are snapshots: after a level change or a taken
 * offer, they stay as they are until built again.
 */
#include "data/GameData.h"

#include "data/player/PlayerKeys.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

bool IsOnOffer(const OilData& offer, int playerLevel) {
    if (offer.platform == Platform::iOS) return false;
    // Advertised offers skip the tests of level and tries below.
    if (offer.advertise) return true;
    // A minimum of 0 means that the offer suits every level, and its maximum is then not looked
    // at.
    const bool suitsLevel = offer.level.min == 0 || offer.level.Contains(playerLevel);
    return suitsLevel && (!offer.isLimited() || offer.try_ > 0);
}

}  // namespace

void GameData::BuildShowCoinDatas() {
    showCoinDatas.clear();
    for (CoinData& offer : coinDatas) {
        if (!offer.advertise) showCoinDatas.push_back(&offer);
    }
}

void GameData::BuildShowOilDatas() {
    showOilDatas.clear();
    for (OilData& offer : oilDatas) {
        if (IsOnOffer(offer, level.value())) showOilDatas.push_back(&offer);
    }
}

void GameData::TakeOil(OilData& data) {
    if (!data.advertise && data.isLimited()) --data.try_;
}

void GameData::LoadOil() {
    const std::string tries = PlayerKeys::LoadText("oilDatas");
    auto next = tries.begin();
    for (OilData& offer : oilDatas) {
        // Only limited offers use up a character, just as `SaveOil` writes one only for them.
        // Making an offer limited or unlimited therefore shifts the tries read for those after it.
        if (offer.isLimited() && next != tries.end()) offer.try_ = CharTool::ToInteger(*next++);
    }
}

void GameData::SaveOil() const {
    std::string tries;
    for (const OilData& offer : oilDatas) {
        if (offer.isLimited()) tries += PlayerKeys::ToCharacter(offer.try_);
    }
    PlayerKeys::SaveText("oilDatas", tries);
}

}  // namespace vantrel
