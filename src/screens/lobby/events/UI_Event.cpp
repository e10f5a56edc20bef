/*
 * Keeps lists of pointers into GameData's events, one list per tab, shared by all instances of the
 * screen and built once per run. Started sorts them, counts the reached events and opens a tab,
 * whose rows are filled from the list by index. A click on a reward pays it inside the save call,
 * then sorts and refreshes. The pointers require that eventDatas does not move its elements after
 * the lists are built.
 */
#include "screens/lobby/events/UI_Event.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/text/Localization.h"
#include "screens/lobby/events/UI_Event_UILinker.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

constexpr int ALL = static_cast<int>(EventCategory::All);
// Indexed by tab number, so the order must match the values of EventCategory.
constexpr std::array<const char*, UI_Event::CATEGORY_COUNT> TITLES = {
    "All Event", "Purchase Event", "Upgrade Event", "Campaign Event", "Mileage Event", "Level Event"};

void PayReward(EventData& event) {
    GameData& data = GameData::instance();
    // Leaving the Reward state is what makes UI_OnGetRewardClick turn down a second click.
    event.state = EventState::Achieve;
    // An event pays one currency: if both amounts are set, coins win and the oil is not paid.
    if (event.rewardCoin != 0) {
        AnalysisHelper::instance().LogRetention("get_coin_event");
        data.coin.Add(event.rewardCoin);
    } else if (event.rewardOil != 0) {
        AnalysisHelper::instance().LogRetention("get_oil_event");
        data.oil.Add(event.rewardOil);
    }
    std::erase(data.showRewardEventDatas, &event);
    --data.rewardEventCount;
    data.SaveEvent();
}

}  // namespace

UI_Event* UI_Event::Show(bool callFromEventPopup) {
    UI_Event* screen = UI::Show<UI_Event>();
    // Started reads this flag to choose the tab, so it has to be set before Started runs.
    screen->_callFromEventPopup = callFromEventPopup;
    return screen;
}

void UI_Event::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_categorys", UI_categorys);
    fields.Add("UI_categoryCompleteSliders", UI_categoryCompleteSliders);
    fields.Add("UI_categoryCompleteValues", UI_categoryCompleteValues);
    fields.Add("UI_title", UI_title);
    fields.Add("UI_scrollViewHelper", UI_scrollViewHelper);
    fields.Handler("UI_OnCategoryClick", &UI_Event::UI_OnCategoryClick);
    fields.Handler("UI_OnGetRewardClick", &UI_Event::UI_OnGetRewardClick);
}

void UI_Event::Created() {
    UI_BasicMonitor::Created();
    _instance = this;
}

void UI_Event::Started() {
    if (_callFromEventPopup) _category = ALL;
    if (_datas[ALL].empty()) BuildLists();
    SortLists();
    for (int category = 0; category < CATEGORY_COUNT; ++category) {
        const std::vector<EventData*>& events = _datas[category];
        // Reached means any state but None, so both waiting and collected rewards count. With 9 of
        // 12 events at None, 3 are reached, the share is 0.25 and the text is "3/12".
        const auto reached = std::ssize(events) - std::ranges::count(events, EventState::None, &EventData::state);
        _achieveDataCounts[category] = static_cast<int>(reached);
        // An empty tab shows 0 instead of dividing by zero.
        const float share = events.empty() ? 0 : static_cast<float>(reached) / static_cast<float>(events.size());
        UI_categoryCompleteSliders[category]->setValue(share);
        UI_categoryCompleteValues[category]->setText(CountText(category));
    }
    UI_categorys.setValue(_category);
    ShowEvent(_category);
}

void UI_Event::BuildLists() {
    for (EventData& event : GameData::instance().eventDatas) {
        _datas[ALL].push_back(&event);
        // An event with a category of its own is in two lists; one marked All goes into the first
        // list once.
        if (event.category != EventCategory::All) _datas[static_cast<int>(event.category)].push_back(&event);
    }
}

void UI_Event::SortLists() {
    const auto comesFirst = [](const EventData* a, const EventData* b) { return GameData::SortEventDatas(*a, *b) < 0; };
    // The stable sort keeps events that compare equal in their present order, so rows don't swap
    // places without cause.
    for (std::vector<EventData*>& events : _datas) std::ranges::stable_sort(events, comesFirst);
}

std::string UI_Event::CountText(int category) {
    return fmt::format("{}/{}", _achieveDataCounts[category], _datas[category].size());
}

void UI_Event::ShowEvent(int category) {
    _category = category;
    UI_title->setText(fmt::format("{} ({})", Localization::Get(TITLES.at(category)), CountText(category)));
    // Looks the event up in _datas on each call, so rows filled after a new sort show the new
    // order.
    const auto fill = [category](UI_Event_UILinker& row) { row.Show(*_datas[category][row.itemIndex]); };
    UI_scrollViewHelper->Initialize<UI_Event_UILinker>(static_cast<int>(_datas[category].size()), fill);
}

void UI_Event::UI_OnCategoryClick(GameObject& tab) {
    // The name must start with a number, or std::stoi throws.
    ShowEvent(std::stoi(tab.name));
}

void UI_Event::UI_OnGetRewardClick(GameObject& row) {
    EventData& event = *row.GetComponentInParent<UI_Event_UILinker>()->data;
    if (event.state != EventState::Reward) return;
    PlayerPrefsTool::Save([&] {
        PayReward(event);
        return true;
    });
    if (!event.gameServiceID().empty()) GameServiceHelper::SetAchievement(event.gameServiceID(), true, [](bool) {});

    if (_callFromEventPopup && GameData::instance().rewardEventCount <= 0) return Close();
    // The counts need no update, because Reward and Achieve both count as reached. Only the order
    // can have changed.
    SortLists();
    UI_scrollViewHelper->Refresh();
}

}  // namespace vantrel
