/*
 * Builds the three reward columns when the screen starts and later changes only the campaign's
 * figures. A Column copies a template line for each title or value and steps downwards as it goes.
 * The world-record and practice numbers are written while their columns are built, but the
 * campaign's value labels are kept in campaignValues. CampaignContentsRefresh fills those from the
 * chosen class and tier, so the labels must exist and the toggles must be set before it runs.
 */
#include "screens/race/selection/UI_RaceRewardExplain.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

using Int32Tool::ToStringN0;
using Line = UI_RaceRewardExplain_UILinker;

constexpr int OPEN_BAND = -1;
// The number is also the place's index in campaignValues, between the experience at 0 and the
// clear bonus at 5.
constexpr int ELSE_PLACE = 4;  // It stands for all below it too.

/// Writes a column from the top down.
class Column {
public:
    // _y starts one section above the top, so that the first BeginEntry lands on 0. With the
    // campaign's 40 and 28, the first title is at 0, its value at -28 and the next title at -68.
    Column(const Line& item, float height, float sectionHeight)
        : _item(item), _height(height), _sectionHeight(sectionHeight), _y(sectionHeight) {}

    void BeginEntry(const std::string& title) { Write(*Next(_sectionHeight).title, "[" + title + "]"); }

    // The icon comes as a pointer to member, because the line that owns it is created only here.
    Label& AddValue(Ref<GameObject> Line::*icon, const std::string& value = {}) {
        const Line& line = Next(_height);
        (line.*icon)->SetActive(true);
        return Write(*line.value, value);
    }

    Label& AddExperience(const std::string& value = {}) {
        const Line& line = Next(_height);
        Write(*line.title, Localization::Get("EXP"));
        return Write(*line.value, value);
    }

private:
    // Even an empty text activates the label, so a campaign value can be filled later by setText
    // alone.
    static Label& Write(Label& label, const std::string& text) {
        label.gameObject().SetActive(true);
        label.setText(text);
        return label;
    }

    const Line& Next(float drop) { return Line::New(_item, _y -= drop); }

    const Line& _item;
    float _height;
    float _sectionHeight;
    float _y;  ///< Of the last line.
};

}  // namespace

// The copy hangs under the template's root. A y of -28 puts it at a local height of 179.
Line& UI_RaceRewardExplain_UILinker::New(const Line& template_, float y) {
    GameObject& line = Instantiate(template_.gameObject(), template_.root);
    line.transform().setLocalPosition({0, y + TOP_Y, 0});
    line.SetActive(true);
    return *line.GetComponent<Line>();
}

void UI_RaceRewardExplain_UILinker::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("title", title);
    fields.Add("coinIcon", coinIcon);
    fields.Add("oilIcon", oilIcon);
    fields.Add("upgradeBoxIcon", upgradeBoxIcon);
    fields.Add("value", value);
}

std::string UI_RaceRewardExplain::LapPositionToString(int place) {
    switch (place) {
        case 1: return Localization::Get("1st");
        case 2: return Localization::Get("2nd");
        case 3: return Localization::Get("3rd");
        default: return std::to_string(place) + Localization::Get("Position_th");
    }
}

void UI_RaceRewardExplain::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_campaignClasss", UI_campaignClasss);
    fields.Add("UI_campaignTypes", UI_campaignTypes);
    fields.Add("UI_campaignItem", UI_campaignItem);
    fields.Add("UI_worldRecordItem", UI_worldRecordItem);
    fields.Add("UI_practiceItem", UI_practiceItem);
    fields.Handler("UI_OnCampaignTypeClick", &UI_RaceRewardExplain::UI_OnCampaignTypeClick);
}

void UI_RaceRewardExplain::Started() {
    BuildCampaign();
    BuildWorldRecord();
    BuildPractice();
    SelectNewestTier();
    CampaignContentsRefresh();
}

void UI_RaceRewardExplain::OnBack() {
    UI_BasicMonitor::OnBack();
    Close();
}

void UI_RaceRewardExplain::BuildCampaign() {
    Column column(*UI_campaignItem, CAMPAIGN_HEIGHT, CAMPAIGN_SECTION_HEIGHT);
    column.BeginEntry(Localization::Get("Finished"));
    campaignValues.front() = column.AddExperience();
    for (int place = 1; place <= ELSE_PLACE; ++place) {
        column.BeginEntry(LapPositionToString(place) + (place == ELSE_PLACE ? "~" : ""));
        campaignValues[place] = column.AddValue(&Line::coinIcon);
    }
    column.BeginEntry("+" + Localization::Get("Clear"));
    campaignValues.back() = column.AddValue(&Line::coinIcon);
}

void UI_RaceRewardExplain::BuildWorldRecord() const {
    Column column(*UI_worldRecordItem, WORLD_RECORD_HEIGHT, WORLD_RECORD_SECTION_HEIGHT);
    for (const WorldRecordRewardData& band : GameData::instance().worldRecordRewardDatas) {
        // In English, a band from 1 to 1 gives "↑1st", 4 to 10 gives "↑4th~10th", and 11 to
        // OPEN_BAND gives "↑11th~".
        std::string places = "↑" + LapPositionToString(band.rank.min);
        if (band.rank.max != band.rank.min) places += "~";
        if (band.rank.max != band.rank.min && band.rank.max != OPEN_BAND) places += LapPositionToString(band.rank.max);
        column.BeginEntry(places);
        column.AddValue(&Line::oilIcon, ToStringN0(band.oil));
    }
}

void UI_RaceRewardExplain::BuildPractice() const {
    const PracticeRewardData& reward = GameData::instance().practiceRewardData;
    Column column(*UI_practiceItem, PRACTICE_HEIGHT, PRACTICE_SECTION_HEIGHT);
    column.BeginEntry(Localization::Get("Finished"));
    column.AddExperience(ToStringN0(reward.experience));
    column.AddValue(&Line::coinIcon, ToStringN0(reward.coin));
    column.AddValue(&Line::upgradeBoxIcon, ToStringN0(reward.upgradePiece.min));

    const intMinMax& pieces = reward.newRecordUpgradePiece;
    column.BeginEntry(Localization::Get("New Record"));
    column.AddExperience(ToStringN0(reward.newRecordExperience));
    column.AddValue(&Line::coinIcon, ToStringN0(reward.newRecordCoin));
    column.AddValue(&Line::upgradeBoxIcon, ToStringN0(pieces.min) + "~" + ToStringN0(pieces.max));
}

void UI_RaceRewardExplain::SelectNewestTier() {
    GameData& data = GameData::instance();
    UI_campaignClasss.setValue(data.lastOpenCampaignGroupIndex());
    CampaignGroupData& group = data.campaignGroupDatas.at(UI_campaignClasss.value());
    group.ResearchEnable();
    // The last enabled tier wins: enabled, enabled, locked gives 1. With none enabled, the first
    // tier is chosen.
    int newest = 0;
    for (int tier = 0; tier < std::ssize(group.tiers()); ++tier) {
        if (group.tiers()[tier].isEnable) newest = tier;
    }
    UI_campaignTypes.setValue(newest);
}

// The tier's first race stands for the whole tier, so the tier must have at least one race.
void UI_RaceRewardExplain::CampaignContentsRefresh() {
    CampaignGroupData& group = GameData::instance().campaignGroupDatas.at(UI_campaignClasss.value());
    const CampaignData& race = group.tiers().at(UI_campaignTypes.value()).races.front();
    // Must keep the order in which BuildCampaign stored the labels, since the loop pairs the two
    // by index. A new reward needs an entry here, a label there and a larger array.
    const int amounts[] = {race.rewardExperience,    race.reward1PositionCoin,    race.reward2PositionCoin,
                           race.reward3PositionCoin, race.rewardElsePositionCoin, race.rewardClearCoin};
    for (std::size_t i = 0; i < campaignValues.size(); ++i) campaignValues[i]->setText(ToStringN0(amounts[i]));
}

}  // namespace vantrel
