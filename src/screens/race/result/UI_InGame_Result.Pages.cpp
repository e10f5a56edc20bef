// The two pages of the result, for each type of race.
#include "screens/race/result/UI_InGame_Result.h"

#include <fmt/format.h>

#include "data/GamePlaying.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetSound.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/TransformTool.h"
#include "race/flow/InGameManager.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/race/RaceTexts.h"
#include "screens/race/result/UI_RewardMessage.h"
#include "screens/race/selection/UI_Race.h"
#include "screens/race/selection/UI_RaceRewardExplain.h"
#include "screens/race/selection/UI_Race_WorldRecordRecordUILinker.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel {
namespace {

// The layout, in widget units.
constexpr float PRACTICE_CONTENTS_Y = 202;
// CloseUpRows applies these two heights, on pages whose second row of counters stays hidden.
constexpr float ONE_ROW_LEVEL_Y = 125;
constexpr float ONE_ROW_BASIC_Y = 45;
constexpr float OIL_ALONE_X = -250;
// The special coins take this same X, so both kinds of coin stay in one column with the oil to
// their right.
constexpr float COIN_BESIDE_OIL_X = -37;
constexpr float OIL_BESIDE_COIN_X = 167;
constexpr float LAP_COLUMN_GAP = 40;
constexpr int RANKING_WIDTH = 500;
constexpr float RANKING_STEP_Y = -40.7f;
// The order is that of Bubbles: the engine oil first, then the tires. The two differ only in
// height, the tires' bubble sitting 60 units lower.
constexpr RewardPanel::Bubbles REPAIR_BUBBLES{{{{-73, -72.5f, 0}, 0.9f}, {{-73, -132.5f, 0}, 0.9f}}};

/// The service drops what is finer than a millisecond, where the game's own texts round.
float AsReported(float seconds) {
    // The product is worked out in double, because a float could round it up to the next whole
    // millisecond before the cut. For example, 83.4567 becomes 83456.7, is cut to 83456 and comes
    // back as 83.456.
    return static_cast<float>(std::trunc(static_cast<double>(seconds) * 1000) / 1000);
}

void Reveal(const Component& part) {
    part.gameObject().SetActive(true);
}

}  // namespace

void UI_InGame_Result::UI_Reward::Describe(Fields& fields) {
    // The shared panel binds its own widgets under the result's names, and the lines below add
    // only what the summary has no use for.
    RewardPanel::Describe(fields, Naming::Result);
    fields.Add("title", title);
    fields.Add("titleTweenColor", titleTweenColor);
    fields.Add("stars", stars);
    fields.Add("positionRoot", positionRoot);
    fields.Add("position", position);
    fields.Add("contents", contents);
    fields.Add("contentsTweenColor", contentsTweenColor);
    fields.Add("basicRoot", basicRoot);
    fields.Add("specialRoot", specialRoot);
    fields.Add("specialcontents", specialcontents);
    fields.Add("upgradePieceRoot", upgradePieceRoot);
}

void UI_InGame_Result::UI_Record::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("title", title);
    fields.Add("campaignRoot", campaignRoot);
    fields.Add("campaignLeft", campaignLeft);
    fields.Add("campaignRight", campaignRight);
    fields.Add("worldRecordRoot", worldRecordRoot);
    fields.Add("worldRecordContents", worldRecordContents);
    fields.Add("worldRecordHighlightContents", worldRecordHighlightContents);
    fields.Add("worldRecordRecords", worldRecordRecords);
    fields.Add("worldRecordRecordUILinkers", worldRecordRecordUILinkers);
    fields.Add("worldRecordSelectUser", worldRecordSelectUser);
    fields.Add("practiceRoot", practiceRoot);
    fields.Add("practiceTotalLapTime", practiceTotalLapTime);
    fields.Add("practiceBestLapTime", practiceBestLapTime);
}

void UI_InGame_Result::ShowRewardRecord() {
    // Has to come first: the page functions below read the oil's change, and ShowCampaign then
    // puts its own coin counts over the panel's.
    UI_reward.TakeChanges();
    for (Tween* star : UI_reward.stars) star->duration = UI_RewardMessage::ITEM_TWEENER_DURATION;
    UI_record.title->setKey("Lap Time");
    // Each page function also settles titleContentsBlink, which BasicEffectProcess reads, so the
    // page is built before that routine starts.
    switch (GamePlaying::instance().raceType) {
        case RaceType::Campaign: ShowCampaign(); break;
        case RaceType::WorldRecord: ShowWorldRecord(); break;
        case RaceType::Practice: ShowPractice(); break;
    }

    UI_rewardRecord->SetActive(true);
    WidgetSound::Play(SHOW_AUDIO_ID);
    // Without any distance there is no wear to count, so the repair buttons need not wait.
    // Otherwise BasicEffectProcess enables them after the count; the two opposite tests keep it
    // from happening twice.
    if (UI_reward.mileageDifferent == 0) StartRoutine(UI_reward.EnableRepairProcess());
    StartRoutine(BasicEffectProcess());
    // Runs beside the counters, not after them.
    if (UI_reward.hasLevelProgress()) StartRoutine(LevelEffectProcess());
}

void UI_InGame_Result::ShowCampaign() {
    const int place = InGameManager::instance()->lapPosition;
    // Zero means that the race earned no new star; otherwise the number is one-based and picks a
    // single star.
    const bool hasNewStars = _campaign.newCampaignStar > 0;
    UI_reward.title->setKey("Complete Campaign");
    titleContentsBlink = place <= RaceBooking::PODIUM_PLACES;
    (hasNewStars ? UI_reward.position : UI_reward.contents)->setText(UI_RaceRewardExplain::LapPositionToString(place));
    // The place is written to one of two labels, and exactly that one is shown: under the new star
    // if there is one, else in the plain contents.
    UI_reward.contents->gameObject().SetActive(!hasNewStars);
    UI_reward.positionRoot->SetActive(hasNewStars);
    // A third star, for instance, is stars[2].
    if (hasNewStars) Reveal(*UI_reward.stars[_campaign.newCampaignStar - 1]);

    // Both counts must be in place before BasicEffectProcess reaches CountProcess, which counts up
    // to them.
    UI_reward.coinDifferent = _campaign.coinDifferent;
    UI_reward.specialCoinDifferent = _campaign.specialCoinDifferent;
    Reveal(*UI_reward.experienceRoot);
    Reveal(*UI_reward.coinRoot);
    // Special coins fill the second row. Without them the row stays hidden and the rest closes up.
    if (_campaign.specialCoinDifferent > 0) {
        UI_reward.specialcontents->setKey("Clear reward");
        UI_reward.specialRoot->SetActive(true);
    } else {
        CloseUpRows();
    }
    // Only a race that changed the oil upwards makes room for it. Otherwise the coins keep the
    // position that the template gave them.
    if (UI_reward.oilDifferent > 0) {
        TransformTool::LocalPositionX(UI_reward.coinRoot->transform(), COIN_BESIDE_OIL_X);
        TransformTool::LocalPositionX(UI_reward.specialCoinRoot->transform(), COIN_BESIDE_OIL_X);
        TransformTool::LocalPositionX(UI_reward.oilRoot->transform(), OIL_BESIDE_COIN_X);
        Reveal(*UI_reward.oilRoot);
    }
    ShowCampaignRecord();
}

// Builds two labels that are read side by side, so the names and the times must break their lines
// at the same places.
void UI_InGame_Result::ShowCampaignRecord() {
    // With two laps both columns have six lines: the total, a blank, the best, a blank, then laps
    // 1 and 2.
    std::string names = Localization::Get("TOTAL") + "\n\n" + Localization::Get("BEST") + "\n";
    std::string times = _totalLapTime.sTime + "\n\n" + _bestLapTime.sTime + "\n";
    for (std::size_t i = 0; i < _lapTimes.size(); ++i) {
        names += fmt::format("\n{}{}", Localization::Get("LAP"), i + 1);
        times += "\n" + _lapTimes[i].sTime;
    }
    UI_record.campaignLeft->setText(names);
    UI_record.campaignRight->setText(times);

    // The sizes are read after the texts are set, as they depend on them. The root is placed so
    // that the pair is centred when the left column ends at the root's origin. Columns of 120 and
    // 200 with the gap make 360, so x is 120 - 180 = -60 and the pair reaches from -180 to 180.
    const float leftWidth = UI_record.campaignLeft->size().x;
    const float width = leftWidth + LAP_COLUMN_GAP + UI_record.campaignRight->size().x;
    TransformTool::LocalPositionX(UI_record.campaignRoot->transform(), leftWidth - width / 2);
    UI_record.campaignRoot->SetActive(true);
}

void UI_InGame_Result::ShowWorldRecord() {
    // Book sets the leaderboard for this type of race before the page can be shown, so it is used
    // here without a test.
    const Leaderboard& board = *worldRecordLeaderboard;
    std::string contents = GameServiceHelper::ToLeaderboardTimeString(AsReported(_totalLapTime.time()));
    // Both are needed: the service accepted a report, and the booking found a gain, which leaves
    // the earlier entry in _raisedFrom.
    titleContentsBlink = worldRecordLeaderboardReportScore && _raisedFrom;
    if (titleContentsBlink) {
        contents = fmt::format("{}. {}", board.userData.rank, contents);
        // A player without an earlier rank gets one line. One who rises from 15 to 12 gets "12."
        // with the new time, and "↑15." with the old time below it.
        if (const LeaderboardData& before = *_raisedFrom; before.rank > 0) {
            contents += fmt::format("\n↑{}. {}", before.rank, GameServiceHelper::ToLeaderboardTimeString(before.value));
        }
    }
    UI_reward.title->setKey(titleContentsBlink ? "New Record" : "Complete World Record");
    UI_reward.contents->setText(contents);
    // The oil is the only counter revealed here, so one row is enough and it stands alone in it.
    CloseUpRows();
    TransformTool::LocalPositionX(UI_reward.oilRoot->transform(), OIL_ALONE_X);
    Reveal(*UI_reward.oilRoot);

    UI_record.worldRecordRoot->SetActive(true);
    UI_Race::SetWorldRecord(board, false, nullptr, nullptr, *UI_record.title, Localization::Get("Lap Time"),
                            *UI_record.worldRecordContents, *UI_record.worldRecordHighlightContents, RANKING_WIDTH,
                            RANKING_STEP_Y, *UI_record.worldRecordRecords, UI_record.worldRecordRecordUILinkers,
                            *UI_record.worldRecordSelectUser);
}

void UI_InGame_Result::ShowPractice() {
    // The rank counts from zero, so 0 is the best total time and makes a new record.
    titleContentsBlink = _practice.practiceTotalTimeRank == 0;
    UI_reward.title->setKey(titleContentsBlink ? "New Record" : "Complete Practice");
    UI_reward.contents->setText(_totalLapTime.sTime);
    TransformTool::LocalPositionY(UI_reward.contents->transform(), PRACTICE_CONTENTS_Y);
    Reveal(*UI_reward.experienceRoot);
    Reveal(*UI_reward.coinRoot);
    // The upgrade pieces take the second row, which is why this page does not close up its rows.
    UI_reward.upgradePieceRoot->SetActive(true);

    // Book points practiceLapTimeData at this map's times for practice alone, so this page relies
    // on that branch having run.
    const auto columns = RaceTexts::PracticeRecord(*practiceLapTimeData, _practice.practiceTotalTimeRank,
                                                   _practice.practiceBestTimeRank);
    UI_record.practiceTotalLapTime->setText(columns.totalLapTimes);
    UI_record.practiceBestLapTime->setText(columns.bestLapTimes);
    UI_record.practiceRoot->SetActive(true);
}

/// The page has one row of counters, in place of two.
void UI_InGame_Result::CloseUpRows() const {
    // The heights are absolute, so a repeated call moves nothing further.
    TransformTool::LocalPositionY(UI_reward.levelRoot->transform(), ONE_ROW_LEVEL_Y);
    TransformTool::LocalPositionY(*UI_reward.basicRoot, ONE_ROW_BASIC_Y);
}

// Runs the page's effects in turn: the blinking title and the new star start together, the
// counters follow, and then the repair buttons come alive.
Routine UI_InGame_Result::BasicEffectProcess() {
    co_await Seconds(UI_RewardMessage::ITEM_SHOW_DELAY);
    if (titleContentsBlink) {
        UI_reward.titleTweenColor->Restart();
        UI_reward.contentsTweenColor->Restart();
    }
    // Every type of race passes here, while Book fills _campaign for a campaign only. The test
    // also keeps the index from becoming -1.
    if (_campaign.newCampaignStar > 0) UI_reward.stars[_campaign.newCampaignStar - 1]->Restart();
    co_await UI_reward.CountProcess();

    // The other half of the test in ShowRewardRecord: after a race with distance, repairs open
    // only when the wear has been counted.
    if (UI_reward.mileageDifferent != 0) co_await UI_reward.EnableRepairProcess();
    LobbyMonitor::instance()->pause = false;
    // This goes on following repairs for as long as the page lives, so it stays the last step;
    // anything after it would have to wait for its end.
    co_await UI_reward.RepairWatchProcess(REPAIR_BUBBLES);
}

Routine UI_InGame_Result::LevelEffectProcess() {
    co_await UI_reward.LevelProcess();
}

}  // namespace vantrel
