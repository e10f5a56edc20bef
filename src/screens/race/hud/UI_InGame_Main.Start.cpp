// Before the racers leave: who rides, the guide to the controls, and the start lights.
#include "screens/race/hud/UI_InGame_Main.h"

#include "data/GameEnvironment.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/TouchController.h"
#include "foundation/tools/TransformTool.h"
#include "race/ai/AIController.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "screens/race/RaceEntry.h"

namespace vantrel {
namespace {

using Controller = GameSetting::Controller;

/// Parts of a guide that have this name are read, and so face the player however the guide is turned.
constexpr std::string_view CAPTION_NAME = "Caption";

// Half a turn around y shows a flat part mirrored. A second one, on a part inside it, makes that
// part read normally again.
void TurnOver(Transform& transform) {
    transform.Rotate({0, 180, 0});
}

// Moves a part to the other side of its parent's centre without mirroring its picture.
void MirrorX(Transform& transform) {
    TransformTool::LocalPositionX(transform, -transform.localPosition().x);
}

}  // namespace

void UI_InGame_Main::DescribeControls(Fields& fields) {
    fields.Add("UI_Controller", UI_Controller);
    fields.Add("UI_Controller_buttonSetup", UI_Controller_buttonSetup);
    fields.Add("UI_Controller_button", UI_Controller_button);
    fields.Add("UI_Controller_buttonArrowLeft", UI_Controller_buttonArrowLeft);
    fields.Add("UI_Controller_buttonArrowRight", UI_Controller_buttonArrowRight);
    fields.Add("UI_Controller_buttonHandleGrip", UI_Controller_buttonHandleGrip);
    fields.Add("UI_Controller_buttonBrake", UI_Controller_buttonBrake);
    fields.Add("UI_Controller_touch1", UI_Controller_touch1);
    fields.Add("UI_Controller_touch1HandleGrip", UI_Controller_touch1HandleGrip);
    fields.Add("UI_Controller_touch2", UI_Controller_touch2);
    fields.Add("UI_Controller_accelerometer1", UI_Controller_accelerometer1);
    fields.Add("UI_Controller_accelerometer1HandleGrip", UI_Controller_accelerometer1HandleGrip);
    fields.Add("UI_Controller_accelerometer1Brake", UI_Controller_accelerometer1Brake);
    fields.Add("UI_Controller_accelerometer2", UI_Controller_accelerometer2);
    fields.Add("dashboardPositionOverPad", dashboardPositionOverPad);
    fields.Add("UI_Default_redSignal", UI_Default_redSignal);
    fields.Add("UI_Default_yellowSignal", UI_Default_yellowSignal);
    fields.Add("UI_Default_greenSignal", UI_Default_greenSignal);
    fields.Add("UI_Default_quitButton", UI_Default_quitButton);
    fields.Add("UI_Default_automaticDriving", UI_Default_automaticDriving);
    fields.Handler("UI_OnAutomaticDrivingClick", &UI_InGame_Main::UI_OnAutomaticDrivingClick);
}

// Where automatic driving isn't offered, the input that the link already has stays and is only
// watched. Otherwise that input is kept beside a new AI controller, and SetAutomaticDriving links
// one of the two.
void UI_InGame_Main::SetUpInput() {
    if (!RaceEntry::OffersAutomaticDriving()) {
        // The missing toggle later tells HideAutomaticDriving that there is no second controller
        // to remove.
        DestroyImmediate(&UI_Default_automaticDriving->gameObject());
        return WatchInput();
    }
    UI_Default_automaticDriving->setValue(GameSetting::instance().automaticDriving);
    // This must be saved before SetAutomaticDriving, which clears the link's pointer.
    userInput = userLink->input;
    userAI = Instantiate(*GameEnvironment::instance().motorbike.AIController.Load()).GetComponent<InputController>();
    SetAutomaticDriving();
}

// The listener reports later changes only, so the rider's present values are passed on by hand.
// Without that, the display would keep the old controller's state after a switch until the next
// input.
void UI_InGame_Main::WatchInput() {
    userLink->input->onInput.Add(*this, std::bind_front(&UI_InGame_Main::OnInput, this));
    OnInput(InputController::InputCode::Handle, rider->handleTarget());
    OnInput(InputController::InputCode::AcceleratorBrake, rider->acceleratorBrake());
}

void UI_InGame_Main::UI_OnAutomaticDrivingClick() {
    GameSetting::instance().automaticDriving = UI_Default_automaticDriving->value();
    SetAutomaticDriving();
}

void UI_InGame_Main::SetAutomaticDriving() {
    // The old controller lives on as the spare, so its listeners must go. Otherwise the HUD would
    // still hear it, and would be registered twice after switching back.
    std::exchange(userLink->input, nullptr)->onInput.Clear();
    InputController& input = GameSetting::instance().automaticDriving ? *userAI : *userInput;
    userLink->InitializeInput(InGameManager::instance()->AILinkCount(), input);
    WatchInput();
}

// From here on the choice is final: the toggle goes, and so does whichever controller isn't linked
// at this moment.
void UI_InGame_Main::HideAutomaticDriving() {
    if (!UI_Default_automaticDriving) return;
    Destroy(&UI_Default_automaticDriving->gameObject());
    const InputController& unused = userLink->input == userAI ? *userInput : *userAI;
    Destroy(&unused.gameObject());
}

Routine UI_InGame_Main::StartProcess() {
    GameSetting& setting = GameSetting::instance();
    if (setting.controller == Controller::Button) {
        ShowPad();
    } else {
        // The setting is cleared before the guide runs, so the guide is shown once and later races
        // skip it. UI_Controller is destroyed only when the guide has finished, because the guide
        // is shown through it.
        if (std::exchange(setting.controllerGuide, false)) co_await ControllerGuideProcess();
        Destroy(UI_Controller.get());
    }
    UI_Default->SetActive(true);
    co_await SignalProcess();
}

// Unlike the guides, the pad stays up during the race, so only the parts that belong to the other
// schemes are removed.
void UI_InGame_Main::ShowPad() {
    Destroy(UI_Controller_buttonSetup.get());
    for (const Sprite* guide :
         {UI_Controller_touch1, UI_Controller_touch2, UI_Controller_accelerometer1, UI_Controller_accelerometer2}) {
        Destroy(&guide->gameObject());
    }
    UI_Controller->SetActive(true);
    UI_Controller_button->gameObject().SetActive(true);
    UI_Default_dashboard->setLocalPosition(dashboardPositionOverPad);

    if (!GameSetting::instance().controllerReverse) return;
    TurnOver(*UI_Controller_button);
    TurnOver(UI_Controller_buttonHandleGrip->transform());
    // On the turned pad the arrow authored on the left stands on the right. Swapping the
    // references keeps OnInput lighting the arrow on the side steered to.
    std::swap(UI_Controller_buttonArrowLeft, UI_Controller_buttonArrowRight);
}

Routine UI_InGame_Main::ControllerGuideProcess() {
    Ref<Sprite> guide;
    switch (GameSetting::instance().controller) {
        case Controller::Touch1: guide = UI_Controller_touch1; break;
        case Controller::Touch2: guide = UI_Controller_touch2; break;
        case Controller::Accelerometer1: guide = UI_Controller_accelerometer1; break;
        case Controller::Accelerometer2: guide = UI_Controller_accelerometer2; break;
        // A scheme without a guide ends the routine at once, before anything is activated.
        default: co_return;
    }
    UI_Controller->SetActive(true);
    guide->gameObject().SetActive(true);
    if (GameSetting::instance().controllerReverse) ReverseGuide(*guide);

    co_await Seconds(CONTROLLER_GUIDE_DEFAULT_VIEW_TIME);
    // Touches count only after the fixed wait, so a tap left over from the previous screen is less
    // likely to dismiss the guide unread.
    for (float time = 0; time < CONTROLLER_GUIDE_SKIP_VIEW_TIME; time += CTime::deltaTime()) {
        if (TouchController::checkTouch() || Input::GetButtonDown("Escape")) break;
        co_await NextFrame();
    }
    // A skipped guide and one that ran its time both fade out here. The max stops alpha at exactly
    // 0, which ends the loop; from 1 that takes the whole fade time.
    while (guide->alpha() > 0) {
        guide->setAlpha(std::max(guide->alpha() - CTime::deltaTime() / CONTROLLER_GUIDE_SKIP_FADE_OUT_TIME, 0.0f));
        co_await NextFrame();
    }
}

// The guides differ in what reversing means. The first accelerometer guide has two parts change
// sides, the second stays as it is, and the touch guides are turned over whole.
void UI_InGame_Main::ReverseGuide(Sprite& guide) const {
    if (&guide == UI_Controller_accelerometer1) {
        MirrorX(*UI_Controller_accelerometer1HandleGrip);
        MirrorX(*UI_Controller_accelerometer1Brake);
    } else if (&guide != UI_Controller_accelerometer2) {
        TurnOver(guide.transform());
        if (&guide == UI_Controller_touch1) TurnOver(*UI_Controller_touch1HandleGrip);
        // Captions take this screen's own rotation, however many turns lie above them. This has to
        // follow the turns, since turning a parent later would carry them along.
        guide.gameObject().VisitTree([this](const GameObject& part) {
            if (part.name == CAPTION_NAME) part.transform().setRotation(transform().rotation());
        });
    }
}

// The delays add up from one wait to the next, so changing one shifts all that follows. The riders
// are enabled at the start, the motorbikes only once the yellow light is out.
Routine UI_InGame_Main::SignalProcess() {
    const InGameManager& race = *InGameManager::instance();
    for (const LinkController* link : race.allLinks) link->rider->accelerationBrakeHandleEnable = true;

    co_await Seconds(START_READY_DELAY);
    for (GameObject* light : {UI_Default_redSignal, UI_Default_yellowSignal, UI_Default_greenSignal}) {
        light->SetActive(true);
    }
    PlaySound(START_BEEP1_AUDIO_ID);

    co_await Seconds(START_SIGNAL1_DELAY);
    Destroy(UI_Default_redSignal.get());
    PlaySound(START_BEEP1_AUDIO_ID);

    co_await Seconds(START_AI_READY_DELAY);
    // The AI riders are made ready shortly before the yellow light goes out. The player's
    // controller is settled right after, so nobody can switch once they are.
    for (const LinkController* link : race.allLinks) {
        if (link->AI) link->AI->ready = true;
    }
    HideAutomaticDriving();

    // The part already waited is taken off, so the yellow light goes out START_SIGNAL2_DELAY after
    // the red one: with 1 and 0.3 seconds, 0.3 + 0.7. The ready delay must therefore not be the
    // longer one.
    co_await Seconds(START_SIGNAL2_DELAY - START_AI_READY_DELAY);
    Destroy(UI_Default_yellowSignal.get());
    PlaySound(START_BEEP2_AUDIO_ID);

    co_await Seconds(START_SIGNAL_RESPONSE_DELAY);
    // One pass releases every motorbike and starts its clock, so all lap times count from the same
    // moment.
    for (const LinkController* link : race.allLinks) {
        link->motorbike->accelerationBrakeHandleEnable = true;
        link->motorbike->setNeutralRPMEnable(false);
        link->motorbike->resultBoard.Start();
    }

    co_await Seconds(START_AUDIO_DELAY);
    // A race without music leaves BGM as it was.
    if (!race.audioID.empty()) BGM = AudioController::instance()->Play(race.audioID, motorbike->model->audioListener);

    co_await Seconds(START_SIGNAL3_DELAY);
    Destroy(UI_Default_greenSignal.get());
    // Set only when the last light is gone, together with the button for quitting.
    signalOff = true;
    UI_Default_quitButton->SetActive(true);
}

// No routine does this, because a pause hides the HUD and would end it halfway.
void UI_InGame_Main::RaiseEngineVolume(float deltaTime) const {
    // The reference writes straight to the motorbike. From 0 the volume reaches 1 after the fade
    // time, and the min holds it there, so further calls change nothing.
    float& volume = motorbike->engineAudioMasterVolume;
    volume = std::min(volume + deltaTime / MOTORBIKE_ENGINE_AUDIO_VOLUME_FADE_TIME, 1.0f);
}

}  // namespace vantrel
