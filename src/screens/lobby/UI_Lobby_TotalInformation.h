// The lobby's sliding side panel. Its first tab shows the player and the selected motorbike with its engine oil and
// tires; its second sells the motorbike's upgrades. It follows the player's state by itself, and rewrites a label only
// when its value has changed. While it is hidden its object is inactive.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/tools/MinMax.h"
#include "foundation/tools/TuneUp_MonoBehaviour.h"
#include "foundation/ui/UI.h"
#include "screens/lobby/MileageText.h"
#include "screens/lobby/MotorbikeRating.h"

namespace vantrel {

class Label;
class Slider;
class Sprite;
class UISectionSlider;
class UI_Message;
struct PerformanceData;

class UI_Lobby_TotalInformation final : public TuneUp_MonoBehaviour {
public:
    /// One row of the upgrade tab.
    struct UI_Upgrade {
        struct ValueGroup {
            Ref<GameObject> root;
            Ref<Label> value1;
            Ref<Sprite> arrow;  ///< It may be null.
            Ref<Label> value2;
            Ref<Label> unit;  ///< It may be null.

            void Describe(Fields& fields);
            void setShow(bool show) const;
            void setColor(const Color& color) const;
        };

        Ref<Label> level;
        Ref<Slider> item, upgrade, Base;
        Ref<UISectionSlider> levelSection;
        std::array<ValueGroup, 2> valueGroups;  ///< Below the top level, and at it.
        Ref<Button> upgradeButton;
        Ref<GameObject> maximumLevel;
        Ref<Label> piece, coin;  ///< The price.

        void Describe(Fields& fields);
    };

    /// The row of the engine oil or of the tires. Its parts are authored under flat names, such as
    /// `UI_basicMotorbikeTireConditionSlider`.
    struct PartRow {
        Ref<Label> name;
        Ref<Slider> previewSlider, conditionSlider;
        Ref<Sprite> conditionImage;
        Ref<Label> conditionValue;
        UI::TweenersController alertTweeners;  ///< The third is the image's colour tween.
        int shownID = -1;
        int shownMileage = -1;
    };

    static constexpr float HIDE_GAP = 20;  ///< A hiding panel that is this near its place switches off.
    static constexpr ColorMinMax MOTORBIKE_ENGINE_OIL_CONDITION_COLOR{ColorTool::black,
                                                                      ColorTool::IntColor(255, 185, 0)};
    static constexpr ColorMinMax MOTORBIKE_TIRE_CONDITION_COLOR{ColorTool::IntColor(255, 255, 255, 100),
                                                                ColorTool::white};
    static constexpr int UPGRADE_BUTTON_ENABLE_ALPHA = 240;
    static constexpr int UPGRADE_BUTTON_DISABLE_ALPHA = 85;

    void Describe(Fields& fields) override;
    /// The choice is kept in the settings.
    void Show(bool show, bool animation);

    void UI_OnTabBasicClick() { ShowTab(BASIC_TAB); }
    void UI_OnTabUpgradeClick() { ShowTab(UPGRADE_TAB); }
    void UI_OnBasicMotorbikeEngineOilRepairClick();
    void UI_OnBasicMotorbikeTireRepairClick();
    void UI_OnUpgradeSpeedClick() { UpgradeProcess(MotorbikeRating::SPEED); }
    void UI_OnUpgradeTorqueClick() { UpgradeProcess(MotorbikeRating::TORQUE); }
    void UI_OnUpgradeCurveClick() { UpgradeProcess(MotorbikeRating::CURVE); }
    void UI_OnUpgradeBrakeClick() { UpgradeProcess(MotorbikeRating::BRAKE); }
    void UI_OnUpgradePieceAddClick();
    void UI_OnCloseClick() { Show(false, true); }

    std::string UPGRADE_AUDIO_ID = "efx_ui_up_05";
    Vector2 DEFAULT_POSITION{0}, SHIFT_POSITION{0};              ///< Of the panel, hidden and shown.
    Vector2 SHIFT_DEFAULT_POSITION{0}, SHIFT_SHIFT_POSITION{0};  ///< Of `UI_shift`.

    Ref<Transform> UI_shift;          ///< Makes room for the panel. It may be null.
    Ref<Sprite> UI_motorbikeExplain;  ///< Fades out while the panel is shown.
    Ref<GameObject> UI_userInformationOpenButton;
    UI::TabController UI_tab;
    Ref<Slider> UI_previewUpgrade;
    Ref<Label> UI_basicUserName, UI_basicUserLevel, UI_basicUserMileage, UI_basicUserExperienceValue;
    Ref<Slider> UI_basicUserExperienceSlider;
    Ref<Label> UI_basicMotorbikeName, UI_basicMotorbikeContents, UI_basicMotorbikeMileage;
    PartRow UI_basicMotorbikeEngineOil, UI_basicMotorbikeTire;
    // By kind. Authored as `UI_upgradeSpeed`, `UI_upgradeSpeedPiece` and so on.
    std::array<UI_Upgrade, MotorbikeRating::KIND_COUNT> UI_upgrades;
    std::array<Ref<Label>, MotorbikeRating::KIND_COUNT> UI_upgradePieces;

private:
    enum Tab { BASIC_TAB, UPGRADE_TAB };

    void Enabled() override { ContentsRefresh(); }
    void Started() override;
    void EveryFrame() override;

    void ShowTab(Tab tab);
    void Slide(float ratio);
    void ContentsRefresh();
    void PlayerRefresh();
    void ExperienceRefresh(int level, int experience) const;
    void PartRefresh(PartRow& row, const PerformanceData& data, int mileage, float ratio, const ColorMinMax& colors);
    void RepairRefresh();

    void PiecesRefresh();
    void UpgradeRefresh() const;
    void UpdateRefresh(const UI_Upgrade& row, int pieces, const MotorbikeRating& rating) const;
    void UpgradeProcess(MotorbikeRating::Kind kind);

    bool _show = false;
    // The values on display.
    std::optional<std::string> _userName;
    std::string _language;
    int _level = -1;
    int _coin = -1;
    int _experience = -1;
    int _motorbikeID = -1;
    MileageText _mileage, _motorbikeMileage;
    std::array<int, MotorbikeRating::KIND_COUNT> _pieces{-1, -1, -1, -1};
    SpeedUnit _speedUnit = SpeedUnit::KPH;
    bool _upgradeUpdate = false;  ///< The upgrade tab is out of date.
    std::array<Ref<UI_Message>, 2> _ui_RepairMessages;
};

}  // namespace vantrel
