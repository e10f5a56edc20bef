/*
 * Opens the race selection screen on the real game tables and checks which races its rows offer
 * and what a click on one prepares. The screen takes the chosen class and tier from static fields,
 * so cases set these before the list is filled. A click leaves its outcome in GamePlaying, which
 * is where it is read. Statics and tables outlive a case, so the fixture and the cases put back
 * what could disturb the next.
 */
#include "screens/race/selection/UI_Race.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "screens/race/selection/UI_Race_UILinker.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

class RaceSelectionTest : public WidgetTest {
protected:
    RaceSelectionTest() {
        // A restart in an earlier case of the process leaves the screen to forget its group: begin as a fresh process.
        UI_Race::showInsideIndex = UI_Race::CAMPAIGN_TAB;
        GameSetting::instance().Load();
        GameSetting::instance().IsTutorial(GameSetting::Tutorial::Race);
        data.Load();
    }

    static UI_Race& Open() {
        UI_Race& screen = *UI::Show<UI_Race>();
        RunFrames(2);
        return screen;
    }

    // A row that is not there or has another linker type throws here, by way of at() or the
    // reference cast, instead of giving a null to follow.
    static UI_Race_UILinker& Row(const UIScrollViewHelper& list, int index) {
        return dynamic_cast<UI_Race_UILinker&>(*list.itemBuffers().at(index).uiLinker);
    }

    GameData& data = GameData::instance();
};

TEST_F(RaceSelectionTest, TheLastRaceOfATierLeadsToTheNextTierAndClass) {
    CampaignGroupData& first = data.campaignGroupDatas.front();
    CampaignGroupData& last = data.campaignGroupDatas.back();
    // A tier leads to the first race of the next tier, and the amateur tier also to the first
    // amateur race of the next class. The last class has no class after it, so its amateurs lead
    // to the professionals alone.
    const struct {
        CampaignGroupData& group;
        const char* tier;
        std::vector<RaceData*> next;
        const char* retentionName;
    } cases[] = {
        {first, "AMATEUR", {&first.pros[0], &data.campaignGroupDatas[1].amateurs[0]}, "campaign_c_ama_4"},
        {first, "PRO", {&first.championships[0]}, "campaign_c_pro_4"},
        {first, "CHAMPIONSHIP", {}, "campaign_c_champ_4"},
        {last, "AMATEUR", {&last.pros[0]}, "campaign_ss_ama_4"},
    };
    UI_Race& screen = Open();
    for (const auto& test : cases) {
        UI_Race::campaignGroupData = &test.group;
        UI_Race::campaignType = test.tier;
        // One screen serves all rows of the table; this call fills the list again from the statics
        // just set.
        screen.ShowCampaignSub();
        // A row holds two races, so the second one in row 1 is the fourth of its tier, which the
        // names ending in _4 confirm.
        screen.UI_OnCampaignStartClick(Row(*screen.UI_campaignSubRoot.uiScrollViewHelper, 1)._2->gameObject());
        EXPECT_EQ(GamePlaying::instance().retentionName, test.retentionName);
        EXPECT_EQ(GamePlaying::instance().nextRaceDatas, test.next) << test.retentionName;
    }
}

TEST_F(RaceSelectionTest, AnOddLastRaceHasHalfARowInTheCampaignAndNoneInPractice) {
    // The tables are kept for the whole process: the two races go back when the case ends.
    auto& amateurs = data.campaignGroupDatas[0].amateurs;
    // These are copies, because pop_back destroys the elements.
    const auto lastPractice = data.practiceDatas.back();
    const auto lastAmateur = amateurs.back();
    data.practiceDatas.pop_back();
    amateurs.pop_back();
    UI_Race::campaignGroupData = &data.campaignGroupDatas[0];
    UI_Race::campaignType = "AMATEUR";
    const UI_Race& screen = Open();

    const UI_Race_UILinker& lastRow = Row(*screen.UI_campaignSubRoot.uiScrollViewHelper, 1);
    // Three amateur races fill row 0 and half of row 1, whose second half is hidden. In practice a
    // row left with one race is hidden as a whole.
    EXPECT_TRUE(lastRow._1->gameObject().activeInHierarchy());
    EXPECT_FALSE(lastRow._2->gameObject().activeInHierarchy());
    EXPECT_TRUE(Row(*screen.UI_practice, 1).gameObject().activeSelf());
    EXPECT_FALSE(Row(*screen.UI_practice, 2).gameObject().activeSelf());
    data.practiceDatas.push_back(lastPractice);
    amateurs.push_back(lastAmateur);
}

}  // namespace
}  // namespace vantrel
