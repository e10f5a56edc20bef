/*
 * Opens the machine, draws its pieces, takes the bet and stores the result, while a routine plays
 * the light show beside it. Show hands over the box's count after creating the window, and Started
 * draws from it and starts both the routine and the stop timer. Several endings lead to Save, so
 * two pieces of state keep it from repeating work: _isDrawn for the draw and _addAllPieceCount for
 * the payout.
 */
#include "screens/lobby/shop/UI_UpgradePieceGameMachine.h"

#include "data/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/ui/UITweenColor.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_PurchaseUpgradePiece.h"

namespace vantrel {

void UI_UpgradePieceGameMachine::UI_Group::Describe(Fields& fields) {
    fields.Add("LEDs", LEDs);
    fields.Add("label", label);
    fields.Add("labelTweenColor", labelTweenColor);
    fields.Add("x2", x2);
}

// Both ends are included, and a first above last lights nothing: setLineOn(0) asks for 1 to 0, and
// setRLineOn(14) for 15 to 14. A last above 14 simply lights to the top, while the label still
// gets the full value.
void UI_UpgradePieceGameMachine::UI_Group::Light(int first, int last, int value) {
    for (int number = 1; number <= LED_COUNT; ++number) {
        LEDs[number - 1]->setColor(first <= number && number <= last ? LED_ON_COLOR : LED_OFF_COLOR);
    }
    if (!labelLock) label->setText(Int32Tool::ToStringN0(value));
}

UI_UpgradePieceGameMachine* UI_UpgradePieceGameMachine::Show(int addAllPieceCount) {
    // The reference is emptied before Close runs, so code that runs during the closing finds no
    // current machine.
    if (_instance) std::exchange(_instance, nullptr)->Close();
    UI_UpgradePieceGameMachine* machine = UI::Show<UI_UpgradePieceGameMachine>();
    // Must be set before Started runs: the pieces are drawn only once, so a draw made with 0 would
    // stand.
    machine->_addAllPieceCount = addAllPieceCount;
    return machine;
}

void UI_UpgradePieceGameMachine::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("stopTimeCurve", stopTimeCurve);
    fields.Add("UI_groups", UI_groups);
    fields.Add("UI_x2LED", UI_x2LED);
    fields.Add("UI_stopButton", UI_stopButton);
    fields.Add("UI_tryAgainButton", UI_tryAgainButton);
    fields.Add("UI_tryAgainButtonTweenColor", UI_tryAgainButtonTweenColor);
    fields.Add("UI_x2Button", UI_x2Button);
    fields.Add("UI_x2Oil", UI_x2Oil);
    fields.Add("UI_quitButton", UI_quitButton);
    fields.Add("UI_simpleTryAgainButton", UI_simpleTryAgainButton);
    fields.Add("UI_simpleOKButton", UI_simpleOKButton);
    fields.Handler("UI_OnStopClick", &UI_UpgradePieceGameMachine::UI_OnStopClick);
    fields.Handler("UI_OnTryAgainClick", &UI_UpgradePieceGameMachine::UI_OnTryAgainClick);
    fields.Handler("UI_On2xClick", &UI_UpgradePieceGameMachine::UI_On2xClick);
}

void UI_UpgradePieceGameMachine::Created() {
    UI_BasicMonitor::Created();
    _instance = this;
}

void UI_UpgradePieceGameMachine::Started() {
    UI_BasicMonitor::Started();
    DrawPieces();
    for (const Button* button : {UI_stopButton, UI_tryAgainButton, UI_x2Button, UI_quitButton}) {
        button->gameObject().SetActive(false);
    }
    UI_x2Oil->setText(Int32Tool::ToStringN0(X2_OIL));
    // These two are visible from the start but stay disabled until ResultProcess enables them.
    UI_simpleTryAgainButton->gameObject().SetActive(true);
    UI_simpleOKButton->gameObject().SetActive(true);
    setResultButtonsEnabled(false);
    // Done while the labels are still unlocked, so they read 0. The lock that follows keeps that 0
    // through the intro's blinking.
    Groups_AllOff();
    setGroups_labelLock(true);
    StartRoutine(ShowProcess());
    // Acts as a press of the stop button, which is hidden above. It runs beside the show, so the
    // intro uses up part of this time.
    Invoke(STOP_TIME_OUT, [this] { UI_OnStopClick(); });
}

void UI_UpgradePieceGameMachine::ApplicationPaused(bool paused) {
    // The system may end a paused application without telling it again. The show goes on after a
    // resume, and its own Save then finds nothing left to store.
    if (paused) Save();
}

void UI_UpgradePieceGameMachine::OnBack() {
    // The OK button is enabled only at the result, so its state also tells whether the machine may
    // be left.
    if (UI_simpleOKButton->isEnabled()) Close();
}

void UI_UpgradePieceGameMachine::OnClose() {
    UI_BasicMonitor::OnClose();
    Save();
}

void UI_UpgradePieceGameMachine::UI_OnTryAgainClick() {
    if (focus == this) UI_PurchaseUpgradePiece::Show(false);
}

void UI_UpgradePieceGameMachine::UI_On2xClick() {
    const Price price = Price::InOil(X2_OIL);
    // The count is 0 once the pieces are stored, for example after a pause, and a bet would then
    // cost oil without adding anything to the payout.
    if (_x2 > 0 || _stop || _addAllPieceCount <= 0 || !Checkout::CheckFunds(price)) return;
    Checkout::Pay(price);
    ++_x2;
    const int group = Random::Range(0, GROUP_COUNT);
    // Changes the drawn counts themselves, so the show and Save both use the doubled number: a
    // column of 5 lands on 10 and pays 10.
    _addPieces[group] *= 2;
    UI_groups[group].x2->SetActive(true);
    UI_x2LED->setColor(LED_ON_COLOR);
    UI_x2Button->setIsEnabled(false);
}

void UI_UpgradePieceGameMachine::DrawPieces() {
    // The exchange returns the old flag, so only the first call draws. A second draw would undo a
    // bet and no longer match the lamps.
    if (!std::exchange(_isDrawn, true)) GameData::GetRandomUpgradePieces(_addAllPieceCount, _addPieces);
}

void UI_UpgradePieceGameMachine::Save() {
    if (_addAllPieceCount <= 0) return;
    DrawPieces();  // The machine may end before its first frame.
    // Cleared after the draw, which needs it, and before the saving, so that a further call to
    // Save returns at once.
    _addAllPieceCount = 0;
    Checkout::SaveTogether([this] {
        GameData& gameData = GameData::instance();
        // The order is that of the columns. Changing it in one place only would credit the wrong
        // kind of piece.
        const auto [speed, torque, curve, brake] = _addPieces;
        gameData.upgradeSpeedPiece.Add(speed);
        gameData.upgradeTorquePiece.Add(torque);
        gameData.upgradeCurvePiece.Add(curve);
        gameData.upgradeBrakePiece.Add(brake);
    });
}

void UI_UpgradePieceGameMachine::setGroups_rLineOn(int value) {
    for (UI_Group& group : UI_groups) group.setRLineOn(value);
}

void UI_UpgradePieceGameMachine::setGroups_labelLock(bool value) {
    for (UI_Group& group : UI_groups) group.labelLock = value;
}

void UI_UpgradePieceGameMachine::SetEach(void (UI_Group::*setter)(int), const Counts& values) {
    // The setter is a pointer to a member, so one loop serves both the single lamp and the line.
    for (int group = 0; group < GROUP_COUNT; ++group) (UI_groups[group].*setter)(values[group]);
}

void UI_UpgradePieceGameMachine::setResultButtonsEnabled(bool isEnabled) {
    UI_simpleTryAgainButton->setIsEnabled(isEnabled);
    UI_simpleOKButton->setIsEnabled(isEnabled);
}

}  // namespace vantrel
