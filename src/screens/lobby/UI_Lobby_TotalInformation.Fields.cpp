// The authored fields of the side panel.
#include "screens/lobby/UI_Lobby_TotalInformation.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ui/UISectionSlider.h"

namespace vantrel {

void UI_Lobby_TotalInformation::UI_Upgrade::ValueGroup::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("value1", value1);
    // The arrow and the unit may be missing from a group, so code that uses them has to test for
    // null, as setColor and UpgradeRefresh do.
    fields.Optional("arrow", arrow);
    fields.Add("value2", value2);
    fields.Optional("unit", unit);
}

void UI_Lobby_TotalInformation::UI_Upgrade::Describe(Fields& fields) {
    fields.Add("level", level);
    // These three go together to `MotorbikeRating::ShowBars`, which draws the row's bars with
    // them.
    fields.Add("item", item);
    fields.Add("upgrade", upgrade);
    fields.Add("Base", Base);
    fields.Add("levelSection", levelSection);
    // UpdateRefresh unpacks this into exactly two groups, and their order counts: the first is
    // shown below the top level, the second at the top level. Swapped entries would show the wrong
    // group.
    fields.Add("valueGroups", valueGroups);
    // The button and `maximumLevel` take turns: below the top level only the button is active, and
    // at the top only `maximumLevel`.
    fields.Add("upgradeButton", upgradeButton);
    fields.Add("maximumLevel", maximumLevel);
    // The piece and coin labels show the price of the next step, not what the player owns. At the
    // top level they aren't written.
    fields.Add("piece", piece);
    fields.Add("coin", coin);
}

// As in the lobby, the strings must match the names in the scene's data. The base class adds its
// own fields first.
void UI_Lobby_TotalInformation::Describe(Fields& fields) {
    using Self = UI_Lobby_TotalInformation;
    TuneUp_MonoBehaviour::Describe(fields);
    fields.Optional("UI_shift", UI_shift);
    fields.Add("UPGRADE_AUDIO_ID", UPGRADE_AUDIO_ID);
    fields.Add("DEFAULT_POSITION", DEFAULT_POSITION);
    fields.Add("SHIFT_POSITION", SHIFT_POSITION);
    fields.Add("SHIFT_DEFAULT_POSITION", SHIFT_DEFAULT_POSITION);
    fields.Add("SHIFT_SHIFT_POSITION", SHIFT_SHIFT_POSITION);
    fields.Add("UI_motorbikeExplain", UI_motorbikeExplain);
    fields.Add("UI_userInformationOpenButton", UI_userInformationOpenButton);
    fields.Add("UI_tab", UI_tab);
    // Shows the levels of all the upgrade kinds together, as a share of the highest possible sum.
    fields.Add("UI_previewUpgrade", UI_previewUpgrade);
    fields.Add("UI_basicUserName", UI_basicUserName);
    fields.Add("UI_basicUserLevel", UI_basicUserLevel);
    fields.Add("UI_basicUserMileage", UI_basicUserMileage);
    fields.Add("UI_basicUserExperienceSlider", UI_basicUserExperienceSlider);
    fields.Add("UI_basicUserExperienceValue", UI_basicUserExperienceValue);
    fields.Add("UI_basicMotorbikeName", UI_basicMotorbikeName);
    fields.Add("UI_basicMotorbikeContents", UI_basicMotorbikeContents);
    fields.Add("UI_basicMotorbikeMileage", UI_basicMotorbikeMileage);

    // The data keeps one flat list of names, while the code groups the widgets of a part in one
    // member. The slider's key begins with `UI_preview`, unlike the other five.
    fields.Add("UI_previewMotorbikeEngineOilCondition", UI_basicMotorbikeEngineOil.previewSlider);
    fields.Add("UI_basicMotorbikeEngineOil", UI_basicMotorbikeEngineOil.name);
    fields.Add("UI_basicMotorbikeEngineOilConditionSlider", UI_basicMotorbikeEngineOil.conditionSlider);
    fields.Add("UI_basicMotorbikeEngineOilConditionImage", UI_basicMotorbikeEngineOil.conditionImage);
    fields.Add("UI_basicMotorbikeEngineOilConditionValue", UI_basicMotorbikeEngineOil.conditionValue);
    fields.Add("UI_basicMotorbikeEngineOilAlertTweeners", UI_basicMotorbikeEngineOil.alertTweeners);

    // The same six members as for the engine oil, with "Tire" in place of "EngineOil" in each key.
    // Keep the two blocks in step when a member is added.
    fields.Add("UI_previewMotorbikeTireCondition", UI_basicMotorbikeTire.previewSlider);
    fields.Add("UI_basicMotorbikeTire", UI_basicMotorbikeTire.name);
    fields.Add("UI_basicMotorbikeTireConditionSlider", UI_basicMotorbikeTire.conditionSlider);
    fields.Add("UI_basicMotorbikeTireConditionImage", UI_basicMotorbikeTire.conditionImage);
    fields.Add("UI_basicMotorbikeTireConditionValue", UI_basicMotorbikeTire.conditionValue);
    fields.Add("UI_basicMotorbikeTireAlertTweeners", UI_basicMotorbikeTire.alertTweeners);

    // The index ties a row to its kind: the upgrade tab uses the same index for the ratings, the
    // piece counts and the table of kinds. A row stored under another kind would show that kind's
    // level and price.
    fields.Add("UI_upgradeSpeed", UI_upgrades[MotorbikeRating::SPEED]);
    // The label for the owned pieces is kept apart from the row because it is refreshed on its
    // own, as soon as the count changes.
    fields.Add("UI_upgradeSpeedPiece", UI_upgradePieces[MotorbikeRating::SPEED]);
    fields.Add("UI_upgradeTorque", UI_upgrades[MotorbikeRating::TORQUE]);
    fields.Add("UI_upgradeTorquePiece", UI_upgradePieces[MotorbikeRating::TORQUE]);
    fields.Add("UI_upgradeCurve", UI_upgrades[MotorbikeRating::CURVE]);
    fields.Add("UI_upgradeCurvePiece", UI_upgradePieces[MotorbikeRating::CURVE]);
    fields.Add("UI_upgradeBrake", UI_upgrades[MotorbikeRating::BRAKE]);
    fields.Add("UI_upgradeBrakePiece", UI_upgradePieces[MotorbikeRating::BRAKE]);

    fields.Handler("UI_OnTabBasicClick", &Self::UI_OnTabBasicClick);
    fields.Handler("UI_OnTabUpgradeClick", &Self::UI_OnTabUpgradeClick);
    fields.Handler("UI_OnBasicMotorbikeEngineOilRepairClick", &Self::UI_OnBasicMotorbikeEngineOilRepairClick);
    fields.Handler("UI_OnBasicMotorbikeTireRepairClick", &Self::UI_OnBasicMotorbikeTireRepairClick);
    // One handler for each kind, so the button that was pressed decides which kind is meant.
    fields.Handler("UI_OnUpgradeSpeedClick", &Self::UI_OnUpgradeSpeedClick);
    fields.Handler("UI_OnUpgradeTorqueClick", &Self::UI_OnUpgradeTorqueClick);
    fields.Handler("UI_OnUpgradeCurveClick", &Self::UI_OnUpgradeCurveClick);
    fields.Handler("UI_OnUpgradeBrakeClick", &Self::UI_OnUpgradeBrakeClick);
    // This one handler takes no kind: it opens the same purchase screen whichever pieces are
    // short.
    fields.Handler("UI_OnUpgradePieceAddClick", &Self::UI_OnUpgradePieceAddClick);
    fields.Handler("UI_OnCloseClick", &Self::UI_OnCloseClick);
}

}  // namespace vantrel
