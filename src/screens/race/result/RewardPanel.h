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
    struct Counter {
        void Describe(Fields& fields);

        Ref<Widget> root;
        Ref<Tween> tweener;
        Ref<Label> label;
        int different = 0;  ///< What it counts up to.
    };

    /// The engine oil, or the tires.
    struct Part {
        void Describe(Fields& fields);
        void SetConditionRatio(float ratio, const ColorMinMax& colors) const;

        Ref<Widget> root;
        Ref<Button> repairButton;  ///< Stands in, disabled, while the counting runs.
        Ref<GameObject> enableRepairButton;
        Ref<Slider> conditionSlider;
        Ref<Sprite> conditionImage;
        Ref<Label> conditionValue;
        UI::TweenersController alertTweeners;  ///< The second one colours the image.
    };

    /// Where a repair bubble points, and how far along its bottom the pointer is.
    struct Bubble {
        Vector3 position;
        float pointRatio = 0;
    };
    /// For the engine oil, and for the tires.
    using Bubbles = std::array<Bubble, 2>;

    explicit RewardPanel(float mileageWidth) : _mileageWidth(mileageWidth) {}
    void Describe(Fields& fields);

    /// Takes the counters' changes, which then start from nothing again, and shows the state before them.
    void TakeChanges();
    /// The experience has changed, below the top level.
    bool hasLevelProgress() const { return experience.different != 0 && !_isMaximumLevel; }
    /// All but the special coins.
    std::array<Counter*, 8> counters();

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

    Counter experience, coin, oil, helmet;
    Counter upgradeSpeedPiece, upgradeTorquePiece, upgradeCurvePiece, upgradeBrakePiece;
    Counter specialCoin;  ///< Only the result has it.

    Ref<Widget> mileageRoot, mileageLine;
    Ref<Label> mileage;
    int mileageDifferent = 0;  ///< Metres.
    Part motorbikeEngineOil, motorbikeTire;
    Ref<Widget> motorbikeStatusRoot;
    Ref<Button> motorbikeStatusButton;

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
