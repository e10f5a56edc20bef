// Where the player is: the mini-map, the rivals behind, the place, the bend ahead and the wrong way.
#include "screens/race/hud/UI_InGame_Main.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "foundation/tools/TransformTool.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "screens/race/RaceTexts.h"

namespace vantrel {
namespace {

constexpr float WRONG_WAY_ANGLE = 90;
// Without rivals there is no place to show, and the lap and the time move up.
constexpr float SOLO_LAP_Y = 4;
constexpr float SOLO_LAP_TIME_Y = -21;

}  // namespace

void UI_InGame_Main::DescribeTrack(Fields& fields) {
    fields.Add("UI_Default_miniMap", UI_Default_miniMap);
    fields.Add("UI_Default_miniMapBackground", UI_Default_miniMapBackground);
    fields.Add("UI_Default_miniMapFinish", UI_Default_miniMapFinish);
    fields.Add("UI_Default_userMiniMapPoint", UI_Default_userMiniMapPoint);
    fields.Add("UI_Default_AIMiniMapPoint", UI_Default_AIMiniMapPoint);
    fields.Add("UI_Default_backside", UI_Default_backside);
    fields.Add("UI_Default_AIBacksidePoint", UI_Default_AIBacksidePoint);
    fields.Add("UI_Default_wrongWay", UI_Default_wrongWay);
    fields.Add("UI_Default_wrongWayTweenColor", UI_Default_wrongWayTweenColor);
    fields.Add("UI_Default_turnLeftLong", UI_Default_turnLeftLong);
    fields.Add("UI_Default_turnRightLong", UI_Default_turnRightLong);
    fields.Add("UI_Default_turnLeftShort", UI_Default_turnLeftShort);
    fields.Add("UI_Default_turnRightShrot", UI_Default_turnRightShrot);
    fields.Add("UI_Default_positionRoot", UI_Default_positionRoot);
    fields.Add("UI_Default_position", UI_Default_position);
    fields.Add("UI_Default_positionCount", UI_Default_positionCount);
    fields.Add("UI_Default_lapRoot", UI_Default_lapRoot);
    fields.Add("UI_Default_lapTimeRoot", UI_Default_lapTimeRoot);
}

void UI_InGame_Main::SetUpMiniMap() {
    const InGameManager& race = *InGameManager::instance();
    UI_Default_miniMap->setLocalPosition({MINI_MAP_POSITION + race.miniMap.positionOffset, 0});
    UI_Default_miniMapBackground->setSpriteName(RaceTexts::MiniMapSprite(race.mapName));
    // Without a sprite there is nothing to fit to the height.
    if (UI_Default_miniMapBackground->hasSprite()) UI_Default_miniMapBackground->FitHeight(MINI_MAP_HEIGHT);

    // The mark is looked up under the map's own name. On a map that has none, the finish point
    // stays where it was authored.
    if (const Transform* finish = TransformTool::Find(race.mapName + "/Finish Mark")) {
        const Vector2 position = race.miniMap.ToPosition(finish->localPosition()) + race.miniMap.finishPositionOffset;
        UI_Default_miniMapFinish->setLocalPosition({position, 0});
    }
}

// Makes one map point and one backside marker for each rival, in the order of AILinks.
// UpdateMiniMap and UpdateBackside rely on this, as they use one index for all three lists.
void UI_InGame_Main::SetUpRivals() {
    const InGameManager& race = *InGameManager::instance();
    for (int i = 0; i < race.AILinkCount(); ++i) {
        const GameObject& point =
            Instantiate(*UI_Default_AIMiniMapPoint, UI_Default_AIMiniMapPoint->transform().parent());
        UI_Default_AIMiniMapPoints.emplace_back(point.transform());
        UI_Default_AIBacksidePoints.emplace_back(*UI_Default_AIBacksidePoint).setActive(false);
    }
    // The templates can go only after the last copy has been made.
    Destroy(UI_Default_AIMiniMapPoint.get());
    Destroy(UI_Default_AIBacksidePoint.get());

    if (race.AILinkCount() > 0) {
        // The display starts at the last place, such as 6/6. Storing the same number keeps
        // UpdateLapPosition from writing the label until the place changes.
        checkLapPosition = race.allLinkCount();
        UI_Default_position->setText(std::to_string(race.allLinkCount()));
        UI_Default_positionCount->setText("/" + std::to_string(race.allLinkCount()));
    } else {
        Destroy(UI_Default_backside.get());
        // The place is only hidden, not destroyed, so its label can still be written to.
        UI_Default_positionRoot->gameObject().SetActive(false);
        TransformTool::LocalPositionY(*UI_Default_lapRoot, SOLO_LAP_Y);
        TransformTool::LocalPositionY(*UI_Default_lapTimeRoot, SOLO_LAP_TIME_Y);
    }
}

void UI_InGame_Main::SetMiniMapPoint(const MotorbikeController& racer, Transform& miniMapPoint) {
    const Transform& root = *racer.model->root;
    miniMapPoint.setLocalPosition({InGameManager::instance()->miniMap.ToPosition(root.localPosition()), 0});
    // A heading around y becomes a turn around z with the opposite sign: 90 degrees turns the
    // point by -90.
    miniMapPoint.setLocalEulerAngles({0, 0, -root.localEulerAngles().y});
}

void UI_InGame_Main::UpdateMiniMap() const {
    const InGameManager& race = *InGameManager::instance();
    SetMiniMapPoint(*motorbike, *UI_Default_userMiniMapPoint);
    for (int i = 0; i < race.AILinkCount(); ++i) {
        SetMiniMapPoint(*race.AILinks[i]->motorbike, *UI_Default_AIMiniMapPoints[i]);
    }
}

// Rivals out of sight just have their marker switched off. Its old distance and place do no harm,
// as Stack passes over inactive markers.
void UI_InGame_Main::UpdateBackside() {
    const InGameManager& race = *InGameManager::instance();
    const Transform& view = motorbikeCamera->transform();
    for (int i = 0; i < race.AILinkCount(); ++i) {
        const Vector3& rival = race.AILinks[i]->motorbike->model->root->localPosition();
        const auto sighting = AIBacksidePoint::Sight(view.localPosition(), view.forward(), rival);
        AIBacksidePoint& marker = UI_Default_AIBacksidePoints[i];
        marker.setActive(sighting.has_value());
        if (!sighting) continue;
        marker.setDistance(sighting->distance);
        marker.setRightDistance(sighting->rightDistance);
    }
    // Stacking waits for the whole loop, because it compares the new places and distances of all
    // markers.
    AIBacksidePoint::Stack(UI_Default_AIBacksidePoints);
}

// Both the average and the present angle must exceed the limit. A single swerve doesn't raise the
// sign while the average is low, and turning back lowers it at once: an average of 100 with a
// present angle of 80 is no longer wrong.
void UI_InGame_Main::UpdateWrongWay() {
    const float forwardDriveAngle = motorbike->forwardDriveAngle();
    const float average = forwardDriveAngleAverage.Put(forwardDriveAngle);
    const bool isWrong = average > WRONG_WAY_ANGLE && forwardDriveAngle > WRONG_WAY_ANGLE;
    // Stores the new state and goes on only when it differs from the old one, so the tween isn't
    // restarted on every call.
    if (std::exchange(wrongWay, isWrong) == isWrong) return;

    UI_Default_wrongWay->SetActive(wrongWay);
    if (wrongWay) {
        ShowTurnArrow(nullptr);
        UI_Default_wrongWayTweenColor->Restart();
    } else {
        // Large angles gathered on the wrong way would otherwise still weigh on the next average.
        forwardDriveAngleAverage.Reset();
    }
}

void UI_InGame_Main::UpdateDrivingGuide() {
    using Guide = RoadData::DrivingGuide;
    const Guide guide = InGameManager::instance()->roadData->datas[motorbike->roadLineIndex].drivingGuide;
    // The guide is stored even while the wrong-way sign is up, but no arrow is shown beside that
    // sign.
    if (std::exchange(drivingGuide, guide) == guide || wrongWay) return;
    switch (guide) {
        case Guide::LeftLong: return ShowTurnArrow(UI_Default_turnLeftLong);
        case Guide::RightLong: return ShowTurnArrow(UI_Default_turnRightLong);
        case Guide::LeftShort: return ShowTurnArrow(UI_Default_turnLeftShort);
        case Guide::RightShrot: return ShowTurnArrow(UI_Default_turnRightShrot);
        case Guide::Forward: return ShowTurnArrow(nullptr);
    }
}

// Hiding the old arrow first keeps at most one visible, and the order also works when the same
// arrow is passed again. Null just clears it.
void UI_InGame_Main::ShowTurnArrow(GameObject* arrow) {
    if (drivingGuideVisible) drivingGuideVisible->SetActive(false);
    drivingGuideVisible = arrow;
    if (arrow) arrow->SetActive(true);
}

// The place is one more than the number of rivals with a greater value, so a tie doesn't cost a
// place: against 12, 10 and 8, a player with 10 is second. With no rivals it is 1.
int UI_InGame_Main::LapPositionProcess() {
    lapPosition = 1;
    for (const LinkController* rival : InGameManager::instance()->AILinks) {
        if (rival->motorbike->positionValue > motorbike->positionValue) ++lapPosition;
    }
    return lapPosition;
}

void UI_InGame_Main::UpdateLapPosition() {
    // checkLapPosition holds the place last written, so the label is set only on a change.
    if (LapPositionProcess() == checkLapPosition) return;
    checkLapPosition = lapPosition;
    UI_Default_position->setText(std::to_string(lapPosition));
}

}  // namespace vantrel
