// The HUD of a race. It shows the guide to the controls and the start lights, releases the racers, keeps its gauges
// up to date, pauses, and opens the result after the player's last lap. A read-out's text changes only with its value.
#pragma once

#include <string>
#include <vector>

#include "foundation/tools/Average.h"
#include "foundation/tools/Timers.h"
#include "foundation/tools/TrackedValues.h"
#include "foundation/ui/UI_BasicMonitor.h"
#include "race/input/InputController.h"
#include "race/road/RoadData.h"
#include "screens/race/hud/AIBacksidePoint.h"

namespace vantrel {

class AudioObject;
class LinkController;
class MotorbikeCamera;
class RiderController;
class Slider;
class UI_InGame_Pause;
class UI_Toast;

class UI_InGame_Main final : public UI_BasicMonitor {
public:
    using AIBacksidePoint = vantrel::AIBacksidePoint;

    // The start, in seconds.
    static constexpr float CONTROLLER_GUIDE_DEFAULT_VIEW_TIME = 1;
    static constexpr float CONTROLLER_GUIDE_SKIP_VIEW_TIME = 2;
    static constexpr float CONTROLLER_GUIDE_SKIP_FADE_OUT_TIME = 0.2f;
    static constexpr float START_READY_DELAY = 1;
    static constexpr float START_SIGNAL1_DELAY = 1.15f;
    static constexpr float START_AI_READY_DELAY = 0.8f;  ///< Lies within the next one.
    static constexpr float START_SIGNAL2_DELAY = 1.15f;
    static constexpr float START_SIGNAL_RESPONSE_DELAY = 0.2f;
    static constexpr float START_AUDIO_DELAY = 1;
    static constexpr float START_SIGNAL3_DELAY = 0.1f;
    static constexpr float MOTORBIKE_ENGINE_AUDIO_VOLUME_FADE_TIME = 2;
    static constexpr const char* START_BEEP1_AUDIO_ID = "Start Beep1";
    static constexpr const char* START_BEEP2_AUDIO_ID = "Start Beep2";
    static constexpr const char* BEST_LAP_BEEP_AUDIO_ID = "Best Beep";

    // Periods, in seconds of game time.
    static constexpr float BEST_LAP_TIME_SHOW_TIME = 5;
    static constexpr float UPDATE_PERIOD = 0.05f;
    static constexpr float MINIMAP_UPDATE_PERIOD = 0.1f;
    static constexpr float BACKSIDE_UPDATE_PERIOD = 0.05f;
    static constexpr float WRONG_WAY_UPDATE_PERIOD = 1;
    static constexpr float LAP_POSITION_UPDATE_PERIOD = 0.1f;
    static constexpr float RPM_GAUGE_POINT_FADE_TIME = 0.05f;
    static constexpr float INPUT_X_BLINK_TIME = 0.07f;
    static constexpr float INPUT_Y_BLINK_TIME = 0.1f;

    static constexpr Vector2 MINI_MAP_POSITION{-575, 315};
    static constexpr float MINI_MAP_HEIGHT = 200;
    static constexpr float SPEED_DASHBOARD_INNER_GUIDE_MAX = 0.744f;
    static constexpr float SPEED_GAUGE_POINT_BASE_ANGLE = 0;
    static constexpr float SPEED_GAUGE_POINT_MAX_ANGLE = 263.53f;
    static constexpr float RPM_GAUGE_POINT_BASE_ANGLE = 26;
    static constexpr float RPM_GAUGE_POINT_MAX_ANGLE = 181;
    static constexpr float CONTROLLER_BUTTON_PUSH_BRIGHT = 0.4f;

    static constexpr Color INPUT_X_BLINK_DEFAULT_COLOR = ColorTool::IntColor(255, 147, 15, 240);
    static constexpr Color INPUT_X_BLINK_COLOR = ColorTool::IntColor(255, 0, 0, 240);
    static constexpr Color INPUT_PLUS_Y_COLOR = ColorTool::IntColor(255, 0, 0, 255);
    static constexpr Color INPUT_MINUS_Y_COLOR = ColorTool::IntColor(0, 0, 255, 255);
    static constexpr Color INPUT_Y_BLINK_DEFAULT_COLOR = ColorTool::clear;
    static constexpr Color INPUT_PLUS_Y_BLINK_COLOR = ColorTool::IntColor(255, 90, 0);
    static constexpr Color INPUT_MINUS_Y_BLINK_COLOR = ColorTool::IntColor(0, 76, 255);

    void Describe(Fields& fields) override;
    void OnChangeCamera() override;
    void OnBack() override;

    /// Pauses nest: time runs again after as many resumes.
    void Pause();
    void Resume();
    /// Opens the pause dialog. Until the lights are over it refuses, and with `toast` says so.
    void Back(bool toast);

    /// Hands the motorbike to the input that the settings ask for.
    void SetAutomaticDriving();
    /// Makes the choice final.
    void HideAutomaticDriving();
    void UI_OnAutomaticDrivingClick();

    void OnInput(InputController::InputCode inputCode, float value);
    void OnFinish(MotorbikeController& finisher, bool isBestLapTime, bool beforeBestLapTimeRecorded);
    /// The player's place. A tie goes to the player.
    int LapPositionProcess();
    static void SetMiniMapPoint(const MotorbikeController& racer, Transform& miniMapPoint);

    // The on-screen pad, and the guides to the other schemes.
    Ref<GameObject> UI_Controller, UI_Controller_buttonSetup;
    Ref<Transform> UI_Controller_button;
    Ref<Sprite> UI_Controller_buttonArrowLeft, UI_Controller_buttonArrowRight;
    Ref<Sprite> UI_Controller_buttonHandleGrip, UI_Controller_buttonBrake;
    Ref<Sprite> UI_Controller_touch1, UI_Controller_touch2, UI_Controller_accelerometer1, UI_Controller_accelerometer2;
    Ref<Transform> UI_Controller_touch1HandleGrip;
    Ref<Transform> UI_Controller_accelerometer1HandleGrip, UI_Controller_accelerometer1Brake;
    Vector3 dashboardPositionOverPad{0};  ///< Where the dial stands when the pad takes its corner.

    Ref<GameObject> UI_Default;
    Ref<Transform> UI_Default_action, UI_Default_actionLeft, UI_Default_actionRight;  ///< The camera sways these.
    Ref<GameObject> UI_Default_redSignal, UI_Default_yellowSignal, UI_Default_greenSignal;
    Ref<GameObject> UI_Default_quitButton;
    Ref<Toggle> UI_Default_automaticDriving;

    Ref<Transform> UI_Default_positionRoot, UI_Default_lapRoot, UI_Default_lapTimeRoot;
    Ref<Label> UI_Default_position, UI_Default_positionCount, UI_Default_lap, UI_Default_totalLapTime;
    Ref<GameObject> UI_Default_lapTime, UI_Default_bestLapTime;
    Ref<Label> UI_Default_lapTimeLabel, UI_Default_bestLapTimeLabel;
    TweenersController UI_Default_bestLapTimeTweeners;

    Ref<Transform> UI_Default_miniMap, UI_Default_miniMapFinish, UI_Default_userMiniMapPoint;
    Ref<Sprite> UI_Default_miniMapBackground;
    Ref<GameObject> UI_Default_AIMiniMapPoint;  ///< Copied for each rival, like the marker below.
    Ref<GameObject> UI_Default_backside, UI_Default_AIBacksidePoint;
    Ref<GameObject> UI_Default_wrongWay;
    Ref<Tween> UI_Default_wrongWayTweenColor;
    Ref<GameObject> UI_Default_turnLeftLong, UI_Default_turnRightLong;
    Ref<GameObject> UI_Default_turnLeftShort, UI_Default_turnRightShrot;

    Ref<Transform> UI_Default_dashboard, UI_Default_speedGaugePoint, UI_Default_RPMGaugePoint;
    Ref<Sprite> UI_Default_speedDashboardInnerGuide, UI_Default_speedDashboardBlink;
    Ref<Label> UI_Default_speedMeter, UI_Default_speedUnit, UI_Default_gearPosition;
    Ref<Slider> UI_Default_inputMinuxXSlider, UI_Default_inputPlusXSlider;

private:
    void Started() override;
    void EveryFrame() override;

    void DescribeControls(Fields& fields);
    void DescribeGauges(Fields& fields);
    void DescribeTrack(Fields& fields);
    void PlaySound(const char* ID) const;
    void OnPauseButtonClick(UI_InGame_Pause& dialog, const std::string& button);
    void UpdateBestLapTime(float deltaTime);

    void SetUpInput();
    void WatchInput();
    Routine StartProcess();
    void ShowPad();
    Routine ControllerGuideProcess();
    void ReverseGuide(Sprite& guide) const;
    Routine SignalProcess();
    void RaiseEngineVolume(float deltaTime) const;

    void UpdateReadOuts();
    void UpdateNeedles(float deltaTime);
    void UpdateBlinks(float deltaTime);
    void LightPadButton(Sprite& button, float push) const;

    void SetUpMiniMap();
    void SetUpRivals();
    void UpdateMiniMap() const;
    void UpdateBackside();
    void UpdateWrongWay();
    void UpdateDrivingGuide();
    void ShowTurnArrow(GameObject* arrow);
    void UpdateLapPosition();

    Ref<MotorbikeCamera> motorbikeCamera;
    LinkController* userLink = nullptr;  ///< It lasts as long as the scene.
    Ref<MotorbikeController> motorbike;
    Ref<RiderController> rider;
    Ref<InputController> userInput, userAI;
    Ref<AudioObject> BGM;
    Ref<UI_Toast> ui_Toast;
    bool signalOff = false;  ///< The lights are over.
    int pauseCount = 0;

    bool bestLapTime = false;  ///< A new best lap waits to be shown.
    bool bestlapTimeShow = false;
    TimeCount bestlapTimeShowUpdateTimeCount{BEST_LAP_TIME_SHOW_TIME, false};

    TimeCount updateTimeCount{UPDATE_PERIOD, true};
    intBeforeNow speed1, speed2, gearPosition;
    float topSpeed = 0;
    float RPMRatio = 0;
    float acceleratorBrake = 0, handle = 0;  ///< The inputs as they are shown.
    Color buttonBaseColor{1};
    TimeCount inputXBlinkTimeCount{INPUT_X_BLINK_TIME, false};
    TimeCount inputYBlinkTimeCount{INPUT_Y_BLINK_TIME, false};
    bool inputXBlink = false, inputYBlink = false;

    TimeCount minimapUpdateTimeCount{MINIMAP_UPDATE_PERIOD, true};
    TimeCount backsideUpdateTimeCount{BACKSIDE_UPDATE_PERIOD, true};
    TimeCount wrongWayUpdateTimeCount{WRONG_WAY_UPDATE_PERIOD, true};
    TimeCount lapPositionUpdateTimeCount{LAP_POSITION_UPDATE_PERIOD, true};
    std::vector<Ref<Transform>> UI_Default_AIMiniMapPoints;  ///< These two in the order of the rivals.
    std::vector<AIBacksidePoint> UI_Default_AIBacksidePoints;
    floatAverage forwardDriveAngleAverage{5};
    bool wrongWay = false;
    RoadData::DrivingGuide drivingGuide = RoadData::DrivingGuide::Forward;
    Ref<GameObject> drivingGuideVisible;
    int lapPosition = 0;
    int checkLapPosition = 0;  ///< The place that is shown.
};

}  // namespace vantrel
