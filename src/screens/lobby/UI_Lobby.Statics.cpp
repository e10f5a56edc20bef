// What the lobby does for the other screens.
#include "screens/lobby/UI_Lobby.h"
#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GameRealtimeManager.h"
#include "engine/scene/Scenes.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/tools/TransformHelper.h"
#include "foundation/tools/TransformTool.h"
#include "foundation/ui/UI_Curtain.h"
#include "foundation/ui/UI_Popup.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "screens/lobby/shop/UI_Advertise.h"

namespace vantrel {
namespace {

/// The tip whose text names the game service.
constexpr int GAME_SERVICE_EXPLAIN_INDEX = 8;

/// The two advert types take turns, and only the first has a placement.
void ShowNextAdvert(const char* placement, bool skippable, UI_Lobby::OnAdvertResult onResult) {
    // Rewarded and skippable adverts share this one turn: a rewarded advert at 0 leaves 1, so a
    // skippable one after it gets the second type. The turn moves on before the advert is shown,
    // whatever its result.
    const bool isFirst = UI_Lobby::playAdvertiseOrder == 0;
    UI_Lobby::playAdvertiseOrder = isFirst ? 1 : 0;
    UI_Advertise::Show(isFirst ? UI_Advertise::Type::AdNetworkB : UI_Advertise::Type::AdNetworkC,
                       isFirst ? placement : "", skippable, std::move(onResult));
}

}  // namespace

// Returns at once; the scene is loaded by the last call of the fade. The name and the music are
// captured by value because the fade outlives this call.
void UI_Lobby::LoadLevel(const std::string& name, AudioObject* bgm) {
    const auto onFade = [name, music = Ref<AudioObject>(bgm)](UI_Curtain& curtain, float, bool completed) {
        // The volume mirrors the curtain: at a curtain value of 0.25 the music plays at 0.75. A
        // null `bgm` leaves any playing music alone.
        if (music) music->setVolume(1 - curtain.value());
        if (!completed) return;
        if (music) Destroy(&music->gameObject());
        Scenes::Load(name);
    };
    UI_Curtain::Show_0()->Fade_01(LOAD_LEVEL_CURTAIN_TIME, 0, onFade);
}

void UI_Lobby::SetMotorbikeStand(MotorbikeController& motorbike, Transform& motorbikeStand, float motorbikeStandCenterZ,
                                 float motorbikeStandHeight, float swingArmHeightOffset, float swingArmAngleOffset) {
    // The stand copies the root's pose before the motorbike is tilted below, so it doesn't take
    // over the tilt.
    const MotorbikeModel& model = *motorbike.modelOriginal;
    motorbikeStand.setLocalPosition(model.root->position());
    motorbikeStand.setLocalRotation(model.root->rotation());
    TransformTool::TranslateZ(motorbikeStand, motorbikeStandCenterZ);

    // A rider position below zero adds its depth to the stand's height: y = -0.02 gives 0.02 +
    // 0.03 = 0.05, while y = 0.1 gives just 0.03. Lift over wheelbase is taken as the angle in
    // radians, which is close enough for small lifts: 0.05 / 1.5 is about 1.9 degrees. The
    // wheelbase must not be zero. The pivot is the bottom of the front wheel, which therefore
    // stays in place.
    const float lift = std::max(-model.riderPosition->position().y, 0.0f) + motorbikeStandHeight;
    motorbike.transform().RotateAround(model.position.frontWheelBottom->position(), model.root->right(),
                                       glm::degrees(lift / motorbike.wheelBase));
    model.swingArm->PositionFixed(0, swingArmHeightOffset, 0);
    model.swingArm->RotateFixed(swingArmAngleOffset, 0, 0);

    // Done after the tilt, so the shadow ends flat and at the environment's shadow height however
    // far the motorbike was turned.
    Transform& shadow = *model.shadow;
    shadow.setEulerAngles(TransformTool::With(shadow.eulerAngles(), 0, 0));
    shadow.setPosition(TransformTool::With(shadow.position(), 1, GameEnvironment::instance().shadowHeight));
}

void UI_Lobby::PlayAdvertise(OnAdvertResult onResult) {
    ShowNextAdvert("rewardedVideo2", false, std::move(onResult));
}

void UI_Lobby::PlaySkippableAdvertise(OnAdvertResult onResult) {
    // Callers get `Complete` here as well, so they can't tell a left-out advert from a watched
    // one. The reset flag and the count stay as they are.
    if (GameData::instance().removeAdvertise) return onResult(AdvertResult::Complete);
    // The flag is used up by this call, which itself doesn't count: the next advert comes on the
    // fourth call after it.
    if (std::exchange(playSkippableAdvertiseReset, false)) {
        playSkippableAdvertiseCount = 0;
        return onResult(AdvertResult::Complete);
    }
    // Calls one to three raise the count to 1, 2 and 3 and answer at once; the fourth reaches 4,
    // starts the count again and shows the advert.
    if (++playSkippableAdvertiseCount < PLAY_SKIPPABLE_ADVERTISE_COUNT) return onResult(AdvertResult::Complete);
    playSkippableAdvertiseCount = 0;
    ShowNextAdvert("video", true, std::move(onResult));
}

// Index 3 gives "Explain3" and index 8 gives "Explain8 Google". The index isn't checked against
// EXPLAIN_COUNT.
std::string UI_Lobby::GetExplainMessage(int index) {
    return "Explain" + std::to_string(index) + (index == GAME_SERVICE_EXPLAIN_INDEX ? " Google" : "");
}

void UI_Lobby::AskToQuit() {
    const auto onAnswer = [](UI_Popup& popup, const std::string& button) {
        if (button == "2") GameRealtimeManager::instance()->ApplicationQuit();
        popup.Close();
    };
    UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, "Are you sure you want to quit the game?", onAnswer, true);
}

}  // namespace vantrel
