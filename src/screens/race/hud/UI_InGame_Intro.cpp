/*
 * Moves the race camera along a randomly chosen path around the grid, then swaps itself for the
 * HUD. Process is the one routine that strings together the fades, the wait and the hand-over.
 * StartFlyBy and EndFlyBy bracket it: the second removes the track copy and the map's name that
 * the first brought into view. The click handlers only store a value, and Process polls the skip
 * flag.
 */
#include "screens/race/hud/UI_InGame_Intro.h"

#include "data/GameSetting.h"
#include "engine/animation/CameraPathAnimator.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/widgets/Toggle.h"
#include "foundation/tools/CTime.h"
#include "foundation/ui/UI_Curtain.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "screens/race/RaceEntry.h"
#include "screens/race/hud/UI_InGame_Main.h"

namespace vantrel {
namespace {

void PlaceAt(Transform& transform, const Transform& pose) {
    transform.setPosition(pose.localPosition());
    transform.setRotation(pose.localRotation());
}

}  // namespace

void UI_InGame_Intro::Describe(Fields& fields) {
    UI::Describe(fields);
    fields.Add("resource_flyByTracks", resource_flyByTracks);
    fields.Add("direct1MapName", direct1MapName);
    fields.Add("direct2MapName", direct2MapName);
    fields.Add("UI_automaticDriving", UI_automaticDriving);
    fields.Handler("UI_OnShadowClick", &UI_InGame_Intro::UI_OnShadowClick);
    fields.Handler("UI_OnAutomaticDrivingClick", &UI_InGame_Intro::UI_OnAutomaticDrivingClick);
}

void UI_InGame_Intro::Started() {
    if (RaceEntry::OffersAutomaticDriving()) {
        UI_automaticDriving->setValue(GameSetting::instance().automaticDriving);
    } else {
        Destroy(&UI_automaticDriving->gameObject());
    }
    StartRoutine(Process());
}

void UI_InGame_Intro::UI_OnAutomaticDrivingClick() {
    // The HUD reads this setting when it sets up its input, so a choice made here carries over.
    GameSetting::instance().automaticDriving = UI_automaticDriving->value();
}

Routine UI_InGame_Intro::Process() {
    StartFlyBy();
    const Ref<UI_Curtain> curtain = UI_Curtain::Show_1();
    curtain->setStackIndex(0);
    co_await curtain->Fade_10_Process(CURTAIN_TIME1, 0, nullptr);

    co_await Seconds(DEFAULT_VIEW_TIME);
    // A click during the fixed wait is remembered in skip and ends this loop on its first pass,
    // while Escape is polled only here. Untouched, the view lasts 1 + 4 = 5 seconds between the
    // fades.
    for (float time = 0; time < SKIP_VIEW_TIME; time += CTime::deltaTime()) {
        if (skip || Input::GetButtonDown("Escape")) break;
        co_await NextFrame();
    }

    // The curtain has to be closed before the swap, or the player would see the camera leave its
    // path and the HUD appear.
    co_await curtain->Fade_01_Process(CURTAIN_TIME2, 0, nullptr);
    EndFlyBy();
    UI::Show<UI_InGame_Main>();
    co_await curtain->Fade_10_Process(CURTAIN_TIME2, 0, nullptr);
    curtain->Close();
    Close();
}

void UI_InGame_Intro::StartFlyBy() {
    const InGameManager& race = *InGameManager::instance();
    const Transform& startPose = *race.userLink->motorbike->model->root;
    const int index = Random::Range(0, static_cast<int>(resource_flyByTracks.size()));

    if (Transform* mapName = race.mapNameModel) {
        // The offsets go with the tracks by index: 0 takes the first, 1 the second.
        const TransformPRS& offset = index == 0 ? direct1MapName : direct2MapName;
        mapName->gameObject().SetActive(true);
        // Starting from the motorbike's pose lets the same offsets serve whatever grid place the
        // player has.
        PlaceAt(*mapName, startPose);
        mapName->setLocalScale(offset.scale);
        mapName->Rotate(offset.rotation);
        mapName->Translate(offset.position);
    }

    // A copy is played, so EndFlyBy can destroy it and leave the resource alone.
    _track = Instantiate(resource_flyByTracks[index]->gameObject()).GetComponent<CameraPathAnimator>();
    // The camera and the start pose are set before Play, so the path begins at the motorbike.
    _track->target = InGameCameraEffect::instance()->camera->transform();
    PlaceAt(_track->transform(), startPose);
    _track->Play();
}

void UI_InGame_Intro::EndFlyBy() {
    if (const Transform* mapName = InGameManager::instance()->mapNameModel) Destroy(&mapName->gameObject());
    _track->Stop();
    Destroy(&_track->gameObject());
}

}  // namespace vantrel
