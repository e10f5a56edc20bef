/*
 * Eases the side panel between its hidden and shown places, and keeps its labels in step with the
 * player's data by polling. `EveryFrame` slides first, then compares the values on display with
 * their sources, and last updates the repair alerts and speech bubbles. Changes that bear on the
 * upgrade tab are gathered in `_upgradeUpdate` and spent by one redraw at the end of
 * `ContentsRefresh`. The shown state and the open tab are written to `GameSetting`.
 */
#include "screens/lobby/UI_Lobby_TotalInformation.h"

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"
#include "screens/lobby/shop/UI_PurchaseTire.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {
namespace {

// Easing by a share of the distance left never quite arrives, so within this distance a part is
// put right on its target.
constexpr float SNAP_DISTANCE = 1;
constexpr float SNAP_ALPHA = 0.01f;
constexpr std::size_t ALERT_COLOR_TWEEN = 2;
constexpr float REPAIR_MESSAGE_POINT_RATIO = 0.1f;
constexpr Vector3 ENGINE_OIL_MESSAGE_POSITION{198, -385, 0};
constexpr Vector3 TIRE_MESSAGE_POSITION{198, -472.5f, 0};
constexpr Vector3 UPGRADE_TAB_MESSAGE_POSITION{56, 40, 0};

void MoveToward(Transform& part, const Vector2& place, float ratio) {
    const Vector3 target(place, 0);
    const Vector3 position = part.localPosition();
    if (position == target) return;
    const bool isFar = glm::distance(position, target) > SNAP_DISTANCE;
    part.setLocalPosition(isFar ? Vector3Tool::Lerp(position, target, ratio) : target);
}

// Nearness is judged by alpha alone: once it is within `SNAP_ALPHA`, the whole colour is replaced
// by the target.
void BlendToward(Sprite& sprite, const Color& target, float ratio) {
    const bool isFar = std::abs(sprite.alpha() - target.a) > SNAP_ALPHA;
    sprite.setColor(isFar ? ColorTool::Lerp(sprite.color(), target, ratio) : target);
}

/// True when the value is not the one on display, which it then becomes.
template <class T>
bool Changes(T& shown, const T& value) {
    // The new value is stored by the comparison itself. A caller must not let a short-circuit skip
    // this call, or the change would be reported again later.
    return std::exchange(shown, value) != value;
}

void Alert(UI::TweenersController& alert, bool isOn) {
    isOn ? alert.PlayForward() : alert.Stop();
}

}  // namespace

// Hiding leaves the object active so that the panel can slide out; `Slide` switches it off at the
// end. Without animation, `Slide(1)` gets there within this call.
void UI_Lobby_TotalInformation::Show(bool show, bool animation) {
    _show = GameSetting::instance().showTotalInformation = show;
    if (show) {
        UI_userInformationOpenButton->SetActive(false);
        gameObject().SetActive(true);
    }
    if (!animation) Slide(1);
}

void UI_Lobby_TotalInformation::Started() {
    UI_tab.Initialize(GameSetting::instance().showTotalInformationTab);
}

void UI_Lobby_TotalInformation::EveryFrame() {
    // The ratio is a share of the distance left, not of the whole way, so the panel slows as it
    // arrives: at 0.1 with 100 units left, one frame moves it 10 and the next 9.
    Slide(CTime::deltaTime() / UI_Shop::UI_FADE_POSITION_TIME);
    ContentsRefresh();
    RepairRefresh();
}

void UI_Lobby_TotalInformation::ShowTab(Tab tab) {
    GameSetting::instance().showTotalInformationTab = tab;
    UI_tab.UpdateContents(tab);
}

void UI_Lobby_TotalInformation::Slide(float ratio) {
    const auto step = [this](float share) {
        if (UI_shift) MoveToward(*UI_shift, _show ? SHIFT_SHIFT_POSITION : SHIFT_DEFAULT_POSITION, share);
        BlendToward(*UI_motorbikeExplain, _show ? ColorTool::clear : ColorTool::white, share);
        MoveToward(transform(), _show ? SHIFT_POSITION : DEFAULT_POSITION, share);
    };
    step(ratio);
    // Only a hiding panel goes on from here. With 24 units left and a ratio of 0.25 it comes to
    // 18, which is under `HIDE_GAP`, so it finishes in this frame.
    if (_show || glm::distance(Vector2(transform().localPosition()), DEFAULT_POSITION) >= HIDE_GAP) return;
    // All three parts must reach their ends before the object is switched off, or the shifted part
    // and the explanation would be left midway.
    step(1);
    UI_userInformationOpenButton->SetActive(true);
    gameObject().SetActive(false);
}

void UI_Lobby_TotalInformation::ContentsRefresh() {
    GameData& data = GameData::instance();
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    PlayerRefresh();
    // Neither value is displayed by this method, but both make the upgrade tab out of date. `|=`
    // evaluates its right side even when the flag is already set.
    _upgradeUpdate |= Changes(_coin, data.coin.value());
    _upgradeUpdate |= Changes(_speedUnit, GameSetting::instance().speedUnit);

    _motorbikeMileage.Refresh(*UI_basicMotorbikeMileage, motorbike.mileage);
    const bool isNewLanguage = Changes(_language, Localization::language());
    // `Changes` stands on the left of `||` so that the ID is stored even when the language has
    // changed too.
    if (Changes(_motorbikeID, motorbike.ID) || isNewLanguage) {
        UI_basicMotorbikeName->setText(motorbike.data->fullName());
        UI_basicMotorbikeContents->setText(MotorbikeRating::PartsText(*motorbike.data));
        _upgradeUpdate = true;
    }
    PartRefresh(UI_basicMotorbikeEngineOil, *motorbike.engineOilData, motorbike.mileageAfterEngineOilChange,
                motorbike.engineOilConditionRatio(), MOTORBIKE_ENGINE_OIL_CONDITION_COLOR);
    PartRefresh(UI_basicMotorbikeTire, *motorbike.tireData, motorbike.mileageAfterTireChange,
                motorbike.tireConditionRatio(), MOTORBIKE_TIRE_CONDITION_COLOR);
    PiecesRefresh();
    // This comes last because the `PartRefresh` calls above can raise the flag as well. The
    // exchange lowers it, so one redraw serves all the changes of a pass.
    if (std::exchange(_upgradeUpdate, false)) UpgradeRefresh();
}

void UI_Lobby_TotalInformation::PlayerRefresh() {
    const GameData& data = GameData::instance();
    // An unset optional differs from any string, so the first pass writes the label whatever the
    // name is. The raw name is kept for comparison and escaped for the label alone.
    if (_userName != GameData::userName) {
        _userName = GameData::userName;
        UI_basicUserName->setText(Markup::Escape(GameData::userName));
    }
    const bool isNewLevel = Changes(_level, data.level.value());
    if (isNewLevel) UI_basicUserLevel->setText(Int32Tool::ToStringN0(_level));
    if (Changes(_experience, data.experience.value()) || isNewLevel) ExperienceRefresh(_level, _experience);
    _mileage.Refresh(*UI_basicUserMileage, data.mileage.value());
}

// Levels count from 1, and entry `level - 1` is where a level begins. With ends {0, 100, 250},
// level 2 and 160 experience, the slider shows (160 - 100) / (250 - 100) = 0.4 and the label
// 160/250. At level 3 no further end exists, so the bar is full and the goal equals the
// experience.
void UI_Lobby_TotalInformation::ExperienceRefresh(int level, int experience) const {
    const std::vector<int>& levelEnds = GameData::instance().levelExperienceDatas;
    float progress = 1;
    int goal = experience;
    if (level < std::ssize(levelEnds)) {
        const int begin = levelEnds.at(level - 1);
        goal = levelEnds[level];
        progress = static_cast<float>(experience - begin) / static_cast<float>(goal - begin);
    }
    UI_basicUserExperienceSlider->setValue(progress);
    UI_basicUserExperienceValue->setText(Int32Tool::ToStringN0(experience) + "/" + Int32Tool::ToStringN0(goal));
}

void UI_Lobby_TotalInformation::PartRefresh(PartRow& row, const PerformanceData& data, int mileage, float ratio,
                                            const ColorMinMax& colors) {
    const bool isOtherItem = Changes(row.shownID, data.ID);
    // The ratio is not compared, so it must change only along with the ID or the mileage.
    // `Changes` comes first here so that the mileage is stored for a new item too.
    if (!Changes(row.shownMileage, mileage) && !isOtherItem) return;

    row.name->setText(data.fullName());
    row.previewSlider->setValue(ratio);
    row.conditionSlider->setValue(ratio);
    row.conditionImage->setColor(colors.Lerp(ratio));
    // The alert's fade starts from the present condition colour. The tween at this index must
    // exist and be a `ColorTween`; otherwise `at` or the cast throws.
    dynamic_cast<ColorTween&>(*row.alertTweeners.tweeners.at(ALERT_COLOR_TWEEN)).from = colors.Lerp(ratio);
    row.conditionValue->setText(SingleTool::ToStringN_(ratio * 100) + "%");
    _upgradeUpdate = true;
}

void UI_Lobby_TotalInformation::RepairRefresh() {
    LobbyMonitor& monitor = *LobbyMonitor::instance();
    Alert(UI_basicMotorbikeEngineOil.alertTweeners, monitor.isMotorbikeEngineOilRepair);
    Alert(UI_basicMotorbikeTire.alertTweeners, monitor.isMotorbikeTireRepair);
    // The alerts are set before this return, so they follow the repair state even after the player
    // has closed the bubbles.
    if (monitor.repair == 0 || monitor.isRepairMessageUserClose) return;

    auto& [atPart, atTab] = _ui_RepairMessages;
    // The two bubbles are opened as a pair, and the first stands for both in this test.
    if (UI::IsNullOrClose(atPart)) {
        using enum UI_Message::PointPosition;
        atPart = monitor.ShowRepairMessage(UI_tab.contents[BASIC_TAB], Bottom, REPAIR_MESSAGE_POINT_RATIO);
        atTab = monitor.ShowRepairMessage(UI_tab.contents[UPGRADE_TAB], Top, REPAIR_MESSAGE_POINT_RATIO);
        atTab->transform().setLocalPosition(UPGRADE_TAB_MESSAGE_POSITION);
    }
    // This is an equality, so any other nonzero repair state points at the engine oil. The place
    // is set on each pass, which moves an open bubble when the state changes.
    const bool isTiresAlone = monitor.repair == LobbyMonitor::REPAIR_TIRE;
    atPart->transform().setLocalPosition(isTiresAlone ? TIRE_MESSAGE_POSITION : ENGINE_OIL_MESSAGE_POSITION);
}

void UI_Lobby_TotalInformation::UI_OnBasicMotorbikeEngineOilRepairClick() {
    UI::Show<UI_PurchaseEngineOil>();
}

void UI_Lobby_TotalInformation::UI_OnBasicMotorbikeTireRepairClick() {
    UI::Show<UI_PurchaseTire>();
}

}  // namespace vantrel
