// The widgets that count a reward up, as the result's first page and the reward summary both show them: the level
// bar, a counter for each resource, the distance, and the wear of the engine oil and the tires. The screen that owns
// the panel runs its routines. Counting stands still while `root` is hidden.
#pragma once

#include <array>

#include "foundation/tools/MinMax.h"
#include "foundation/ui/UI.h"

namespace vantrel {

class Label;
class Slider;
class Sprite;
class UI_Message;
class Widget;

class RewardPanel {
public:
    /// The names under which a screen's template binds the panel: the result's, or the summary's with "UI_" before
    /// each.
    enum class Naming { Result, Summary };

    /// A counter's widgets, and the change that it counts up to.
    struct Counter {
        Widget* root;
        Tween* tweener;
        Label* label;
        int different;
    };

    /// Where a repair bubble points, and how far along its bottom the pointer is.
    struct Bubble {
        Vector3 position;
        float pointRatio = 0;
    };
    /// For the engine oil, and for the tires.
    using Bubbles = std::array<Bubble, 2>;

    explicit RewardPanel(float mileageWidth) : _mileageWidth(mileageWidth) {}
    /// The summary binds neither `root`, which is its own object, nor the special coins, which it lacks.
    void Describe(Fields& fields, Naming naming);

    /// Takes the counters' changes, which then start from nothing again, and shows the state before them.
    void TakeChanges();
    /// The experience has changed, below the top level.
    bool hasLevelProgress() const { return experienceDifferent != 0 && !_isMaximumLevel; }
    /// All but the special coins.
    std::array<Counter, 8> counters() const;

    void SetMileage(int metres) const;
    void SetEngineOilConditionRatio(float ratio) const;
    void SetTireConditionRatio(float ratio) const;

    Routine CountProcess();
    Routine LevelProcess();
    Routine EnableRepairProcess();
    /// Follows the motorbike's repairs, for as long as it runs.
    Routine RepairWatchProcess(Bubbles bubbles);

    Ref<GameObject> root;
    Ref<Widget> levelRoot;
    Ref<Tween> fromLevelTweenScale, fromLevelTweenColor;
    Ref<Label> fromLevel, levelExperienceValue, toLevel;
    Ref<Slider> level;
    Ref<GameObject> maximumLevel;

    Ref<Widget> experienceRoot, coinRoot, oilRoot, helmetRoot;
    Ref<Tween> experienceTweener, coinTweener, oilTweener, helmetTweener;
    Ref<Label> experience, coin, oil, helmet;
    Ref<Widget> upgradeSpeedPieceRoot, upgradeTorquePieceRoot, upgradeCurvePieceRoot, upgradeBrakePieceRoot;
    Ref<Tween> upgradeSpeedPieceTweener, upgradeTorquePieceTweener, upgradeCurvePieceTweener, upgradeBrakePieceTweener;
    Ref<Label> upgradeSpeedPiece, upgradeTorquePiece, upgradeCurvePiece, upgradeBrakePiece;
    // Only the result has these.
    Ref<Widget> specialCoinRoot;
    Ref<Tween> specialCoinTweener;
    Ref<Label> specialCoin;

    Ref<Widget> mileageRoot, mileageLine;
    Ref<Label> mileage;

    // The engine oil and the tires. A repair button stands in, disabled, while the counting runs; the second alert
    // tweener colours the condition's image.
    Ref<Widget> motorbikeEngineOilRoot, motorbikeTireRoot;
    Ref<Button> motorbikeEngineOilRepairButton, motorbikeTireRepairButton;
    Ref<GameObject> enableMotorbikeEngineOilRepairButton, enableMotorbikeTireRepairButton;
    Ref<Slider> motorbikeEngineOilConditionSlider, motorbikeTireConditionSlider;
    Ref<Sprite> motorbikeEngineOilConditionImage, motorbikeTireConditionImage;
    Ref<Label> motorbikeEngineOilConditionValue, motorbikeTireConditionValue;
    UI::TweenersController motorbikeEngineOilAlertTweeners, motorbikeTireAlertTweeners;
    Ref<Widget> motorbikeStatusRoot;
    Ref<Button> motorbikeStatusButton;

    // What each counter counts up to.
    int levelDifferent = 0, experienceDifferent = 0, coinDifferent = 0, oilDifferent = 0, helmetDifferent = 0;
    int upgradeSpeedPieceDifferent = 0, upgradeTorquePieceDifferent = 0, upgradeCurvePieceDifferent = 0,
        upgradeBrakePieceDifferent = 0;
    int specialCoinDifferent = 0;
    int mileageDifferent = 0;  ///< Metres.

private:
    /// Returns the level that the experience amounts to.
    int ShowLevel(int totalExperience, int leastLevel) const;
    void ShowCount(float ratio);
    void ShowWear(int mileageOffset) const;
    void ShowRepairMessages(const Bubbles& bubbles);

    float _mileageWidth;  ///< Of the distance's line and its label together.
    int _levelBefore = 0;
    int _experienceBefore = 0;
    bool _isMaximumLevel = false;
    std::array<Ref<UI_Message>, 2> _repairMessages;
};

}  // namespace vantrel
