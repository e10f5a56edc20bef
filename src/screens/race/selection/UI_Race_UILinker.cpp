/*
 * Puts race and campaign-group data into the widgets of the list rows. A race cell is filled in
 * two steps: SetRace stores the race, and ShowWhetherReached then compares that race's level with
 * the player's, so it must come second. A group card is filled in one call, which hands each
 * tier's counts to its own Progress and sums the races for the card's total.
 */
#include "screens/race/selection/UI_Race_UILinker.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/stringTool.h"
#include "screens/race/RaceTexts.h"
#include "screens/race/selection/UI_Race.h"
#include "screens/race/selection/UI_Race_WorldRecordRecordUILinker.h"

namespace vantrel {
namespace {

constexpr Color SILHOUETTE_COLOR = ColorTool::IntColor(0, 0, 0, 200);

// An empty tier or group gives 0 instead of a division by zero; 3 of 12 gives 0.25.
float Ratio(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

// Optional, because one class serves the rows and the cells of different tabs. A method may be
// called only on a cell that has the widgets it uses.
void UI_Race_UILinker::Describe(Fields& fields) {
    fields.Optional("_1", _1);
    fields.Optional("_2", _2);
    fields.Optional("frameButton", frameButton);
    fields.Optional("frameImage", frameImage);
    fields.Optional("mapTitleImage", mapTitleImage);
    fields.Optional("classGuide", classGuide);
    fields.Optional("class_", class_);
    fields.Optional("title", title);
    fields.Optional("level", level);
    fields.Optional("contents", contents);
    fields.Optional("highlightContents", highlightContents);
    fields.Optional("stars", stars);
    fields.Optional("lock", lock);
    fields.Optional("newBadge", newBadge);
    fields.Optional("updateButton", updateButton);
    fields.Optional("progressBar", progressBar);
    fields.Optional("worldRecordRecords", worldRecordRecords);
    fields.Optional("worldRecordRecordUILinkers", worldRecordRecordUILinkers);
    fields.Optional("selectUser", selectUser);
    fields.Optional("totalLapTime", totalLapTime);
    fields.Optional("bestLapTime", bestLapTime);
}

// Keeps a pointer and not a copy, so the race must outlive its use by the cell. Of the widgets
// used here, only the badge may be absent.
void UI_Race_UILinker::SetRace(RaceData& race, bool newProduct) {
    data = &race;
    mapTitleImage->setSpriteName(RaceTexts::MapTitleSprite(race.mapName));
    level->setText("LV " + std::to_string(race.level));
    if (newBadge) newBadge->SetActive(newProduct);
}

// Having exactly the race's level is enough. Both states are set in full, so a cell filled again
// for another race loses its old lock.
void UI_Race_UILinker::ShowWhetherReached() const {
    const bool isReached = GameData::instance().level.value() >= data->level;
    UI_Race::SetButtonColor(*frameButton, *frameImage, isReached ? ColorTool::white : UI_Race::DISABLE_COLOR);
    lock->SetActive(!isReached);
}

void UI_Race_CampaignGroupUILinker::Progress::Describe(Fields& fields) {
    fields.Add("starSlider", starSlider);
    fields.Add("starValue", starValue);
    fields.Add("completeSlider", completeSlider);
    fields.Add("completeValue", completeValue);
}

void UI_Race_CampaignGroupUILinker::Progress::Set(int starCount, int completeCount, int raceCount) const {
    const int allStars = RaceData::MAX_STAR * raceCount;
    starSlider->setValue(Ratio(starCount, allStars));
    starValue->setText(fmt::format("{}/{}", starCount, allStars));
    completeSlider->setValue(Ratio(completeCount, raceCount));
    // Reads the ratio back from the slider, which must therefore be set first. With 4 of 10 races
    // completed it is 0.4, and the figure is 40.
    completeValue->setText(SingleTool::ToStringN_(completeSlider->value() * 100) + "%");
}

void UI_Race_CampaignGroupUILinker::Tier::Describe(Fields& fields) {
    // Describe is not virtual, so the progress widgets are registered only through this explicit
    // call.
    Progress::Describe(fields);
    fields.Add("root", root);
    fields.Add("button", button);
}

void UI_Race_CampaignGroupUILinker::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("motorbike", motorbike);
    fields.Add("title", title);
    fields.Add("total", total);
    fields.Add("amateur", amateur);
    fields.Add("pro", pro);
    fields.Add("championship", championship);
}

void UI_Race_CampaignGroupUILinker::Set(CampaignGroupData& group) {
    groupData = &group;
    // The open picture comes first and the locked one second; at() throws if the needed one is
    // missing.
    root->setSpriteName(group.images.at(group.isEnable ? 0 : 1));
    title->setText(stringTool::Format(Localization::Get("{0} CLASS CAMPAIGN"), {group.class_}));

    const auto& motorbikes = GameData::instance().motorbikeDatas;
    // Searching from the back finds the last motorbike of the class in the table. If there is
    // none, the card keeps the sprite it had.
    const auto example = std::find_if(motorbikes.rbegin(), motorbikes.rend(),
                                      [&group](const MotorbikeData& data) { return data.class_ == group.class_; });
    if (example != motorbikes.rend()) motorbike->setSpriteName(example->preshotSpriteName);
    motorbike->setColor(group.isEnable ? ColorTool::white : SILHOUETTE_COLOR);

    // Must follow the order of tiers(), since the loop pairs them by index.
    const std::array<const Tier*, 3> tiles{&amateur, &pro, &championship};
    int raceCount = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const CampaignGroupData::Tier tier = group.tiers()[i];
        const int count = static_cast<int>(tier.races.size());
        tiles[i]->Set(tier.starCount, tier.completeCount, count);
        tiles[i]->root->setColor(tier.isEnable ? ColorTool::white : UI_Race::DISABLE_COLOR);
        tiles[i]->button->setIsEnabled(tier.isEnable);
        raceCount += count;
    }
    // Stars and completions are the group's own totals; only the races are summed, so tiers of 10,
    // 10 and 5 give 25.
    total.Set(group.starCount, group.completeCount, raceCount);
}

}  // namespace vantrel
