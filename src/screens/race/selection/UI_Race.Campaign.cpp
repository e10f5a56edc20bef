// The campaign tab: the classes, and the races of one tier.
#include "screens/race/selection/UI_Race.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/storage/InvariantText.h"
#include "screens/race/selection/UI_Race_UILinker.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {
namespace {

/// A list opens with this many rows above the newest open one.
constexpr int ROWS_ABOVE_NEWEST = 2;

// The values index both the group's tiers and RETENTION_NAMES, so the order of all three must
// agree.
enum Tier { AMATEUR, PRO, CHAMPIONSHIP };
constexpr const char* RETENTION_NAMES[] = {"ama", "pro", "champ"};

Tier TierNamed(std::string_view name) {
    if (name == "CHAMPIONSHIP") return CHAMPIONSHIP;
    // Any other name, even an empty one, counts as amateur.
    return name == "PRO" ? PRO : AMATEUR;
}

/// The races that a finish in the top three opens.
std::vector<RaceData*> NextRaces(CampaignGroupData& group, Tier tier, int index) {
    // The results point into the tables of GameData, so those tables must stay in place while the
    // pointers are in use. In a tier of ten races, index 3 yields only the race at index 4; index
    // 9 goes on to the rules below.
    RecordTable<CampaignData>& races = group.tiers()[tier].races;
    if (index + 1 < std::ssize(races)) return {&races[index + 1]};

    std::vector<RaceData*> next;
    const auto addFirstOf = [&next](RecordTable<CampaignData>& following) {
        if (!following.empty()) next.push_back(&following.front());
    };
    // The last amateur race opens the first pro race, the last pro race the first championship
    // race. The last championship race opens none.
    if (tier != CHAMPIONSHIP) addFirstOf(group.tiers()[tier + 1].races);
    // Finishing the amateurs also opens the next group's first amateur race. Stepping on from the
    // group's address works only because the group is an element of campaignGroupDatas and not a
    // copy, and the test against the last element keeps the step inside the table.
    if (tier == AMATEUR && &group != &GameData::instance().campaignGroupDatas.back()) {
        addFirstOf(std::next(&group)->amateurs);
    }
    return next;
}

}  // namespace

void UI_Race::ListCampaignGroups() {
    GameData& data = GameData::instance();
    UI_campaignRoot.uiScrollViewHelper->Initialize<UI_Race_CampaignGroupUILinker>(
        static_cast<int>(data.campaignGroupDatas.size()),
        [&data](UI_Race_CampaignGroupUILinker& card) { card.Set(data.campaignGroupDatas[card.itemIndex]); },
        std::max(data.lastOpenCampaignGroupIndex() - ROWS_ABOVE_NEWEST, 0));
}

void UI_Race::UI_OnCampaignTypeClick(GameObject& button) {
    campaignGroupData = button.GetComponentInParent<UI_Race_CampaignGroupUILinker>()->groupData;
    // The button's object name doubles as the tier's name: TierNamed reads it, and the cells use
    // it as the text key of their title.
    campaignType = button.name;
    ShowCampaignSub();
}

void UI_Race::ShowCampaignSub() {
    campaignDatas = &campaignGroupData->tiers()[TierNamed(campaignType)].races;
    // Two races share a row. If the newest open race has index 7 it lies in row 3, and the list
    // opens at row 1; near the top the start is held at 0.
    const int newestRow = GameData::GetLastOpenCampaignIndex(*campaignDatas) / 2;
    ListRaces(*UI_campaignSubRoot.uiScrollViewHelper, static_cast<int>(campaignDatas->size()),
              &UI_Race::SetCampaignItem, std::max(newestRow - ROWS_ABOVE_NEWEST, 0));
    UI_campaignRoot.setShow(false);
    UI_campaignSubRoot.setShow(true);
}

void UI_Race::SetCampaignItem(UI_Race_UILinker& cell) {
    CampaignData& race = (*campaignDatas)[cell.itemIndex];
    const Color classColor = UI_Shop::GetMotorbikeClassColor(race.class_);
    cell.SetRace(race, false);
    cell.classGuide->setColor(classColor);
    cell.class_->setColor(classColor);
    cell.class_->setText(race.class_);
    cell.title->setKey(campaignType);
    cell.contents->setText(race.mapName);

    const bool isLocked = race.star == RaceData::LOCKED;
    cell.frameImage->setSpriteName(CAMPAIGN_SUB_ROOT_FRAMES[isLocked ? 1 : 0]);
    cell.lock->SetActive(isLocked);
    for (int i = 0; i < std::ssize(cell.stars); ++i) cell.stars[i]->SetActive(i < race.star);
}

void UI_Race::UI_OnCampaignStartClick(GameObject& cell) {
    const int index = UI_Race_UILinker::Of(cell).itemIndex;
    const Tier tier = TierNamed(campaignType);
    // Going back clears campaignGroupData but leaves campaignDatas, so this lookup still works for
    // the late tap that is turned away below.
    CampaignData& race = (*campaignDatas)[index];
    const std::string class_ = InvariantText::ToLower(race.class_);

    // The list can still be tapped while it slides away, when its group is already forgotten.
    if (!campaignGroupData) return;
    GamePlaying& playing = GamePlaying::instance();
    playing.nextRaceDatas = NextRaces(*campaignGroupData, tier, index);
    // The race number counts from one: a PRO race at index 2 with class_ "B" becomes
    // campaign_b_pro_3.
    playing.retentionName = fmt::format("campaign_{}_{}_{}", class_, RETENTION_NAMES[tier], index + 1);
    StartRace(
        RaceType::Campaign, race,
        [class_] { AnalysisHelper::instance().LogRetention("use_helmet_campaign_" + class_); }, false);
}

}  // namespace vantrel
