#pragma once

#include <string>

namespace vantrel {

class Fields;

enum class EventCategory { All, Purchase, Upgrade, Campaign, Mileage, Level };
/// Running; reached; reward taken. A state only moves forward.
enum class EventState { None, Reward, Achieve };
enum class EventTitleFormat { None, ClassValue, ValueClass };
enum class EventCheck {
    None,
    CampaignStar,
    CampaignAmateurClear,
    CampaignProClear,
    CampaignChampionshipClear,
    Mileage,
    Level
};

/// A goal with a reward. One without a check is raised by name, through `GameData::SetRewardEvent`.
struct EventData {
    std::string name;
    int index = 0;  ///< display order
    EventCategory category = EventCategory::All;
    EventState state = EventState::None;
    std::string title;  ///< a localisation key
    EventTitleFormat titleFormat = EventTitleFormat::None;
    EventCheck check = EventCheck::None;
    std::string class_;
    int value = 0;       ///< the goal: stars, metres or a level
    int rewardCoin = 0;  ///< paid unless it is 0; then `rewardOil` is
    int rewardOil = 0;
    std::string googlePlayGamesID;
    std::string appleGameCenterID;
    float complete = 0;  ///< progress, 0..1

    void Describe(Fields& fields);
    const std::string& gameServiceID() const { return googlePlayGamesID; }
    std::string localizeTitle() const;
};

}  // namespace vantrel
