/*
 * Runs the race HUD from scene start until the result opens. Started takes the player's links,
 * sets up the camera, map, rivals and input, then launches the start routine, while EveryFrame
 * drives the read-outs through separate timers. The signalOff flag divides the race: before it is
 * set a request to go back is refused, afterwards it pauses the game. Pause and Resume change the
 * time scale, volume, blur and visibility together under pauseCount. OnFinish takes in each lap
 * and leaves a flag that UpdateBestLapTime consumes.
 */
#include "screens/race/hud/UI_InGame_Main.h"

#include <fmt/format.h>

#include "data/GameEnvironment.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/CTime.h"
#include "foundation/ui/UI_Toast.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/race/hud/UI_InGame_Pause.h"
#include "screens/race/result/UI_InGame_Result.h"

namespace vantrel {
namespace {

std::string LapText(int lap) {
    // In a race of 3 laps, lap 2 gives "2/3".
    return fmt::format("{}/{}", lap, InGameManager::instance()->lapCount);
}

}  // namespace

void UI_InGame_Main::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_Default", UI_Default);
    fields.Add("UI_Default_action", UI_Default_action);
    fields.Add("UI_Default_actionLeft", UI_Default_actionLeft);
    fields.Add("UI_Default_actionRight", UI_Default_actionRight);
    fields.Add("UI_Default_lap", UI_Default_lap);
    fields.Add("UI_Default_totalLapTime", UI_Default_totalLapTime);
    fields.Add("UI_Default_lapTime", UI_Default_lapTime);
    fields.Add("UI_Default_lapTimeLabel", UI_Default_lapTimeLabel);
    fields.Add("UI_Default_bestLapTime", UI_Default_bestLapTime);
    fields.Add("UI_Default_bestLapTimeLabel", UI_Default_bestLapTimeLabel);
    fields.Add("UI_Default_bestLapTimeTweeners", UI_Default_bestLapTimeTweeners);
    DescribeControls(fields);
    DescribeGauges(fields);
    DescribeTrack(fields);
}

void UI_InGame_Main::Started() {
    const InGameManager& race = *InGameManager::instance();
    userLink = race.userLink;
    motorbike = userLink->motorbike;
    rider = userLink->rider;
    // The same value that Resume restores after a pause has set the scale to 0.
    CTime::instance().timeScale = race.timeScale;
    motorbikeCamera = InGameCameraEffect::instance()->motorbikeCamera;
    motorbikeCamera->setEnabled(true);
    motorbikeCamera->Initialize(*motorbike, rider, static_cast<int>(GameSetting::instance().camera), UI_Default_action,
                                UI_Default_actionLeft, UI_Default_actionRight);

    buttonBaseColor = UI_Controller_buttonArrowLeft->color();
    topSpeed = motorbike->speed.totalTop();
    UI_Default_speedUnit->setText(GameEnvironment::localizeSpeedUnit());
    UI_Default_lap->setText(LapText(1));
    SetUpMiniMap();
    SetUpRivals();
    SetUpInput();
    motorbike->resultBoard.onFinish.Add(*this, std::bind_front(&UI_InGame_Main::OnFinish, this));
    // Comes last, so the routine finds the links, map, rivals and input already set up.
    StartRoutine(StartProcess());
}

void UI_InGame_Main::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    const InGameManager& race = *InGameManager::instance();
    // While a pause holds, pauseCount is at least 1, so a request that is still set does not open
    // a second dialog.
    if (race.applicationPause && pauseCount < 1) Back(false);

    const float deltaTime = CTime::deltaTime();
    const bool hasRivals = race.AILinkCount() > 0;
    if (updateTimeCount.Update(deltaTime)) UpdateReadOuts();
    if (minimapUpdateTimeCount.Update(deltaTime)) UpdateMiniMap();
    // Without rivals the short circuit also keeps this timer from advancing; the same goes for the
    // lap position below.
    if (hasRivals && backsideUpdateTimeCount.Update(deltaTime)) UpdateBackside();
    if (wrongWayUpdateTimeCount.Update(deltaTime)) UpdateWrongWay();
    if (signalOff && race.roadData && GameSetting::instance().drivingGuide) UpdateDrivingGuide();
    UpdateNeedles(deltaTime);
    UpdateBlinks(deltaTime);
    if (hasRivals && lapPositionUpdateTimeCount.Update(deltaTime)) UpdateLapPosition();
    UpdateBestLapTime(deltaTime);
    if (signalOff) RaiseEngineVolume(deltaTime);
}

void UI_InGame_Main::PlaySound(const char* ID) const {
    AudioController::instance()->Play(ID, motorbike->model->audioListener);
}

void UI_InGame_Main::OnChangeCamera() {
    UI_BasicMonitor::OnChangeCamera();
    motorbikeCamera->ChangeCamera(false);
    // Written back to the settings, from which Started picks the camera of the next race.
    GameSetting::instance().camera = static_cast<GameSetting::Camera>(motorbikeCamera->selectCameraIndex);
}

void UI_InGame_Main::OnBack() {
    UI_BasicMonitor::OnBack();
    Back(true);
}

void UI_InGame_Main::Back(bool toast) {
    if (signalOff) {
        Pause();
        // The dialog holds a Ref to the HUD instead of a bare pointer, and the press is dropped if
        // the HUD has gone by then.
        UI_InGame_Pause::Show([hud = Ref(*this)](UI_InGame_Pause& dialog, const std::string& button) {
            if (hud) hud->OnPauseButtonClick(dialog, button);
        });
        return;
    }
    // At most one toast is open at a time, however often back is pressed.
    if (toast && IsNullOrClose(ui_Toast)) ui_Toast = UI_Toast::Show(this, "You cannot go back at this stage.");
    // Drops the refused request. If it stayed set, EveryFrame would call Back on every frame and
    // the dialog would open as soon as the lights are over.
    InGameManager::instance()->applicationPause = false;
}

void UI_InGame_Main::Pause() {
    // Tests the count before it is raised: 0 to 1 stops the game, 1 to 2 only counts.
    if (pauseCount++ > 0) return;
    setVisible(false);
    CTime::instance().timeScale = 0;
    InGameCameraEffect::instance()->setBlurEnable(true);
    AudioController::instance()->allVolume = 0;
}

void UI_InGame_Main::Resume() {
    // Tests the count after it is lowered: 2 to 1 leaves the game paused, 1 to 0 goes on.
    if (--pauseCount > 0) return;
    // A resume without a pause would leave -1, and the next Pause would then raise it only to 0,
    // so that one Resume no longer matched one Pause.
    pauseCount = 0;
    setVisible(true);
    CTime::instance().timeScale = InGameManager::instance()->timeScale;
    InGameCameraEffect::instance()->setBlurEnable(false);
    AudioController::instance()->allVolume = 1;
    // Must be cleared here, or EveryFrame would pause again on its next run.
    InGameManager::instance()->applicationPause = false;
}

void UI_InGame_Main::OnPauseButtonClick(UI_InGame_Pause& dialog, const std::string& button) {
    const Ref<UI_InGame_Main> hud = this;
    if (button == UI_InGame_Pause::RESUME_BUTTON) {
        Resume();
        dialog.Close();
    } else if (button == UI_InGame_Pause::RESTART_BUTTON) {
        // The callback may run after the HUD has gone, hence the captured Ref and its check. The
        // advert's result is ignored: the race restarts either way.
        UI_Lobby::PlaySkippableAdvertise([hud](AdvertResult) {
            if (hud) GamePlaying::instance().StartRace(true, [hud] { hud->Resume(); });
        });
    } else if (button == UI_InGame_Pause::LOBBY_BUTTON) {
        UI_Lobby::PlaySkippableAdvertise([hud](AdvertResult) {
            if (!hud) return;
            // Time scale, volume and blur live outside the HUD, so they are restored before the
            // scene is replaced.
            hud->Resume();
            Scenes::Load("Lobby");
        });
    }
}

void UI_InGame_Main::OnFinish(MotorbikeController& finisher, bool isBestLapTime, bool beforeBestLapTimeRecorded) {
    InGameManager& race = *InGameManager::instance();
    const ResultBoard& board = finisher.resultBoard;
    // A lap before the last: with lap 1 of 3 done, the label moves on to "2/3". The gain is added
    // only if there was an earlier best lap to compare with.
    if (board.lap < race.lapCount) {
        const std::string gain = beforeBestLapTimeRecorded ? " " + board.nowToBestLapDiffTime.sTime : "";
        UI_Default_totalLapTime->setText(board.totalLapTime.sTime);
        UI_Default_bestLapTimeLabel->setText(board.bestLapTime.sTime + gain);
        UI_Default_lap->setText(LapText(board.lap + 1));
        // Or-ed in, so a best lap still waiting to be shown is not lost to a slower one.
        bestLapTime |= isBestLapTime;
    } else if (board.lap == race.lapCount && !isClose) {
        Close();
        // Place and mileage are stored in the race before the result screen is shown.
        race.lapPosition = LapPositionProcess();
        race.mileage = finisher.mileage;
        UI_InGame_Result::Show(BGM);
    }
}

void UI_InGame_Main::UpdateBestLapTime(float deltaTime) {
    // Takes the flag and clears it in one step, so each best lap beeps once. A new one during the
    // display restarts the timer.
    if (std::exchange(bestLapTime, false)) {
        bestlapTimeShow = true;
        bestlapTimeShowUpdateTimeCount.Reset(false);
        UI_Default_lapTime->SetActive(false);
        UI_Default_bestLapTime->SetActive(true);
        UI_Default_bestLapTimeTweeners.Stop();
        UI_Default_bestLapTimeTweeners.PlayForward();
        PlaySound(BEST_LAP_BEEP_AUDIO_ID);
    }
    if (bestlapTimeShow && bestlapTimeShowUpdateTimeCount.Update(deltaTime)) {
        bestlapTimeShow = false;
        UI_Default_lapTime->SetActive(true);
        UI_Default_bestLapTime->SetActive(false);
    }
}

}  // namespace vantrel
