/*
 * Opens the reward summary and turns experience and mileage into the fractions that a progress
 * display needs. Show gives up early when nothing has changed; otherwise it fills the texts, takes
 * the changes into the panel and greys out the blocks without one. The counting waits for
 * UI_OnShowFinished, which runs the counters and the level progress side by side. Only after the
 * counters have finished, and only if some distance was ridden, does the repair part follow. The
 * static helpers work on GameData alone and need no open window.
 */
#include "screens/race/result/UI_RewardMessage.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/tools/TransformTool.h"
#include "screens/lobby/garage/UI_MotorbikeStatus.h"
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"
#include "screens/lobby/shop/UI_PurchaseTire.h"

namespace vantrel {
namespace {

constexpr RewardPanel::Bubbles REPAIR_BUBBLES{{{{-279, -122.5f, 0}, 0.1f}, {{156, -122.5f, 0}, 0.9f}}};

// The share of its life that a part has left. For a part with a mileage of 1000, 250 metres give
// 0.75, and 1500 are capped at 0. Zero or negative metres return 1 before the division, so a
// negative offset cannot lift the result above 1.
float ConditionRatio(std::int64_t metres, const PerformanceData& part) {
    if (metres <= 0) return 1;
    return 1 - std::min(static_cast<float>(metres) / static_cast<float>(part.mileage), 1.0f);
}

}  // namespace

UI_RewardMessage* UI_RewardMessage::Show(const std::string& title, const std::string& contents) {
    if (!GameData::instance().isDifferent()) return nullptr;
    UI_RewardMessage* summary = UI::Show<UI_RewardMessage>();
    summary->UI_title->setText(title);
    summary->UI_contents->setText(contents);
    // The dimming reads the differences held by the panel, so the changes must be taken first.
    summary->UI_reward.TakeChanges();
    summary->DimUnchangedBlocks();
    // An empty map name means that there is no race to restart, so the button left over moves to
    // local x 0.
    if (GamePlaying::instance().raceData.mapName.empty()) {
        summary->UI_restartButton->SetActive(false);
        TransformTool::LocalPositionX(*summary->UI_OKButton, 0);
    }
    return summary;
}

void UI_RewardMessage::GetExperienceInformation(int experience, int& level, float& experienceRatio,
                                                int& nextLevelExperience) {
    const std::vector<int>& thresholds = GameData::instance().levelExperienceDatas;
    // With thresholds 100, 250 and 500, an experience of 300 skips the first two and gives level
    // 2, ratio 50 / 250 = 0.2 and 500 as the next goal. Exactly 250 also counts as level 2, with
    // ratio 0. The scan starts at the level passed in and so never lowers it. Callers must give
    // the outputs a value beforehand, since they stay untouched when no threshold is left.
    for (int i = std::max(level, 0); i < std::ssize(thresholds); ++i) {
        if (thresholds[i] <= experience) continue;
        const int begin = i > 0 ? thresholds[i - 1] : 0;
        level = i;
        nextLevelExperience = thresholds[i];
        experienceRatio = static_cast<float>(experience - begin) / static_cast<float>(thresholds[i] - begin);
        return;
    }
}

float UI_RewardMessage::GetEngineOilConditionRatio(int mileageOffset) {
    const PurchaseMotorbike& motorbike = *GameData::instance().selectPurchaseMotorbike();
    // The sum is made in 64 bits, so a large offset cannot overflow it.
    return ConditionRatio(std::int64_t{mileageOffset} + motorbike.mileageAfterEngineOilChange,
                          *motorbike.engineOilData);
}

float UI_RewardMessage::GetTireConditionRatio(int mileageOffset) {
    const PurchaseMotorbike& motorbike = *GameData::instance().selectPurchaseMotorbike();
    return ConditionRatio(std::int64_t{mileageOffset} + motorbike.mileageAfterTireChange, *motorbike.tireData);
}

void UI_RewardMessage::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_title", UI_title);
    fields.Add("UI_contents", UI_contents);
    UI_reward.Describe(fields, RewardPanel::Naming::Summary);
    fields.Add("UI_restartButton", UI_restartButton);
    fields.Add("UI_OKButton", UI_OKButton);
    fields.Handler("UI_OnShowFinished", &UI_RewardMessage::UI_OnShowFinished);
    fields.Handler("UI_OnRestartClick", &UI_RewardMessage::UI_OnRestartClick);
    fields.Handler("UI_OnMotorbikeEngineOilRepairClick", &UI_RewardMessage::UI_OnMotorbikeEngineOilRepairClick);
    fields.Handler("UI_OnMotorbikeTireRepairClick", &UI_RewardMessage::UI_OnMotorbikeTireRepairClick);
    fields.Handler("UI_OnMotorbikeStatusClick", &UI_RewardMessage::UI_OnMotorbikeStatusClick);
}

void UI_RewardMessage::Created() {
    UI_BasicMonitor::Created();
    // Here the panel is the whole window and not a part of it, so its root is the window's own
    // object.
    UI_reward.root = &gameObject();
}

void UI_RewardMessage::DimUnchangedBlocks() {
    if (UI_reward.experienceDifferent == 0) UI_reward.levelRoot->setColor(DISABLE_COLOR);
    for (const RewardPanel::Counter& counter : UI_reward.counters()) {
        if (counter.different == 0) counter.root->setColor(DISABLE_COLOR);
    }
    // Oil, tire and status follow from the distance ridden, so all four blocks are dimmed
    // together.
    if (UI_reward.mileageDifferent != 0) return;
    for (Widget* block : {UI_reward.mileageRoot, UI_reward.motorbikeEngineOilRoot, UI_reward.motorbikeTireRoot,
                          UI_reward.motorbikeStatusRoot}) {
        block->setColor(DISABLE_COLOR);
    }
}

void UI_RewardMessage::UI_OnShowFinished() {
    // Stopping first keeps a repeated call from running two counts over the same labels.
    StopAllRoutines();
    StartRoutine(BasicProcess());
    if (UI_reward.hasLevelProgress()) StartRoutine(UI_reward.LevelProcess());
}

Routine UI_RewardMessage::BasicProcess() {
    co_await Seconds(ITEM_SHOW_DELAY);
    co_await UI_reward.CountProcess();
    if (UI_reward.mileageDifferent == 0) co_return;
    co_await UI_reward.EnableRepairProcess();
    co_await UI_reward.RepairWatchProcess(REPAIR_BUBBLES);
}

void UI_RewardMessage::OnBack() {
    UI_BasicMonitor::OnBack();
    Close();
}

void UI_RewardMessage::UI_OnRestartClick() {
    GamePlaying::instance().StartRace(true, nullptr);
}

void UI_RewardMessage::UI_OnMotorbikeEngineOilRepairClick() {
    UI::Show<UI_PurchaseEngineOil>();
}

void UI_RewardMessage::UI_OnMotorbikeTireRepairClick() {
    UI::Show<UI_PurchaseTire>();
}

void UI_RewardMessage::UI_OnMotorbikeStatusClick() {
    UI_MotorbikeStatus::Show(*GameData::instance().selectPurchaseMotorbike());
}

}  // namespace vantrel
