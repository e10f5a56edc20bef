// Explains what the races pay, in three columns that it builds from the tables: one tier of one class's campaign, the
// world records' bands, and practice.
#pragma once

#include <array>
#include <string>

#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;

/// One line of a column. All of its parts are hidden until they are given something to show.
class UI_RaceRewardExplain_UILinker final : public Component {
public:
    static constexpr float TOP_Y = 207;

    /// A copy of the template, `y` units above the column's first line.
    static UI_RaceRewardExplain_UILinker& New(const UI_RaceRewardExplain_UILinker& template_, float y);

    void Describe(Fields& fields) override;

    Ref<Transform> root;  ///< The column.
    Ref<Label> title;
    Ref<GameObject> coinIcon, oilIcon, upgradeBoxIcon;
    Ref<Label> value;
};

class UI_RaceRewardExplain final : public UI_BasicMonitor {
public:
    using UILinker = UI_RaceRewardExplain_UILinker;

    // From one line of an entry to the next, and from an entry's last line to the next entry.
    static constexpr float CAMPAIGN_HEIGHT = 28;
    static constexpr float CAMPAIGN_SECTION_HEIGHT = 40;
    static constexpr float WORLD_RECORD_HEIGHT = 40;
    static constexpr float WORLD_RECORD_SECTION_HEIGHT = 70;
    static constexpr float PRACTICE_HEIGHT = 40;
    static constexpr float PRACTICE_SECTION_HEIGHT = 70;

    /// "1st", "2nd", "3rd", "4th", in the player's language.
    static std::string LapPositionToString(int place);

    void Describe(Fields& fields) override;
    void OnBack() override;
    void CampaignContentsRefresh();
    void UI_OnCampaignTypeClick() { CampaignContentsRefresh(); }

    ToggleController UI_campaignClasss;
    ToggleController UI_campaignTypes;
    Ref<UILinker> UI_campaignItem, UI_worldRecordItem, UI_practiceItem;

private:
    void Started() override;

    void BuildCampaign();
    void BuildWorldRecord() const;
    void BuildPractice() const;
    void SelectNewestTier();

    std::array<Ref<Label>, 6> campaignValues;  ///< The experience, the coins of four places, and the clear bonus.
};

}  // namespace vantrel
