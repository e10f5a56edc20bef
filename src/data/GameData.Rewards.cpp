/*
 * Applies earned experience, mileage and push rewards to the player's state, and stores lap times
 * and waiting rewards as text. Changes that belong together share one `PlayerPrefsTool::Save`
 * transaction, which holds back the saves nested in it. Waiting rewards come from the save file
 * and the push link into `notifyRewardDatas`, and `ProcessNotifyReward` takes one from there per
 * call.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/player/PlayerKeys.h"
#include "engine/math/Random.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {

void GameData::AddExperience(int value) {
    PlayerPrefsTool::Save([&] {
        experience.Add(value);
        const auto topLevel = static_cast<int>(levelExperienceDatas.size());
        // Counting starts at the present level, so a level never falls here. Entry [n] is what
        // level n + 1 needs: with {0, 100, 300}, level 1 and 320 experience, entries 1 and 2 pass
        // and the loop ends at level 3, the table's size.
        int reached = level.value();
        while (reached < topLevel && experience.value() >= levelExperienceDatas[reached]) ++reached;
        level.setValue(reached);
        AnalysisHelper::instance().LogRetention("level_" + std::to_string(reached));
        return true;
    });
}

void GameData::AddMileage(int value, bool penalty) {
    // The advance charge may pass the normal cap, so taking it back restores the old total:
    // 2,000,000,000 + 3000 - 3000.
    const int cap = MAX_MILEAGE + (penalty ? PENALTY_MILEAGE : 0);
    const auto sum = [value](int metres) { return PlayerKeys::Saturate(std::int64_t{metres} + value); };
    PlayerPrefsTool::Save([&] {
        mileage.setValue(std::min(sum(mileage.value()), cap));
        if (PurchaseMotorbike* motorbike = selectPurchaseMotorbike()) {
            motorbike->mileageAfterTireChange = sum(motorbike->mileageAfterTireChange);
            motorbike->mileage = std::min(sum(motorbike->mileage), cap);
            motorbike->mileageAfterEngineOilChange = std::min(sum(motorbike->mileageAfterEngineOilChange), cap);
        }
        SavePurchaseMotorbikes();
        return true;
    });
}

void GameData::GetRandomUpgradePieces(int count, std::span<int, 4> pieces) {
    while (count > 0) {
        // One draw gives a single kind at most 10 pieces: from 25, a draw of 18 adds 10 and leaves
        // 15. A draw of 0 just goes round again.
        const int drawn = std::min(intMinMax{0, count}.random(), GET_RANDOM_UPGRADE_PIECES_ONE_TIME_ADD_LIMIT);
        pieces[Random::Range(0, static_cast<int>(pieces.size()))] += drawn;
        count -= drawn;
    }
}

void GameData::ResetWorldRecord() {
    PlayerPrefsTool::Save([this] {
        worldRecord.setDayTry(worldRecord.dayMaxTry);
        worldRecordAdvertise.setValue(worldRecordAdvertise.max);
        return true;
    });
}

LapTimeData& GameData::GetLapTimeData(RaceType raceType, std::string_view mapName) {
    const std::string typeName(EnumName(raceType));
    return GetLapTimeData((typeName.empty() ? "" : typeName + " - ") + std::string(mapName));
}

void GameData::SaveLapTime() const {
    PlayerKeys::SaveText("lapTimeDatas", _lapTimeDatas.ToSaveString());
}

void GameData::LoadLapTime() {
    _lapTimeDatas.ParseSaveString(PlayerKeys::LoadText("lapTimeDatas"));
}

bool GameData::ProcessNotifyReward(std::string& image, int& value) {
    struct Payout {
        std::string_view kind;
        std::string_view image;
        intItemData* counter;
    };
    const std::array<Payout, 3> payouts = {
        {{"coin", "(Coin) 5000", &coin}, {"oil", "(Oil) 10", &oil}, {"helmet", "(Play Helmet) 5", &helmet}}};

    const auto reward = notifyRewardDatas.TakeFirst();
    image.clear();
    value = reward ? reward->amount : 0;
    // The entry has already left the list, so an invalid one cannot block those behind it.
    if (value <= 0) return false;
    const auto* payout = std::ranges::find(payouts, reward->kind, &Payout::kind);
    if (payout == payouts.end()) return false;

    image = payout->image;
    // The payout and the shortened list are saved together, so that a paid reward does not return
    // with the next load.
    PlayerPrefsTool::Save([&] {
        payout->counter->Add(value);
        SaveNotifyReward();
        return true;
    });
    return true;
}

void GameData::LoadNotifyReward() {
    const std::string json = PlayerKeys::LoadText("notifyRewardDatas");
    if (json.empty()) return;
    notifyRewardDatas.Clear();
    notifyRewardDatas.Merge(json);
}

void GameData::ReadNotifyReward() {
    // Once per `Initialize`, which sets the flag again. `LoadNotifyReward` must run first, because
    // it clears the list.
    if (!std::exchange(_readNotifyReward, false)) return;
    notifyRewardDatas.Merge(AnalysisHelper::instance().GetLiveOpsPushDeepLink());
}

void GameData::SaveNotifyReward() const {
    PlayerKeys::SaveText("notifyRewardDatas", notifyRewardDatas.ToJson());
}

}  // namespace vantrel
