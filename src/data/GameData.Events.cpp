/*
 * Follows events from `None` to `Reward` and keeps their states as one character each, matched by
 * position. `ResearchEvent` measures the open events and promotes the finished ones, while
 * `SetRewardEvent` promotes one by name. Both go through `Promote`, which queues the event for
 * display, and both keep the two counters in step and save.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/player/PlayerKeys.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

// Converted before dividing, so 3 of 4 gives 0.75 and not 0. For 0 of 0 the result is NaN, which
// fails the test for 1 in `ResearchEvent`, so a tier without races promotes nothing.
float Share(int done, std::integral auto goal) {
    return static_cast<float>(done) / static_cast<float>(goal);
}

// Puts achieved events below all others when sorting; the rest rank by their enum value.
int Urgency(EventState state) {
    return state == EventState::Achieve ? -1 : static_cast<int>(state);
}

}  // namespace

void GameData::InitializeEvent() {
    for (EventData& event : eventDatas) event.state = EventState::None;
    showRewardEventDatas.clear();  // they were the last player's
}

void GameData::SaveEvent() const {
    std::string states;
    for (const EventData& event : eventDatas) states += PlayerKeys::ToCharacter(static_cast<int>(event.state));
    PlayerKeys::SaveText("eventDatas", states);
}

void GameData::LoadEvent() {
    const std::string states = PlayerKeys::LoadText("eventDatas");
    for (std::size_t i = 0; i < std::min(states.size(), eventDatas.size()); ++i) {
        const auto state = static_cast<EventState>(CharTool::ToInteger(states[i]));
        // A character that stands for no named state counts as `None`, so a damaged save can't
        // bring in an unknown state.
        eventDatas[i].state = EnumName(state).empty() ? EventState::None : state;
    }
}

void GameData::ResearchEvent() {
    rewardEventCount = achieveEventCount = 0;
    bool isAnyPromoted = false;
    for (EventData& event : eventDatas) {
        // Only open events are measured. `Promote` sets `complete` back to 0, so an event promoted
        // here isn't promoted again by the next call.
        if (event.state == EventState::None) event.complete = Progress(event);
        if (event.complete >= 1) {
            Promote(event);
            isAnyPromoted = true;
        }
        // Counted after the promotion, so an event that has just finished is included. One in
        // `Reward` adds to both counters.
        if (event.state == EventState::Reward) ++rewardEventCount;
        if (event.state != EventState::None) ++achieveEventCount;
    }
    if (isAnyPromoted) SaveEvent();
}

void GameData::SetRewardEvent(std::string_view name) {
    const auto event = std::ranges::find(eventDatas, name, &EventData::name);
    // An unknown name, or an event already promoted, changes nothing, so a repeated call neither
    // queues nor counts it twice.
    if (event == eventDatas.end() || event->state != EventState::None) return;
    Promote(*event);
    ++rewardEventCount;
    ++achieveEventCount;
    SaveEvent();
}

int GameData::SortEventDatas(const EventData& data1, const EventData& data2) {
    if (data1.state != data2.state) return Urgency(data2.state) - Urgency(data1.state);
    if (data1.complete != data2.complete) return data1.complete > data2.complete ? -1 : 1;
    return data1.index - data2.index;
}

float GameData::Progress(const EventData& event) const {
    // Looked up only in the cases that call it, since `at` throws for a class without a group.
    // Mileage and level events therefore don't need a valid class.
    const auto group = [&]() -> const CampaignGroupData& { return campaignGroupDatas.at(ClassToInt(event.class_)); };
    switch (event.check) {
        case EventCheck::CampaignStar: return Share(group().starCount, event.value);
        case EventCheck::CampaignAmateurClear: return Share(group().amateurCompleteCount, group().amateurs.size());
        case EventCheck::CampaignProClear: return Share(group().proCompleteCount, group().pros.size());
        case EventCheck::CampaignChampionshipClear:
            return Share(group().championshipCompleteCount, group().championships.size());
        case EventCheck::Mileage: return Share(mileage.value(), event.value);
        // All or nothing: at level 9 an event for level 10 shows 0, not 0.9.
        case EventCheck::Level: return level.value() >= event.value ? 1 : 0;
        case EventCheck::None: break;
    }
    return event.complete;
}

void GameData::Promote(EventData& event) {
    event.complete = 0;
    event.state = EventState::Reward;
    // The list stores addresses inside `eventDatas`, so that vector mustn't be resized while
    // events are queued.
    showRewardEventDatas.push_back(&event);
}

}  // namespace vantrel
