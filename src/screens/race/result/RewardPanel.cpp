/*
 * Animates what a race has changed: the counters, the level bar, the distance and the wear.
 * TakeChanges has to run first: it copies the pending differences out of GameData, resets them
 * there and puts the widgets in their state from before the race. CountProcess and LevelProcess
 * then move a ratio from 0 to 1, frame by frame, and redraw from the copied numbers. Both stand
 * still while the root is inactive. The repair buttons stay disabled until EnableRepairProcess
 * swaps them.
 */
#include "screens/race/result/RewardPanel.h"

#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetSound.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "screens/race/result/UI_RewardMessage.h"

namespace vantrel {
namespace {

constexpr double METRES_PER_KILOMETRE = 1000;

float Advance(float ratio, float duration) {
    // Capped at exactly 1, so the last step draws the final values and the loops end. From 0.95, a
    // frame of 0.05 s in a duration of 0.5 s would give 1.05 and is cut to 1.
    return std::min(ratio + CTime::deltaTime() / duration, 1.0f);
}

// The distance and the wear move in whole metres, cut towards zero.
int Share(float ratio, int whole) {
    // A ratio of 0.5 of 1001 gives 500, and -0.5 gives -500. The product is taken in double
    // because a float cannot hold every int above 16777216.
    return static_cast<int>(static_cast<double>(ratio) * whole);
}

// A counter shows its share as a whole number, rounded.
int Rounded(float ratio, int whole) {
    // Halves go away from zero: 0.5 of 3 is 1.5 and shows 2, where Share would give 1.
    return static_cast<int>(std::lround(static_cast<double>(ratio) * whole));
}

}  // namespace

// Two layouts share this panel and differ in their field names. The root and the special coin are
// added only under the Result naming, so with the other one the special coin's widgets are not
// filled here.
void RewardPanel::Describe(Fields& fields, Naming naming) {
    // Takes both names of a field and registers the one that the naming asks for.
    const auto add = [&fields, naming](std::string_view result, std::string_view summary, auto& field) {
        fields.Add(naming == Naming::Result ? result : summary, field);
    };
    if (naming == Naming::Result) fields.Add("root", root);
    add("levelRoot", "UI_levelRoot", levelRoot);
    add("fromLevelTweenScale", "UI_fromLevelTweenScale", fromLevelTweenScale);
    add("fromLevelTweenColor", "UI_fromLevelTweenColor", fromLevelTweenColor);
    add("fromLevel", "UI_fromLevel", fromLevel);
    add("level", "UI_level", level);
    add("levelExperienceValue", "UI_levelExperienceValue", levelExperienceValue);
    add("toLevel", "UI_toLevel", toLevel);
    add("maximumLevel", "UI_maximumLevel", maximumLevel);
    add("experienceRoot", "UI_experienceRoot", experienceRoot);
    add("experienceTweener", "UI_experienceTweener", experienceTweener);
    add("experience", "UI_experience", experience);
    add("coinRoot", "UI_coinRoot", coinRoot);
    add("coinTweener", "UI_coinTweener", coinTweener);
    add("coin", "UI_coin", coin);
    add("oilRoot", "UI_oilRoot", oilRoot);
    add("oilTweener", "UI_oilTweener", oilTweener);
    add("oil", "UI_oil", oil);
    add("helmetRoot", "UI_helmetRoot", helmetRoot);
    add("helmetTweener", "UI_helmetTweener", helmetTweener);
    add("helmet", "UI_helmet", helmet);
    add("upgradeSpeedPieceRoot", "UI_upgradeSpeedPieceRoot", upgradeSpeedPieceRoot);
    add("upgradeSpeedPieceTweener", "UI_upgradeSpeedPieceTweener", upgradeSpeedPieceTweener);
    add("upgradeSpeedPiece", "UI_upgradeSpeedPiece", upgradeSpeedPiece);
    add("upgradeTorquePieceRoot", "UI_upgradeTorquePieceRoot", upgradeTorquePieceRoot);
    add("upgradeTorquePieceTweener", "UI_upgradeTorquePieceTweener", upgradeTorquePieceTweener);
    add("upgradeTorquePiece", "UI_upgradeTorquePiece", upgradeTorquePiece);
    add("upgradeCurvePieceRoot", "UI_upgradeCurvePieceRoot", upgradeCurvePieceRoot);
    add("upgradeCurvePieceTweener", "UI_upgradeCurvePieceTweener", upgradeCurvePieceTweener);
    add("upgradeCurvePiece", "UI_upgradeCurvePiece", upgradeCurvePiece);
    add("upgradeBrakePieceRoot", "UI_upgradeBrakePieceRoot", upgradeBrakePieceRoot);
    add("upgradeBrakePieceTweener", "UI_upgradeBrakePieceTweener", upgradeBrakePieceTweener);
    add("upgradeBrakePiece", "UI_upgradeBrakePiece", upgradeBrakePiece);
    if (naming == Naming::Result) {
        fields.Add("specialCoinRoot", specialCoinRoot);
        fields.Add("specialCoinTweener", specialCoinTweener);
        fields.Add("specialCoin", specialCoin);
    }
    add("mileageRoot", "UI_mileageRoot", mileageRoot);
    add("mileageLine", "UI_mileageLine", mileageLine);
    add("mileage", "UI_mileage", mileage);
    add("motorbikeEngineOilRoot", "UI_motorbikeEngineOilRoot", motorbikeEngineOilRoot);
    add("motorbikeEngineOilRepairButton", "UI_motorbikeEngineOilRepairButton", motorbikeEngineOilRepairButton);
    add("enableMotorbikeEngineOilRepairButton", "UI_enableMotorbikeEngineOilRepairButton",
        enableMotorbikeEngineOilRepairButton);
    add("motorbikeEngineOilConditionSlider", "UI_motorbikeEngineOilConditionSlider", motorbikeEngineOilConditionSlider);
    add("motorbikeEngineOilConditionImage", "UI_motorbikeEngineOilConditionImage", motorbikeEngineOilConditionImage);
    add("motorbikeEngineOilConditionValue", "UI_motorbikeEngineOilConditionValue", motorbikeEngineOilConditionValue);
    add("motorbikeEngineOilAlertTweeners", "UI_motorbikeEngineOilAlertTweeners", motorbikeEngineOilAlertTweeners);
    add("motorbikeTireRoot", "UI_motorbikeTireRoot", motorbikeTireRoot);
    add("motorbikeTireRepairButton", "UI_motorbikeTireRepairButton", motorbikeTireRepairButton);
    add("enableMotorbikeTireRepairButton", "UI_enableMotorbikeTireRepairButton", enableMotorbikeTireRepairButton);
    add("motorbikeTireConditionSlider", "UI_motorbikeTireConditionSlider", motorbikeTireConditionSlider);
    add("motorbikeTireConditionImage", "UI_motorbikeTireConditionImage", motorbikeTireConditionImage);
    add("motorbikeTireConditionValue", "UI_motorbikeTireConditionValue", motorbikeTireConditionValue);
    add("motorbikeTireAlertTweeners", "UI_motorbikeTireAlertTweeners", motorbikeTireAlertTweeners);
    add("motorbikeStatusRoot", "UI_motorbikeStatusRoot", motorbikeStatusRoot);
    add("motorbikeStatusButton", "UI_motorbikeStatusButton", motorbikeStatusButton);
}

// Built anew on each call, so it carries the differences as they are at that moment; call it after
// they have been copied. The special coin is handled apart, since its widgets are not part of both
// layouts.
std::array<RewardPanel::Counter, 8> RewardPanel::counters() const {
    return {{
        {experienceRoot, experienceTweener, experience, experienceDifferent},
        {coinRoot, coinTweener, coin, coinDifferent},
        {oilRoot, oilTweener, oil, oilDifferent},
        {helmetRoot, helmetTweener, helmet, helmetDifferent},
        {upgradeSpeedPieceRoot, upgradeSpeedPieceTweener, upgradeSpeedPiece, upgradeSpeedPieceDifferent},
        {upgradeTorquePieceRoot, upgradeTorquePieceTweener, upgradeTorquePiece, upgradeTorquePieceDifferent},
        {upgradeCurvePieceRoot, upgradeCurvePieceTweener, upgradeCurvePiece, upgradeCurvePieceDifferent},
        {upgradeBrakePieceRoot, upgradeBrakePieceTweener, upgradeBrakePiece, upgradeBrakePieceDifferent},
    }};
}

void RewardPanel::TakeChanges() {
    GameData& gameData = GameData::instance();
    levelDifferent = gameData.level.different;
    experienceDifferent = gameData.experience.different;
    coinDifferent = gameData.coin.different;
    oilDifferent = gameData.oil.different;
    helmetDifferent = gameData.helmet.different;
    upgradeSpeedPieceDifferent = gameData.upgradeSpeedPiece.different;
    upgradeTorquePieceDifferent = gameData.upgradeTorquePiece.different;
    upgradeCurvePieceDifferent = gameData.upgradeCurvePiece.different;
    upgradeBrakePieceDifferent = gameData.upgradeBrakePiece.different;
    mileageDifferent = gameData.mileage.different;
    // GameData already holds the new total: with 1200 now and 200 gained, the bar starts at 1000.
    _experienceBefore = gameData.experience.value() - experienceDifferent;
    // The level difference counts only if experience was gained; otherwise the bar starts at the
    // present level.
    _levelBefore = gameData.level.value() - (experienceDifferent != 0 ? levelDifferent : 0);
    // The table has one entry for each level, so a level equal to its size is the last one.
    _isMaximumLevel = gameData.level.value() >= std::ssize(gameData.levelExperienceDatas);
    // Has to follow all the copies above, which read the differences that it resets.
    gameData.ResetDifferent();

    for (const Counter& counter : counters()) counter.tweener->duration = UI_RewardMessage::ITEM_TWEENER_DURATION;
    // Empty in the layout that has no special coin.
    if (specialCoinTweener) specialCoinTweener->duration = UI_RewardMessage::ITEM_TWEENER_DURATION;

    level->gameObject().SetActive(!_isMaximumLevel);
    maximumLevel->SetActive(_isMaximumLevel);
    // At the maximum level the bar is hidden, so it is not drawn.
    if (!_isMaximumLevel) ShowLevel(_experienceBefore, _levelBefore);

    SetMileage(0);
    // The race's metres are already counted in the wear, so a negative offset shows the parts as
    // they were before it.
    ShowWear(-mileageDifferent);
    // Disabled while the numbers run; EnableRepairProcess later puts the enabled versions in their
    // place.
    motorbikeEngineOilRepairButton->setIsEnabled(false);
    motorbikeTireRepairButton->setIsEnabled(false);
    motorbikeStatusButton->setIsEnabled(false);
}

int RewardPanel::ShowLevel(int totalExperience, int leastLevel) const {
    // Starts from the bar's present value, so the bar stays where it is if the call leaves the
    // ratio alone.
    float ratio = level->value();
    int nextLevelExperience = 0;
    UI_RewardMessage::GetExperienceInformation(totalExperience, leastLevel, ratio, nextLevelExperience);
    fromLevel->setText("Lv" + Int32Tool::ToStringN0(leastLevel));
    toLevel->setText("Lv" + Int32Tool::ToStringN0(leastLevel + 1));
    level->setValue(ratio);
    levelExperienceValue->setText(Int32Tool::ToStringN0(totalExperience) + "/" +
                                  Int32Tool::ToStringN0(nextLevelExperience));
    // The level found for this experience, which can be above the one passed in. LevelProcess
    // compares the two to notice a level up.
    return leastLevel;
}

void RewardPanel::SetMileage(int metres) const {
    mileage->setText(GameEnvironment::ToLocalizeDistanceString(metres, METRES_PER_KILOMETRE, true));
    // The line fills what the text leaves free, so the text must be set before its size is read.
    // With a full width of 400 and a text of 90, the line is 310 wide.
    mileageLine->setWidth(_mileageWidth - mileage->size().x);
}

// The offset is in metres from the present mileage: 0 shows the wear of now, a negative value that
// of an earlier point.
void RewardPanel::ShowWear(int mileageOffset) const {
    SetEngineOilConditionRatio(UI_RewardMessage::GetEngineOilConditionRatio(mileageOffset));
    SetTireConditionRatio(UI_RewardMessage::GetTireConditionRatio(mileageOffset));
}

Routine RewardPanel::CountProcess() {
    for (const Counter& counter : counters()) {
        // A counter without a change is not animated, and ShowCount leaves its label alone too.
        if (counter.different != 0) counter.tweener->Restart();
    }
    if (specialCoinDifferent != 0) specialCoinTweener->Restart();

    // The wait is the loop's step expression, so the first values are drawn at once and a continue
    // waits for a frame as well.
    for (float ratio = 0; ratio < 1; co_await NextFrame()) {
        // A hidden panel keeps its ratio, and the count goes on from there when it is shown again.
        if (!root->activeSelf()) continue;
        ratio = Advance(ratio, UI_RewardMessage::ITEM_VALUE_SHOW_TIME);
        ShowCount(ratio);
    }
}

void RewardPanel::ShowCount(float ratio) {
    const auto show = [ratio](const Counter& counter) {
        if (counter.different != 0) counter.label->setText(Int32Tool::ToStringN0(Rounded(ratio, counter.different)));
    };
    for (const Counter& counter : counters()) show(counter);
    // With a difference of 0 the label is not touched, so this also holds where the special coin
    // has no widgets.
    show({specialCoinRoot, specialCoinTweener, specialCoin, specialCoinDifferent});

    if (mileageDifferent == 0) return;
    SetMileage(Share(ratio, mileageDifferent));
    // Runs from the full distance before now up to now. For 1000 metres at a ratio of 0.25, the
    // distance reads 250 and the wear offset is -750; at 1 they are 1000 and 0.
    ShowWear(Share(ratio - 1, mileageDifferent));
}

Routine RewardPanel::LevelProcess() {
    co_await Seconds(UI_RewardMessage::ITEM_SHOW_DELAY);
    // Handed back to ShowLevel on each step, so the search goes on from the level last shown.
    int shownLevel = _levelBefore;
    for (float ratio = 0; ratio < 1; co_await NextFrame()) {
        if (!root->activeSelf()) continue;
        ratio = Advance(ratio, UI_RewardMessage::ITEM_LEVEL_VALUE_SHOW_TIME);
        const int reached = ShowLevel(_experienceBefore + Share(ratio, experienceDifferent), shownLevel);
        // The same level as before needs no effect, and the continue still waits for the next
        // frame. If one step passes several levels, the effect and the sound play once.
        if (std::exchange(shownLevel, reached) == reached) continue;
        fromLevelTweenScale->Restart();
        fromLevelTweenColor->Restart();
        WidgetSound::Play(UI_RewardMessage::LEVEL_UP_AUDIO_ID);
    }
}

}  // namespace vantrel
