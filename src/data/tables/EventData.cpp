/*
 * Lists the authored fields of a goal and builds the title that the player reads. `state` and
 * `complete` are not listed, as they follow the player's progress.
 */
#include "data/tables/EventData.h"

#include "data/GameEnvironment.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/stringTool.h"

namespace vantrel {

void EventData::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("index", index);
    fields.Add("category", category);
    fields.Add("title", title);
    fields.Add("titleFormat", titleFormat);
    fields.Add("check", check);
    fields.Add("class_", class_);
    fields.Add("value", value);
    fields.Add("rewardCoin", rewardCoin);
    fields.Add("rewardOil", rewardOil);
    fields.Add("googlePlayGamesID", googlePlayGamesID);
    fields.Add("appleGameCenterID", appleGameCenterID);
}

std::string EventData::localizeTitle() const {
    std::string text = Localization::Get(title);
    if (titleFormat == EventTitleFormat::None) return text;
    // A mileage goal is held in metres and becomes a distance text; other goals are shown as whole
    // numbers.
    const std::string goal = check == EventCheck::Mileage ? GameEnvironment::ToLocalizeDistanceString(value, 1000, true)
                                                          : Int32Tool::ToStringN0(value);
    // The argument order decides which placeholder gets which text: class "A" with goal 20 passes
    // {"A", "20"} here and {"20", "A"} below.
    if (titleFormat == EventTitleFormat::ClassValue) return stringTool::Format(text, {class_, goal});
    return stringTool::Format(text, {goal, class_});
}

}  // namespace vantrel
