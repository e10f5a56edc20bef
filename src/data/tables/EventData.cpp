#include "data/tables/EventData.h"

#include "data/GameEnvironment.h"
#include "data/Unlanded.h"
#include "foundation/tools/SingleTool.h"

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
    if (titleFormat == EventTitleFormat::None) return Localization::Get(title);
    const std::string valueText = check == EventCheck::Mileage
                                      ? GameEnvironment::ToLocalizeDistanceString(value, 1000, true)
                                      : Int32Tool::ToStringN0(value);
    return titleFormat == EventTitleFormat::ClassValue ? Localization::Format(title, class_, valueText)
                                                       : Localization::Format(title, valueText, class_);
}

}  // namespace vantrel
