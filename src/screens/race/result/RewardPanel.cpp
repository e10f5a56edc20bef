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
    return std::min(ratio + CTime::deltaTime() / duration, 1.0f);
}

// The distance and the wear move in whole metres, cut towards zero.
int Share(float ratio, int whole) {
    return static_cast<int>(static_cast<double>(ratio) * whole);
}

// A counter shows its share as a whole number, rounded.
int Rounded(float ratio, int whole) {
    return static_cast<int>(std::lround(static_cast<double>(ratio) * whole));
}

}  // namespace

void RewardPanel::Counter::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("tweener", tweener);
    fields.Add("label", label);
}

void RewardPanel::Describe(Fields& fields) {
    fields.Add("root", root);
    fields.Add("levelRoot", levelRoot);
    fields.Add("fromLevelTweenScale", fromLevelTweenScale);
    fields.Add("fromLevelTweenColor", fromLevelTweenColor);
    fields.Add("fromLevel", fromLevel);
    fields.Add("level", level);
    fields.Add("levelExperienceValue", levelExperienceValue);
    fields.Add("toLevel", toLevel);
    fields.Add("maximumLevel", maximumLevel);
    fields.Add("experience", experience);
    fields.Add("coin", coin);
    fields.Add("oil", oil);
    fields.Add("helmet", helmet);
    fields.Add("upgradeSpeedPiece", upgradeSpeedPiece);
    fields.Add("upgradeTorquePiece", upgradeTorquePiece);
    fields.Add("upgradeCurvePiece", upgradeCurvePiece);
    fields.Add("upgradeBrakePiece", upgradeBrakePiece);
    fields.Add("specialCoin", specialCoin);
    fields.Add("mileageRoot", mileageRoot);
    fields.Add("mileageLine", mileageLine);
    fields.Add("mileage", mileage);
    fields.Add("motorbikeEngineOil", motorbikeEngineOil);
    fields.Add("motorbikeTire", motorbikeTire);
    fields.Add("motorbikeStatusRoot", motorbikeStatusRoot);
    fields.Add("motorbikeStatusButton", motorbikeStatusButton);
}

std::array<RewardPanel::Counter*, 8> RewardPanel::counters() {
    return {&experience,       &coin, &oil, &helmet, &upgradeSpeedPiece, &upgradeTorquePiece, &upgradeCurvePiece,
            &upgradeBrakePiece};
}

void RewardPanel::TakeChanges() {
    GameData& data = GameData::instance();
    experience.different = data.experience.different;
    coin.different = data.coin.different;
    oil.different = data.oil.different;
    helmet.different = data.helmet.different;
    upgradeSpeedPiece.different = data.upgradeSpeedPiece.different;
    upgradeTorquePiece.different = data.upgradeTorquePiece.different;
    upgradeCurvePiece.different = data.upgradeCurvePiece.different;
    upgradeBrakePiece.different = data.upgradeBrakePiece.different;
    mileageDifferent = data.mileage.different;
    _experienceBefore = data.experience.value() - experience.different;
    _levelBefore = data.level.value() - (experience.different != 0 ? data.level.different : 0);
    _isMaximumLevel = data.level.value() >= std::ssize(data.levelExperienceDatas);
    data.ResetDifferent();

    for (const Counter* counter : counters()) counter->tweener->duration = UI_RewardMessage::ITEM_TWEENER_DURATION;
    if (specialCoin.tweener) specialCoin.tweener->duration = UI_RewardMessage::ITEM_TWEENER_DURATION;

    level->gameObject().SetActive(!_isMaximumLevel);
    maximumLevel->SetActive(_isMaximumLevel);
    if (!_isMaximumLevel) ShowLevel(_experienceBefore, _levelBefore);

    SetMileage(0);
    ShowWear(-mileageDifferent);
    motorbikeEngineOil.repairButton->setIsEnabled(false);
    motorbikeTire.repairButton->setIsEnabled(false);
    motorbikeStatusButton->setIsEnabled(false);
}

int RewardPanel::ShowLevel(int totalExperience, int leastLevel) const {
    float ratio = level->value();
    int nextLevelExperience = 0;
    UI_RewardMessage::GetExperienceInformation(totalExperience, leastLevel, ratio, nextLevelExperience);
    fromLevel->setText("Lv" + Int32Tool::ToStringN0(leastLevel));
    toLevel->setText("Lv" + Int32Tool::ToStringN0(leastLevel + 1));
    level->setValue(ratio);
    levelExperienceValue->setText(Int32Tool::ToStringN0(totalExperience) + "/" +
                                  Int32Tool::ToStringN0(nextLevelExperience));
    return leastLevel;
}

void RewardPanel::SetMileage(int metres) const {
    mileage->setText(GameEnvironment::ToLocalizeDistanceString(metres, METRES_PER_KILOMETRE, true));
    mileageLine->setWidth(_mileageWidth - mileage->size().x);
}

void RewardPanel::ShowWear(int mileageOffset) const {
    SetEngineOilConditionRatio(UI_RewardMessage::GetEngineOilConditionRatio(mileageOffset));
    SetTireConditionRatio(UI_RewardMessage::GetTireConditionRatio(mileageOffset));
}

Routine RewardPanel::CountProcess() {
    for (const Counter* counter : counters()) {
        if (counter->different != 0) counter->tweener->Restart();
    }
    if (specialCoin.different != 0) specialCoin.tweener->Restart();

    for (float ratio = 0; ratio < 1; co_await NextFrame()) {
        if (!root->activeSelf()) continue;
        ratio = Advance(ratio, UI_RewardMessage::ITEM_VALUE_SHOW_TIME);
        ShowCount(ratio);
    }
}

void RewardPanel::ShowCount(float ratio) {
    const auto show = [ratio](const Counter& counter) {
        if (counter.different != 0) counter.label->setText(Int32Tool::ToStringN0(Rounded(ratio, counter.different)));
    };
    for (const Counter* counter : counters()) show(*counter);
    show(specialCoin);

    if (mileageDifferent == 0) return;
    SetMileage(Share(ratio, mileageDifferent));
    ShowWear(Share(ratio - 1, mileageDifferent));
}

Routine RewardPanel::LevelProcess() {
    co_await Seconds(UI_RewardMessage::ITEM_SHOW_DELAY);
    int shownLevel = _levelBefore;
    for (float ratio = 0; ratio < 1; co_await NextFrame()) {
        if (!root->activeSelf()) continue;
        ratio = Advance(ratio, UI_RewardMessage::ITEM_LEVEL_VALUE_SHOW_TIME);
        const int reached = ShowLevel(_experienceBefore + Share(ratio, experience.different), shownLevel);
        if (std::exchange(shownLevel, reached) == reached) continue;
        fromLevelTweenScale->Restart();
        fromLevelTweenColor->Restart();
        WidgetSound::Play(UI_RewardMessage::LEVEL_UP_AUDIO_ID);
    }
}

}  // namespace vantrel
