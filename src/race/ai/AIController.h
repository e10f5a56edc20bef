#pragma once

// A computer rider. It sends the same two codes as a player: it revs on the grid, brakes for the road's edge and
// for motorbikes ahead, follows one of the track's lanes and dodges. Its motorbike gains or loses a little
// performance with its distance from the player. A frame allocates nothing.

#include "data/tables/AIBalanceData.h"
#include "foundation/tools/RandomBox.h"
#include "foundation/tools/Timers.h"
#include "foundation/tools/Vector3Raycast.h"
#include "race/input/InputController.h"
#include "race/road/Layers.h"

namespace vantrel {

class InGameManager;
class LinkController;
class RoadData;

class AIController : public InputController {
public:
    using FollowData = AIFollowData;

    static constexpr float ACCELERATOR_FADE_TIME = 0.333f;
    static constexpr float BRAKE_FADE_TIME = 0.5f;

    void Describe(Fields& fields) override;
    void AfterFrame() override;
    void Initialize(int motorbikePositionIndex, MotorbikeController& motorbike) override;

    /// A value that differs from the last one is sent.
    float acceleratorBrake() const { return _acceleratorBrake; }
    void setAcceleratorBrake(float value);
    float handle() const { return _handle; }
    void setHandle(float value);

    /// Km/h at which it is content to run beside the road's edge.
    float cornerTopSpeed() const;

    /// The rubber band, for a rider ahead of the player and for one behind.
    FollowData& followFrontData() { return _sharedFrontData ? *_sharedFrontData : _ownFrontData; }
    FollowData& followBackwardData() { return _sharedBackwardData ? *_sharedBackwardData : _ownBackwardData; }
    /// Uses a map's records, which last for the whole run, in place of its own.
    void ShareFollowData(FollowData& front, FollowData& backward);

    // Contacts, each with the model root of the other motorbike.
    void OnOtherMotorbikeEnter(const Transform&) {}
    void OnOtherMotorbikeEnterStay(const Transform& root);
    bool IsTriggeredMotorbike(const Transform& root) const;

    bool ready = false;  ///< Set by the start lights; until then it only revs.
    LayerMask raycastRoadLineLayerMask = LayerMask::Of({Layers::ROAD_LINE});
    LayerMask raycastMotorbikeLayerMask = LayerMask::Of({Layers::MOTORBIKE});
    float cornerTopSpeedRatio = 2.42f;
    float cornerTopSpeedOffset = 0;
    float drivingPointPreDistancePerSpeed = 5.3f;  ///< Km/h for each metre of look-ahead.
    float drivingPointAngleToHandleAngle = 10;     ///< Degrees off course that ask for full steering.

private:
    /// Another motorbike that is in the way.
    struct Dodge {
        Vector3 target;
        float distance = 0;  ///< 0 when there is none.
    };

    static RoadData* road();

    void ChooseStartingLane(int motorbikePositionIndex);
    Routine ReadyProcess();
    Routine EnableHandleProcess();

    void FollowUser(const InGameManager& race);

    void WorkPedal(const InGameManager& race);
    bool MustBrakeForRoadEdge();
    bool ProbeMotorbikes(const InGameManager& race, Dodge& dodge);
    bool ConsiderTouchingMotorbike(Dodge& dodge);
    void ChooseSide(const Dodge& dodge);

    void Steer();
    void ChangeLaneWhenDue();

    FollowData _ownFrontData, _ownBackwardData;
    FollowData* _sharedFrontData = nullptr;
    FollowData* _sharedBackwardData = nullptr;

    Ref<MotorbikeController> _motorbike;
    float _cornerTopSpeed = 0;
    float _raycastMaxDistance = 0;
    float _acceleratorBrake = 0, _handle = 0;
    float _enableHandleRatio = 0;  ///< Steering authority, 0..1.

    // This frame's view; position and direction lie in the ground plane.
    float _deltaTime = 0;
    Vector3 _position, _forward;
    Vector3Raycast _probe;

    LinkController* _otherMotorbikeTriggered = nullptr;  ///< Links last as long as the race scene, as this does.
    float _AIAcceleratorBrake = 0;

    int _drivingIndex = 0;
    bool _changeDriving = false;
    float _changeDrivingTime = 0.5f, _changeDrivingRatio = 0;
    TimeCount _drivingUpdateTimeCount;
    floatRandomBox _changeDurations, _changeIntervals;
    intRandomBox _laneChoices;
    float _drivingPointRight = 0, _drivingPointRightTarget = 0;
    float _drivingPointHandle = 0;
};

}  // namespace vantrel
