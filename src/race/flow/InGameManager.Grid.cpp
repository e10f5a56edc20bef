/*
 * Places the racers at the start and tunes their motorbikes. BuildGrid works out the slots and
 * calls CreateAIMotorbike or CreateUserMotorbike, which choose motorbike, rider, consumables and
 * input and hand them to SetMotorbike. There the tuning is summed in offset fields on the
 * motorbike: they are cleared, then map balance, upgrades, oil and tire are added. The finished
 * racer is owned by _links, while allLinks, AILinks and userLink point to it.
 */
#include "race/flow/InGameManager.h"
#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/physics/Collider.h"
#include "race/ai/AIController.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"

namespace vantrel {
namespace {

struct UpgradeLevels {
    float speed, torque, curve, brake;

    static UpgradeLevels OfPlayer() {
        const PurchaseMotorbike& owned = *GameData::instance().selectPurchaseMotorbike();
        return {static_cast<float>(owned.upgradeSpeedLevel), static_cast<float>(owned.upgradeTorqueLevel),
                static_cast<float>(owned.upgradeCurveLevel), static_cast<float>(owned.upgradeBrakeLevel)};
    }

    // Outside the campaign a level of -1 stands for the player's own levels; otherwise the race's
    // level serves all four kinds. Each kind then draws its own bonus for this grid position, so
    // level 3 and a draw of 0.5 give 3.5.
    static UpgradeLevels OfRival(int positionIndex) {
        const GamePlaying& playing = GamePlaying::instance();
        const float level = playing.raceData.AILevel;
        const bool matchesPlayer = playing.raceType != RaceType::Campaign && level == -1;
        const UpgradeLevels base = matchesPlayer ? OfPlayer() : UpgradeLevels{level, level, level, level};
        const floatMinMax& bonus = GameData::instance().GetMapAIPositionBalanceData(positionIndex).upgrade;
        return {base.speed + bonus.random(), base.torque + bonus.random(), base.curve + bonus.random(),
                base.brake + bonus.random()};
    }
};

InputController& CreateInput(const TemplatePath& path) {
    return *Instantiate(*path.Load()).GetComponent<InputController>();
}

// AddOffsets and ApplyConsumables add to what is there, so a motorbike has to pass through here
// first or it keeps earlier tuning.
void ClearOffsets(MotorbikeController& motorbike) {
    motorbike.speed.topSubOffset1 = motorbike.speed.topOffset1 = motorbike.speed.topOffset2 = 0;
    motorbike.torqueOffset1 = motorbike.torqueOffset2 = motorbike.torqueOffset3 = 0;
    motorbike.curveResistanceOffset1 = motorbike.curveResistanceOffset2 = 0;
    motorbike.brakeTorqueOffset1 = motorbike.brakeTorqueOffset2 = 0;
}

void AddOffsets(MotorbikeController& motorbike, float speed, float torque, float curve, float brake) {
    motorbike.speed.topOffset1 += speed;
    motorbike.torqueOffset1 += torque;
    motorbike.curveResistanceOffset1 += curve;
    motorbike.brakeTorqueOffset1 += brake;
}

// Oil and tire are weighted by condition and summed before the sign is looked at. An oil speed of
// 2 at condition 0.5 and a tire speed of -4 at condition 1 give -3, which goes to topSubOffset1
// while topOffset1 gains 0.
void ApplyConsumables(MotorbikeController& motorbike, InGameManager::Consumable oil, InGameManager::Consumable tire) {
    const auto effect = [&](float PerformanceData::*kind) {
        return oil.data->*kind * oil.conditionRatio + tire.data->*kind * tire.conditionRatio;
    };
    // A loss of speed only caps it, and leaves the gears where they are.
    const float speed = effect(&PerformanceData::speed);
    motorbike.speed.topSubOffset1 += std::min(speed, 0.0f);
    AddOffsets(motorbike, std::max(speed, 0.0f), effect(&PerformanceData::torque), effect(&PerformanceData::curve),
               effect(&PerformanceData::brake));
}

void AddAwarenessTrigger(const MotorbikeModel& model) {
    auto& trigger = model.root->gameObject().AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = InGameManager::MOTORBIKE_CORVER_COLLIDER_SIZE;
    // The body box's centre is turned into the root's local space, because the trigger sits on the
    // root.
    trigger.center = model.root->InverseTransformPoint(model.bodyBoxColider->box().center);
}

}  // namespace

// Slots alternate right and left, each one further back.
void InGameManager::BuildGrid(int racerCount) {
    const Transform& start = *motorbikeStartPosition;
    // This branch makes no rivals and uses the start position itself, not a slot.
    if (!roadData) {
        userLink = &CreateUserMotorbike(0, start.position(), start.forward());
        return;
    }
    // With a spacing of 2 and 5, slot 0 is 2 to the right and 5 back, and slot 1 is 2 to the left
    // and 10 back.
    const auto slot = [&](int positionIndex) {
        const float side = positionIndex % 2 == 0 ? 1 : -1;
        return start.position() + start.right() * (side * motorbikeLineupSpace.x) -
               start.forward() * (motorbikeLineupSpace.y * static_cast<float>(positionIndex + 1));
    };
    // A count of 4 fills slots 0 to 2 with rivals and gives slot 3 to the player; a count of 0 or
    // 1 leaves the player alone in slot 0.
    const int rivals = std::max(0, racerCount - 1);
    for (int i = 0; i < rivals; ++i) AILinks.push_back(&CreateAIMotorbike(i, slot(i), start.forward()));
    userLink = &CreateUserMotorbike(rivals, slot(rivals), start.forward());
}

LinkController& InGameManager::CreateAIMotorbike(int positionIndex, const Vector3& position,
                                                 const Vector3& positionForward) {
    GameData& data = GameData::instance();
    const std::string& raceClass = GamePlaying::instance().raceData.AIClass;
    MotorbikeController& motorbike =
        *data.CreateRandomMotorbike(raceClass.empty() ? data.selectPurchaseMotorbike()->data->class_ : raceClass);
    // Oil and tire follow the class of the motorbike that was really made. Their conditionRatio
    // keeps its default of 1, so rivals ride on unworn parts.
    const std::string& class_ = motorbike.data->class_;
    RiderController& rider = *data.CreateRandomRiderSuitHelmet();
    InputController& input = CreateInput(GameEnvironment::instance().motorbike.AIController);
    return SetMotorbike(motorbike, positionIndex, position, positionForward, {data.GetBestEngineOil(class_)},
                        {data.GetBestTire(class_)}, rider, input, false);
}

LinkController& InGameManager::CreateUserMotorbike(int positionIndex, const Vector3& position,
                                                   const Vector3& positionForward) {
    GameData& data = GameData::instance();
    const PurchaseMotorbike& owned = *data.selectPurchaseMotorbike();
    const auto& templates = GameEnvironment::instance().motorbike;
    // The administrator switch changes just the input: the motorbike still counts as the player's
    // and takes the player's upgrades and worn parts.
    InputController& input = CreateInput(
        GameSetting::instance().administratorUserAI ? templates.AIController : templates.userInputControllerPath);
    return SetMotorbike(*data.selectMotorbike(), positionIndex, position, positionForward,
                        {owned.engineOilData, owned.engineOilConditionRatio()},
                        {owned.tireData, owned.tireConditionRatio()}, *data.selectRider(), input, true);
}

// Every offset is in place before the motorbike enters play, because its gear speeds include them.
LinkController& InGameManager::SetMotorbike(MotorbikeController& motorbike, int motorbikePositionIndex,
                                            const Vector3& motorbikePosition, const Vector3& motorbikePositionForward,
                                            Consumable engineOil, Consumable tire, RiderController& rider,
                                            InputController& input, bool user) {
    motorbike.gameObject().SetActive(true);
    rider.gameObject().SetActive(true);

    ClearOffsets(motorbike);
    // The test is on the input and not on user, so a player's motorbike under computer control
    // takes these settings too.
    if (auto* ai = dynamic_cast<AIController*>(&input); ai && mapAIBalanceData) {
        ai->cornerTopSpeedOffset = mapAIBalanceData->cornerTopSpeedOffset;
        if (mapAIBalanceData->customAIFollowData) {
            ai->ShareFollowData(mapAIBalanceData->AIFollowFrontData, mapAIBalanceData->AIFollowBackwardData);
        }
    }
    // Comes after ClearOffsets, which would wipe any offsets set here.
    GameSetting::instance().AddAdminMotorbike(motorbike);
    ApplyUpgrades(motorbike, motorbikePositionIndex, user);
    ApplyConsumables(motorbike, engineOil, tire);

    // _links holds each racer by pointer, so the references handed out stay valid when the vector
    // grows.
    _links.push_back(LinkController::InitializePlay(motorbike, motorbikePositionIndex, motorbikePosition,
                                                    motorbikePositionForward, rider, input, user));
    // This and the next push must stay paired, because MotorbikePhysicsRootToLink uses an index
    // from one list in the other.
    allLinks.push_back(_links.back().get());
    motorbikePhysicsRoots.push_back(motorbike.model->root);

    AddAwarenessTrigger(*motorbike.model);
    motorbike.setNeutralRPMEnable(true);
    if (user) motorbike.engineAudioMasterVolume = MOTORBIKE_BEGIN_ENGINE_AUDIO_VOLUME;
    return *allLinks.back();
}

// Map balance is for rivals alone and adds to their upgrades; without balance data they still get
// the upgrades.
void InGameManager::ApplyUpgrades(MotorbikeController& motorbike, int positionIndex, bool user) const {
    if (const MapAIBalanceData* balance = mapAIBalanceData; balance && !user) {
        AddOffsets(motorbike, balance->topSpeedOffset, balance->torqueOffset, balance->curveResistanceOffset,
                   balance->brakeTorqueOffset);
    }
    const UpgradeLevels levels = user ? UpgradeLevels::OfPlayer() : UpgradeLevels::OfRival(positionIndex);
    const MotorbikeData& record = *motorbike.data;
    AddOffsets(motorbike, record.GetUpgradeValue(record.upgradeSpeed, levels.speed, false),
               record.GetUpgradeValue(record.upgradeTorque, levels.torque, false),
               record.GetUpgradeValue(record.upgradeCurve, levels.curve, false),
               record.GetUpgradeValue(record.upgradeBrake, levels.brake, false));
}

}  // namespace vantrel
