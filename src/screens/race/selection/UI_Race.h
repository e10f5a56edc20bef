// The race selection, in three tabs: the campaign, the world records and practice. A race starts only when it passes
// every check, and then its helmets and its try are spent in one write. The lobby keeps the screen pooled, and its
// statics bring the player back to the same list after a race.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/CampaignGroupData.h"
#include "foundation/tools/Timers.h"
#include "foundation/ui/UI_BasicMonitor.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

class Label;
class Leaderboard;
class Sprite;
class UIScrollViewHelper;
class UI_Popup;
class UI_Race_CampaignGroupUILinker;
class UI_Race_UILinker;
class UI_Race_WorldRecordRecordUILinker;

class UI_Race final : public UI_BasicMonitor {
public:
    using OnStart = std::function<void()>;
    using RankingRows = std::vector<Ref<UI_Race_WorldRecordRecordUILinker>>;

    enum Tab { RESET_TAB = -1, CAMPAIGN_TAB, WORLD_RECORD_TAB, PRACTICE_TAB };

    static constexpr Color TITLE_FRAME_COLOR = ColorTool::IntColor(48, 143, 203);
    static constexpr Color DISABLE_COLOR = ColorTool::IntColor(255, 255, 255, 140);
    /// The frames of an open race and of a locked one.
    static constexpr const char* CAMPAIGN_SUB_ROOT_FRAMES[] = {"Race - Deep Round Rectangle1",
                                                               "Race - Deep Round Rectangle2"};

    static inline int showInsideIndex = CAMPAIGN_TAB;
    static inline bool setWorldRecordPublicProfileMessage = true;  ///< The profile notice may be offered once more.
    static inline CampaignGroupData* campaignGroupData = nullptr;  ///< The group whose races are listed, if any.
    static inline std::string campaignType;                        ///< Their tier: "AMATEUR", "PRO" or "CHAMPIONSHIP".

    static void SetButtonColor(Button& uiButton, Sprite& uiSprite, const Color& color);
    /// Fills a ranking block with the board's rows, or with the reason why it has none. Without `updateOption` the
    /// update button and the progress bar may be null.
    static void SetWorldRecord(const Leaderboard& leaderboard, bool updateOption, GameObject* updateButton,
                               GameObject* progressBar, Label& titleLabel, const std::string& title, Label& contents,
                               Label& highlightContents, int maxWidth, float selectUserStepY,
                               GameObject& worldRecordRecords, const RankingRows& worldRecordRecordUILinkers,
                               Transform& selectUser);

    void Describe(Fields& fields) override;
    void OnBack() override;
    void OnQuit();

    /// `raceData` is the table's own record. `onStart` is called just before the scene changes.
    void StartRace(RaceType raceType, RaceData& raceData, OnStart onStart, bool worldRecordGameServiceLoginConfirm);
    void ShowInside(int index);
    void ShowCampaignSub();
    void UpdateTryRefresh(bool ignoreUpdate);
    /// With `ignoreRefresh` every cell is filled again, and otherwise only those whose board has changed.
    void RefreshWorldRecord(bool ignoreRefresh);
    /// While the screen is pooled and has never been shown, makes the rows of the lists that its set-up would make. The
    /// world-record list is left to it: its template gets the leaderboard icons first.
    void MakeRowsAhead();

    void UI_OnCampaignClick() { ShowInside(CAMPAIGN_TAB); }
    void UI_OnWorldRecordClick() { ShowInside(WORLD_RECORD_TAB); }
    void UI_OnPracticeClick() { ShowInside(PRACTICE_TAB); }
    void UI_OnEventClick();
    void UI_OnHelpClick();
    /// The button's name is the tier, and the card that it lies in tells the group.
    void UI_OnCampaignTypeClick(GameObject& button);
    // Each of these takes the cell, or any object in it.
    void UI_OnCampaignStartClick(GameObject& cell);
    void UI_OnPracticeStartClick(GameObject& cell);
    void UI_OnWorldRecordStartClick(GameObject& cell);
    void UI_OnWorldRecordUpdateClick(GameObject& cell);
    void UI_OnWorldRecordGameServiceLeaderboardClick(GameObject& cell);

    ToggleController UI_bottoms;
    Ref<GameObject> UI_eventButtonHighlight;
    Ref<Label> UI_worldRecordBottomLabel;
    std::vector<Ref<GameObject>> UI_insides;  ///< One for each tab.
    UI_Shop::Inside UI_campaignRoot;
    UI_Shop::Inside UI_campaignSubRoot;
    Ref<UIScrollViewHelper> UI_worldRecord;
    Ref<UIScrollViewHelper> UI_practice;
    std::vector<Ref<Sprite>> UI_worldRecordGameServiceLeaderboardIcons;

private:
    using FillCell = void (UI_Race::*)(UI_Race_UILinker& cell);

    void Created() override;
    void Enabled() override;
    void Started() override;
    void EveryFrame() override;

    /// Lists `raceCount` races, two to a row.
    void ListRaces(UIScrollViewHelper& list, int raceCount, FillCell fill, int firstRow);
    void ListCampaignGroups();
    void SetCampaignItem(UI_Race_UILinker& cell);
    void SetWorldRecordItem(UI_Race_UILinker& cell);
    void SetPracticeItem(UI_Race_UILinker& cell);
    void OfferWorldRecordNotices();
    /// False after telling the player why not.
    bool PassesStartChecks(RaceType raceType, const RaceData& raceData);

    RecordTable<CampaignData>* campaignDatas = nullptr;  ///< The tier that is listed.
    bool ignoreRefreshWorldRecord = false;
    TimeCount refreshWorldRecordTimeCount{1, false};
    Ref<UI_Popup> ui_Popup;  ///< The offer of an advert pass, while it is open.
    int try_ = -1;           ///< The day's tries as the tab shows them.
    TimeCount updateTryRefreshTimeCount{0.5f, false};
};

}  // namespace vantrel
