// Leads the player through a list of steps, each a spotlight with a speech bubble, and closes after the last. A step
// ends with the button that it names, or else with the Next button, the back key or the bubble's own button.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/UI_BasicMonitor.h"
#include "foundation/ui/UI_Message.h"

namespace vantrel {

class UI_Focus;

class UI_Tutorial final : public UI_BasicMonitor {
public:
    struct Order {
        std::string uiButton;  ///< A path in the scene; empty for none.
        Rect focusRect;        ///< Its x and y are the spotlight's centre.
        bool focusThrough = false;
        std::string messageContents;  ///< A key of the string table.
        UI_Message::PointPosition messagePointPosition = UI_Message::PointPosition::Top;
        float messagePointPositionRatio = 0;
        int messageLimitWidth = -1;
        Vector3 messagePosition{0};
    };

    static constexpr const char* ICON_NAME = "Image - Explain Rider (256)";
    static constexpr int ICON_HEIGHT = 80;

    /// Null when no tutorial screen exists.
    static UI_Tutorial* instance() { return _instance; }
    static UI_Tutorial* Show(std::vector<Order> orders);

    void Describe(Fields& fields) override;
    void OnBack() override;

    Ref<UI_Focus> UI_focus;
    Ref<GameObject> UI_nextButton;

private:
    void Created() override;
    void Started() override;
    void OnClose() override;

    void Next();
    /// False when there is no such button.
    bool AwaitButton(const std::string& path);
    void ShowMessage(const Order& order);

    static inline Ref<UI_Tutorial> _instance;

    std::vector<Order> _orders;
    int _orderIndex = -1;
    Ref<UI_Message> _ui_Message;
    bool _nextEnable = true;
};

}  // namespace vantrel
