// The events of the game in six tabs, with their progress, and a button for each reward that waits. A reward is paid
// once, in one write of the save file. The open tab is remembered for the run.
#pragma once

#include <array>
#include <vector>

#include "foundation/tools/ColorTool.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Slider;
class UIScrollViewHelper;
class UI_Event_UILinker;
struct EventData;

class UI_Event final : public UI_BasicMonitor {
public:
    static constexpr int CATEGORY_COUNT = 6;
    static constexpr Color PROGRESS_COLOR = ColorTool::IntColor(146, 146, 146);
    static constexpr Color COMPLETE_COLOR = ColorTool::IntColor(81, 81, 81);

    /// The newest one, or null.
    static UI_Event* instance() { return _instance; }
    /// From the popup it opens on all events, and closes when the last reward has been taken.
    static UI_Event* Show(bool callFromEventPopup);

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }
    void ShowEvent(int category);

    /// The tab's name is its number.
    void UI_OnCategoryClick(GameObject& tab);
    void UI_OnGetRewardClick(GameObject& row);

    ToggleController UI_categorys;
    std::array<Ref<Slider>, CATEGORY_COUNT> UI_categoryCompleteSliders;
    std::array<Ref<Label>, CATEGORY_COUNT> UI_categoryCompleteValues;
    Ref<Label> UI_title;
    Ref<UIScrollViewHelper> UI_scrollViewHelper;

private:
    void Created() override;
    void Started() override;

    static void BuildLists();
    static void SortLists();
    /// The events of a tab that are reached, and all of them: "3/12".
    static std::string CountText(int category);

    static inline Ref<UI_Event> _instance;
    static inline int _category = 0;
    static inline std::array<std::vector<EventData*>, CATEGORY_COUNT> _datas;
    static inline std::array<int, CATEGORY_COUNT> _achieveDataCounts{};

    bool _callFromEventPopup = false;
};

}  // namespace vantrel
