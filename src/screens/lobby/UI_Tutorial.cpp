/*
 * Runs the tutorial as a chain of `Next` calls, each of which sets up one step and leaves it
 * waiting for a click. `_nextEnable` decides which input counts: the named button, or the general
 * ways on that lead through `OnBack`.
 */
#include "screens/lobby/UI_Tutorial.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "foundation/tools/GameObjectTool.h"
#include "foundation/ui/UI_Focus.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {

UI_Tutorial* UI_Tutorial::Show(std::vector<Order> orders) {
    UI_Tutorial* tutorial = UI::Show<UI_Tutorial>();
    // The steps arrive after `UI::Show` returns, so `Created` must not read them; `Started` sets
    // up the first.
    tutorial->_orders = std::move(orders);
    return tutorial;
}

void UI_Tutorial::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_focus", UI_focus);
    fields.Add("UI_nextButton", UI_nextButton);
}

void UI_Tutorial::Created() {
    UI_BasicMonitor::Created();
    _instance = this;
}

void UI_Tutorial::Started() {
    AnalysisHelper::instance().LogFirstTimeExperience("start_tutorial");
    Next();
}

void UI_Tutorial::OnBack() {
    // While a step waits for its named button, the back key and the bubble's button do nothing.
    if (_nextEnable) Next();
}

void UI_Tutorial::OnClose() {
    AnalysisHelper::instance().LogFirstTimeExperience("end_tutorial");
}

void UI_Tutorial::Next() {
    // The index starts at -1, so the first call takes step 0, and an empty list closes at once.
    if (++_orderIndex >= std::ssize(_orders)) return Close();
    const Order& order = _orders[_orderIndex];
    // A button that is not found counts as none, so the step can still be passed with Next.
    _nextEnable = !AwaitButton(order.uiButton);
    UI_focus->Focus(order.focusRect, order.focusThrough);
    ShowMessage(order);
    UI_nextButton->SetActive(_nextEnable);
}

bool UI_Tutorial::AwaitButton(const std::string& path) {
    Button* button = path.empty() ? nullptr : GameObjectTool::Find<Button>(path);
    if (!button) return false;
    button->clicked.Add(*this, [this, button] {
        // Removed before `Next`, which may subscribe to the same button again for the following
        // step; removing afterwards would drop that new subscription.
        button->clicked.Remove(*this);
        Next();
    });
    return true;
}

void UI_Tutorial::ShowMessage(const Order& order) {
    if (_ui_Message) _ui_Message->Close();
    const auto onButton = [this](UI_Message&, const std::string&) { OnBack(); };
    _ui_Message = UI_Message::Show(this, ICON_NAME, ICON_HEIGHT, order.messageContents, order.messagePointPosition,
                                   order.messagePointPositionRatio, onButton, order.messageLimitWidth);
    _ui_Message->transform().setLocalPosition(order.messagePosition);
}

}  // namespace vantrel
