/*
 * Builds the race selection screen, switches between its tabs and keeps their lists up to date.
 * ListRaces lays out each race list in rows of two cells and leaves the drawing of a cell to the
 * member function it is given. Started sets up the lists before it shows a tab, and
 * showInsideIndex and campaignGroupData decide whether the screen opens on a tab or straight on a
 * campaign tier. From then on EveryFrame moves the campaign panels and runs the timers for the
 * world records and the day's tries. A start button ends in StartRace, which makes the checks.
 */
#include "screens/race/selection/UI_Race.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/UI_Tutorial.h"
#include "screens/lobby/events/UI_Event.h"
#include "screens/race/RaceTexts.h"
#include "screens/race/selection/UI_RaceRewardExplain.h"
#include "screens/race/selection/UI_Race_UILinker.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

/// These lists show whole rows only.
int InPairs(std::size_t raceCount) {
    // Of seven races six are listed and the last is left out; a single race gives an empty list.
    return static_cast<int>(raceCount - raceCount % 2);
}

void StartTutorial() {
    using enum UI_Message::PointPosition;
    UI::Show<UI_RaceRewardExplain>();
    UI_Tutorial::Show({
        {"", {-278.3f, 0, 269.8f, 650}, false, "Tutorial6", Left, 0.3f, 600, {-138, 230, 0}},
        {"", {0, 0, 269.8f, 650}, false, "Tutorial7", Left, 0.3f, 330, {142, 230, 0}},
        {"", {278.3f, 0, 269.8f, 650}, false, "Tutorial8", Right, 0.3f, 600, {136, 230, 0}},
        {"", {-507, 70.7f, 155, 355}, false, "Tutorial9", Left, 0.3f, 800, {-408, 189, 0}},
    });
}

void AnnounceOpenedClass() {
    const std::string& class_ = LobbyMonitor::instance()->classCampaignEnabled;
    if (class_.empty()) return;
    // The name is cleared only by the dialog's callback, so the news stays due until then. An
    // empty name means that there is none.
    Dialogs::Tell(stringTool::Format(Localization::Get("{0} Class campaign has been enabled."), {class_}),
                  [] { LobbyMonitor::instance()->classCampaignEnabled.clear(); });
}

}  // namespace

void UI_Race::SetButtonColor(Button& uiButton, Sprite& uiSprite, const Color& color) {
    // A colour tween still running would overwrite the new colour, so it is switched off first.
    // The button gets the colour as well, or it would return to its old normal one.
    if (auto* tween = uiSprite.GetComponent<ColorTween>()) tween->setEnabled(false);
    uiButton.setNormalColor(color);
    uiSprite.setColor(color);
}

void UI_Race::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_bottoms", UI_bottoms);
    fields.Add("UI_eventButtonHighlight", UI_eventButtonHighlight);
    fields.Add("UI_worldRecordBottomLabel", UI_worldRecordBottomLabel);
    fields.Add("UI_insides", UI_insides);
    fields.Add("UI_campaignRoot", UI_campaignRoot);
    fields.Add("UI_campaignSubRoot", UI_campaignSubRoot);
    fields.Add("UI_worldRecord", UI_worldRecord);
    fields.Add("UI_practice", UI_practice);
    fields.Add("UI_worldRecordGameServiceLeaderboardIcons", UI_worldRecordGameServiceLeaderboardIcons);
    fields.Handler("UI_OnCampaignClick", &UI_Race::UI_OnCampaignClick);
    fields.Handler("UI_OnWorldRecordClick", &UI_Race::UI_OnWorldRecordClick);
    fields.Handler("UI_OnPracticeClick", &UI_Race::UI_OnPracticeClick);
    fields.Handler("UI_OnEventClick", &UI_Race::UI_OnEventClick);
    fields.Handler("UI_OnHelpClick", &UI_Race::UI_OnHelpClick);
    fields.Handler("UI_OnCampaignTypeClick", &UI_Race::UI_OnCampaignTypeClick);
    fields.Handler("UI_OnCampaignStartClick", &UI_Race::UI_OnCampaignStartClick);
    fields.Handler("UI_OnPracticeStartClick", &UI_Race::UI_OnPracticeStartClick);
    fields.Handler("UI_OnWorldRecordStartClick", &UI_Race::UI_OnWorldRecordStartClick);
    fields.Handler("UI_OnWorldRecordUpdateClick", &UI_Race::UI_OnWorldRecordUpdateClick);
    fields.Handler("UI_OnWorldRecordGameServiceLeaderboardClick",
                   &UI_Race::UI_OnWorldRecordGameServiceLeaderboardClick);
}

void UI_Race::Created() {
    UI_BasicMonitor::Created();
    // The two callbacks differ: back steps from a tier to the classes first, while quit closes the
    // screen from either.
    UI_Top::Show(
        "RACE", TITLE_FRAME_COLOR, [this] { OnBack(); }, [this] { OnQuit(); }, this, true);
}

void UI_Race::Enabled() {
    // A screen on its way out needs no fresh rows.
    if (isClose) return;
    UI_campaignRoot.uiScrollViewHelper->Refresh();
    UI_campaignSubRoot.uiScrollViewHelper->Refresh();
    // Boards may have changed while the screen was hidden, so every cell is redrawn and not just
    // those reporting a change.
    RefreshWorldRecord(true);
    UI_practice->Refresh();
    UpdateTryRefresh(true);
}

void UI_Race::Started() {
    const GameData& data = GameData::instance();
    UI_campaignRoot.Initialize(true);
    UI_campaignSubRoot.Initialize(false);
    ListCampaignGroups();
    // Sets the tier list up with no rows. Its filler reads campaignDatas, which need not be set
    // yet, but with zero races it is never called. ShowCampaignSub lists the tier again once one
    // is chosen.
    ListRaces(*UI_campaignSubRoot.uiScrollViewHelper, 0, &UI_Race::SetCampaignItem, 0);
    for (Sprite* icon : UI_worldRecordGameServiceLeaderboardIcons) {
        icon->setSpriteName(GameServiceHelper::image_leaderboard);
    }
    // Must come before the listing: otherwise a board that reports no change would leave its new
    // cell undrawn.
    ignoreRefreshWorldRecord = true;
    ListRaces(*UI_worldRecord, InPairs(data.worldRecordDatas.size()), &UI_Race::SetWorldRecordItem, 0);
    ListRaces(*UI_practice, InPairs(data.practiceDatas.size()), &UI_Race::SetPracticeItem, 0);

    // A reset also forgets the group; if it did not, the test below would open its tier instead of
    // the classes.
    if (showInsideIndex == RESET_TAB) {
        showInsideIndex = CAMPAIGN_TAB;
        campaignGroupData = nullptr;
    }
    ShowInside(showInsideIndex);
    UI_bottoms.setValue(showInsideIndex);
    if (showInsideIndex == CAMPAIGN_TAB && campaignGroupData) {
        ShowCampaignSub();
        // The screen opens on the tier and does not move to it, so both panels are brought to the
        // end of their change at once.
        UI_campaignRoot.EndUpdate();
        UI_campaignSubRoot.EndUpdate();
    }

    if (GameSetting::instance().IsTutorial(GameSetting::Tutorial::Race)) StartTutorial();
    AnnounceOpenedClass();
}

void UI_Race::MakeRowsAhead() {
    for (UIScrollViewHelper* list :
         {UI_campaignRoot.uiScrollViewHelper.get(), UI_campaignSubRoot.uiScrollViewHelper.get(), UI_practice.get()}) {
        // A list that is not bound is passed over. The world-record list takes no part in this.
        if (list) list->MakeRowsAhead();
    }
}

void UI_Race::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    UI_eventButtonHighlight->SetActive(GameData::instance().rewardEventCount > 0);
    UI_campaignRoot.Update();
    UI_campaignSubRoot.Update();
    // The timed refresh redraws only boards that have changed, which keeps it cheap.
    if (refreshWorldRecordTimeCount.Update(CTime::deltaTime())) RefreshWorldRecord(false);
    UpdateTryRefresh(false);
}

void UI_Race::OnBack() {
    UI_BasicMonitor::OnBack();
    // The tier panel keeps its shown state while another tab covers the campaign, so that state
    // alone is not enough. Without the second test, back on the practice tab would quietly return
    // the hidden campaign to its classes instead of closing the screen.
    if (!UI_campaignSubRoot.show() || !UI_campaignSubRoot.transform->gameObject().activeInHierarchy()) return Close();
    UI_campaignRoot.setShow(true);
    UI_campaignSubRoot.setShow(false);
    // UI_OnCampaignStartClick takes the missing group as the sign that the tier list is leaving,
    // and ignores taps on it.
    campaignGroupData = nullptr;
}

void UI_Race::OnQuit() {
    // Calls the base class and not this class's own OnBack, which would stop at the classes when a
    // tier is open.
    UI_BasicMonitor::OnBack();
    Close();
}

void UI_Race::ShowInside(int index) {
    showInsideIndex = index;
    for (int i = 0; i < std::ssize(UI_insides); ++i) UI_insides[i]->SetActive(i == index);
    if (index == WORLD_RECORD_TAB) OfferWorldRecordNotices();
}

void UI_Race::UI_OnEventClick() {
    UI_Event::Show(false);
}

void UI_Race::UI_OnHelpClick() {
    UI::Show<UI_RaceRewardExplain>();
}

void UI_Race::ListRaces(UIScrollViewHelper& list, int raceCount, FillCell fill, int firstRow) {
    // The count and the filler are captured by value, so a list whose number of races changes must
    // be listed again; a refresh alone would keep the old count.
    const auto fillRow = [this, raceCount, fill](const UI_Race_UILinker& row) {
        int index = 2 * row.itemIndex;
        for (UI_Race_UILinker* cell : {row._1, row._2}) {
            // The index is set before the filler runs, because the filler finds its race by it.
            // With five races, row 2 holds the indices 4 and 5, and the second cell is hidden and
            // not filled.
            cell->itemIndex = index++;
            cell->gameObject().SetActive(cell->itemIndex < raceCount);
            if (cell->itemIndex < raceCount) (this->*fill)(*cell);
        }
    };
    // Rounds up, so an odd last race gets a row: five races take three rows, and none take none.
    list.Initialize<UI_Race_UILinker>((raceCount + 1) / 2, fillRow, firstRow);
}

void UI_Race::SetPracticeItem(UI_Race_UILinker& cell) {
    GameData& data = GameData::instance();
    PracticeData& race = data.practiceDatas[cell.itemIndex];
    cell.SetRace(race, race.newProduct);
    cell.title->setText(race.mapName);
    // The times are looked up by race type and map name, not by position in the list, so
    // reordering the races does not mix up their records.
    const auto columns = RaceTexts::PracticeRecord(data.GetLapTimeData(RaceType::Practice, race.mapName));
    cell.totalLapTime->setText(columns.totalLapTimes);
    cell.bestLapTime->setText(columns.bestLapTimes);
    cell.ShowWhetherReached();
}

void UI_Race::UI_OnPracticeStartClick(GameObject& cell) {
    // Drops the name that a campaign start may have left in the shared GamePlaying.
    GamePlaying::instance().retentionName.clear();
    StartRace(
        RaceType::Practice, *UI_Race_UILinker::Of(cell).data,
        [] { AnalysisHelper::instance().LogRetention("use_helmet_practice"); }, false);
}

}  // namespace vantrel
