/*
 * Drives the start-up as one long routine. `Initialize` starts the services, loads the settings
 * and awaits `Play` for each step that is not passed over; `Play` in turn awaits the fades, the
 * view, the sign-in and the touch. The player is loaded only after the last step, since the
 * sign-in happens within one. The routine and the click and back handlers talk through `_touch`
 * and `_back`.
 */
#include "screens/lobby/startup/UI_Initialize.h"

#include "data/BugFix.h"
#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "foundation/audio/AudioController.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/WaitConditions.h"
#include "foundation/ui/UI_Curtain.h"
#include "screens/lobby/UI_Lobby.h"
#include "services/ads/AdvertHelper.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {
namespace {

constexpr const char* COMPANY_NOTICE = "© The Vantrel project";

void StartServices() {
    GameServiceHelper::Initialize();
    LeaderboardHelper::instance()->Initialize();
    AnalysisHelper::Alive();
    AdvertHelper::instance()->Alive();
}

void LoadPlayer() {
    // The two data conversions run before `Load`, so that it reads what they leave.
    BugFix::_160502_ModifyDataByGuestUserNameToDataByGuestID();
    BugFix::_160502_ModifyDataByUserNameToDataByID();
    GameData::instance().Load();
    GameSetting::instance().Apply();
    GamePlaying::instance().Initialize();
}

bool IsPassedOver(const UI_Initialize::Show& show) {
    // Steps for iOS are dropped in every case; the others only when both `skip` and their own
    // `skippable` are set.
    return (UI_Initialize::skip && show.skippable) || show.platform == Platform::iOS;
}

Routine FadePrompt(Ref<Sprite> prompt, float alpha, float time) {
    // Ends only on an exact match, so the last step has to land on `alpha` itself. A time of 0
    // gets there in one frame, without a division by zero.
    while (prompt->alpha() != alpha) {
        co_await NextFrame();
        prompt->setAlpha(time > 0 ? SingleTool::LerpValue(prompt->alpha(), alpha, CTime::deltaTime() / time) : alpha);
    }
}

}  // namespace

void UI_Initialize::Show::Describe(Fields& fields) {
    fields.Add("target", target);
    fields.Add("fadeInColor", fadeInColor);
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("audioID", audioID);
    fields.Add("isVideo", isVideo);
    fields.Add("viewTime", viewTime);
    fields.Add("login", login);
    fields.Optional("touchScreen", touchScreen);
    fields.Add("touchScreenFadeInOutTime", touchScreenFadeInOutTime);
    fields.Add("fadeOutColor", fadeOutColor);
    fields.Add("fadeOutTime", fadeOutTime);
    fields.Add("platform", platform);
    fields.Add("skippable", skippable);
}

void UI_Initialize::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("changeResolutionPostDelay", changeResolutionPostDelay);
    fields.Add("shows", shows);
    fields.Add("nextLoadLevelName", nextLoadLevelName);
    fields.Add("UI_companyPolicy", UI_companyPolicy);
    fields.Add("UI_version", UI_version);
    fields.Handler("UI_OnTouchClick", &UI_Initialize::UI_OnTouchClick);
}

void UI_Initialize::Created() {
    UI_BasicMonitor::Created();
    QualitySettings::SetQualityLevel(QualitySettings::HIGHEST_LEVEL);
}

Routine UI_Initialize::Initialize() {
    StartServices();
    GameSetting::instance().Load();
    const Ref<UI_Curtain> curtain = UI_Curtain::Show_1(this);
    UI_companyPolicy->setText(COMPANY_NOTICE);
    UI_version->setText(GameData::instance().version_versionCode());

    Ref<GameObject> previous;
    for (Show& show : shows) {
        if (IsPassedOver(show)) continue;
        // `previous` is null until a step has been played, so this meets the first one actually
        // shown, even if earlier entries were passed over.
        if (!previous) show.fadeInColor = ColorTool::black;
        co_await Play(show, previous, curtain);
        previous = show.target;
    }

    LoadPlayer();
    co_await Seconds(changeResolutionPostDelay);
    if (!nextLoadLevelName.empty()) Scenes::LoadAsync(nextLoadLevelName);
}

Routine UI_Initialize::Play(Show show, Ref<GameObject> previous, Ref<UI_Curtain> curtain) {
    show.target->SetActive(true);
    co_await EndOfFrame();
    // The old target goes only after the new one has had a frame, which avoids a gap between them.
    // Steps may share a target, which then must stay active.
    if (previous && previous != show.target) previous->SetActive(false);

    curtain->setColor(show.fadeInColor);
    if (show.fadeInTime > 0) co_await curtain->Fade_10_Process(show.fadeInTime, 0, nullptr);
    co_await View(show);
    if (show.login) {
        // `exchange` clears the flag before the first wait. The flag is static, so a return to
        // this screen for another player signs in again but does not repeat the permission step.
        if (std::exchange(_setupPermission, false)) co_await SetUpPermissions();
        co_await SignIn();
    }
    if (show.touchScreen) co_await AwaitTouch(show.touchScreen, show.touchScreenFadeInOutTime);

    curtain->setColor(show.fadeOutColor);
    if (show.fadeOutTime > 0) co_await curtain->Fade_01_Process(show.fadeOutTime, 0, nullptr);
}

Routine UI_Initialize::View(Show show) {
    if (!show.isVideo) {
        if (!show.audioID.empty()) AudioController::instance()->Play(show.audioID, nullptr);
        co_await Seconds(show.viewTime);
        co_return;
    }
    const Ref<VideoPlayer> player = show.target->GetComponent<VideoPlayer>();
    // Without a player the video step ends here; `viewTime` is not used for videos.
    if (!player) co_return;
    player->Play();
    if (auto* picture = show.target->GetComponent<Picture>()) picture->setTexture(player->texture());
    // The reference is tested at each poll, in case the player is destroyed while the routine
    // waits.
    co_await WaitTrue([player] { return player && player->isPlaying(); });
}

Routine UI_Initialize::AwaitTouch(Ref<Sprite> prompt, float fadeTime) {
    prompt->setColor({1, 1, 1, 0});
    prompt->gameObject().SetActive(true);
    co_await FadePrompt(prompt, 1, fadeTime);

    _back = true;
    // Cleared after the fade-in, so a touch made while the prompt was still appearing does not
    // count.
    _touch = false;
    co_await WaitFalse([this] { return _touch; });
    AnalysisHelper::instance().LogFirstTimeExperience("touch_screen");
    _back = false;

    co_await FadePrompt(prompt, 0, fadeTime);
    prompt->gameObject().SetActive(false);
}

void UI_Initialize::OnBack() {
    if (_back) UI_Lobby::AskToQuit();
}

// Some phones show a video only while the overlay draws something.
void UI_Initialize::DrawOverlay() {
    constexpr Rect CORNER{0, 0, 10, 20};
    // Almost transparent black: the dot is drawn, yet can hardly be seen.
    Overlay::style().contentColor = _bugMobileMovieTexture;
    Overlay::Label(CORNER, ".");
}

}  // namespace vantrel
