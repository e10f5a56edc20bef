/*
 * Takes the screen over from the finished race and carries it through to the exit. Process books
 * the race, fades to a show camera, waits until the rewards are settled and then calls
 * ShowRewardRecord for the pages. A world record is the slow case: its score goes to the
 * leaderboard service, and rewardComplete holds the pages back until an answer, a timeout or the
 * player's refusal to retry. Reports are numbered, so that a late answer can still be booked
 * without disturbing a newer report or race. Meanwhile CameraProcess keeps cutting between views,
 * and the button handlers lead to repairs, advertisements, a restart or the lobby.
 */
#include "screens/race/result/UI_InGame_Result.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/WaitConditions.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Curtain.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "race/ai/AIController.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/garage/UI_MotorbikeStatus.h"
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"
#include "screens/lobby/shop/UI_PurchaseTire.h"
#include "screens/race/selection/UI_SetWorldRecordPublicProfileMessage.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel {
namespace {

constexpr float CAMERA_CUT_PERIOD = 10;  // Seconds.

MotorbikeCamera& Rig() {
    return *InGameCameraEffect::instance()->motorbikeCamera;
}

/// Ahead of the motorbike or behind it, in metres.
Vector3 RandomViewpoint() {
    // The last value is 3 or -3 with nothing between, so the viewpoint keeps its distance whatever
    // the other two come to.
    return {Random::Range(-1.0f, 1.0f), Random::Range(0.5f, 2.0f), Random::Range(0, 2) == 0 ? 3 : -3};
}

}  // namespace

UI_InGame_Result* UI_InGame_Result::Show(AudioObject* bgm) {
    UI_InGame_Result* result = UI::Show<UI_InGame_Result>();
    // Kept for TakeOverFromHud, which fades the music out; null simply leaves nothing to fade.
    result->BGM = bgm;
    return result;
}

void UI_InGame_Result::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("UI_message", UI_message);
    fields.Add("UI_messageContents", UI_messageContents);
    fields.Add("UI_rewardRecord", UI_rewardRecord);
    fields.Add("UI_page", UI_page);
    fields.Add("UI_bottomRCA", UI_bottomRCA);
    fields.Add("UI_bottomRC", UI_bottomRC);
    fields.Add("UI_advertiseContents", UI_advertiseContents);
    fields.Add("UI_reward", UI_reward);
    fields.Add("UI_record", UI_record);
    fields.Add("UI_temp", UI_temp);
    // The template's buttons find their methods by these strings, so a renamed handler needs its
    // old string or a changed template.
    fields.Handler("UI_OnRestartClick", &UI_InGame_Result::UI_OnRestartClick);
    fields.Handler("UI_OnAdvertiseClick", &UI_InGame_Result::UI_OnAdvertiseClick);
    fields.Handler("UI_OnPageClick", &UI_InGame_Result::UI_OnPageClick);
    fields.Handler("UI_OnMotorbikeEngineOilRepairClick", &UI_InGame_Result::UI_OnMotorbikeEngineOilRepairClick);
    fields.Handler("UI_OnMotorbikeTireRepairClick", &UI_InGame_Result::UI_OnMotorbikeTireRepairClick);
    fields.Handler("UI_OnMotorbikeStatusClick", &UI_InGame_Result::UI_OnMotorbikeStatusClick);
}

Routine UI_InGame_Result::Process() {
    const GamePlaying& playing = GamePlaying::instance();
    // Whatever speed the race ended at, the result plays at normal time.
    CTime::instance().timeScale = 1;
    if (!playing.retentionName.empty()) AnalysisHelper::instance().LogRetention(playing.retentionName);
    // The reset precedes SetMileage and Book, so that the changes which the page counts up come
    // from this race.
    GameData::instance().ResetDifferent();
    InGameManager::instance()->SetMileage();
    // Book dereferences the race data, so a race without it goes straight to the lobby, after its
    // distance has been recorded.
    if (!playing.realRaceData) {
        Scenes::Load("Lobby");
        co_return;
    }
    UI_advertiseContents->setText(
        stringTool::Format(Localization::Get("{0} Oil"), {std::to_string(ADVERTISE_REWARD_OIL)}));
    // Comes before Book, which needs the motorbike and the lap times gathered here.
    TakeOverFromHud();
    Book();

    const Ref<UI_Curtain> curtain = UI_Curtain::Show_0();
    curtain->setStackIndex(0);
    co_await curtain->Fade_01_Process(CURTAIN_VISIBLE_TIME, 0, nullptr);
    // The camera is switched while the curtain is closed, so the jump is not seen.
    Rig().ChangeCamera(FIRST_CAMERA);
    AudioController::instance()->PlayFadeIn(AUDIO_ID, motorbike->model->audioListener, AUDIO_FADE_IN_TIME);
    co_await curtain->Fade_10_Process(CURTAIN_REMOVE_TIME, SHOW_REWARD_RECORD_DELAY, nullptr);
    // Started only when the opening fade is over, since it uses the same curtain and two fades
    // would fight over it.
    StartRoutine(CameraProcess(curtain));

    UI_message->SetActive(!rewardComplete);
    // Waits for as long as rewardComplete is false. Book makes it so only for a world record with
    // a signed-in player; other races pass straight on.
    co_await WaitFalse([this] { return rewardComplete; });
    UI_message->SetActive(false);
    // From here on OnBack may load the lobby; before this, it leaves a pending reward in place.
    closeEnable = true;
    ShowRewardRecord();
}

void UI_InGame_Result::TakeOverFromHud() {
    const InGameManager& race = *InGameManager::instance();
    LinkController& userLink = *race.userLink;
    motorbike = userLink.motorbike;
    // The results are taken before the motorbike is handed to the AI, which rides it on behind the
    // screen.
    _totalLapTime = motorbike->resultBoard.totalLapTime;
    _bestLapTime = motorbike->resultBoard.bestLapTime;
    _lapTimes = motorbike->resultBoard.lapTimes;

    // The accessors return references, so these lines replace the camera's own objects with this
    // screen's.
    MotorbikeCamera::UI_Default_action() = UI_temp;
    MotorbikeCamera::UI_Default_actionLeft() = UI_temp;
    MotorbikeCamera::UI_Default_actionRight() = UI_temp;
    if (BGM) BGM->StopFadeOut(AUDIO_FADE_OUT_TIME);

    // A link that already has an AI keeps it. Otherwise one is created here, numbered after the
    // existing AI links.
    if (userLink.AI) return;
    const GameObject& input = Instantiate(*GameEnvironment::instance().motorbike.AIController.Load());
    userLink.InitializeInput(race.AILinkCount(), *input.GetComponent<InputController>());
    // AI was null until now, so this line depends on InitializeInput having set it.
    userLink.AI->ready = true;
}

void UI_InGame_Result::Book() {
    const GamePlaying& playing = GamePlaying::instance();
    switch (playing.raceType) {
        case RaceType::Campaign:
            // The cast is not checked at run time: raceType must agree with the actual class of
            // realRaceData, here and for the world record.
            _campaign = RaceBooking::BookCampaign(static_cast<CampaignData&>(*playing.realRaceData),
                                                  InGameManager::instance()->lapPosition, playing.nextRaceDatas);
            break;
        case RaceType::Practice:
            practiceLapTimeData = &GameData::instance().GetLapTimeData(playing.raceType, playing.raceData.mapName);
            _practice = RaceBooking::BookPractice(*practiceLapTimeData, _totalLapTime, _bestLapTime);
            break;
        case RaceType::WorldRecord:
            worldRecordLeaderboard = static_cast<WorldRecordData&>(*playing.realRaceData).leaderboard;
            // Without a sign-in there is nothing to report, and the page shows the plain time.
            if (!GameServiceHelper::isAuthenticated()) break;
            // Set before the report is sent, because an answer that arrives during the call would
            // set it to true and must not be overwritten.
            rewardComplete = false;
            UI_messageContents->setKey(GameServiceHelper::text_leaderboard3);
            _raisedFrom.reset();
            // If two reports went out for earlier races, this race starts at 3. Answers to 1 and 2
            // can still be booked, but they cannot fill _raisedFrom for this race.
            _firstReportOfRace = _reportCount + 1;
            Process_WorldRecordLeaderboardReportScore();
            break;
    }
}

// The answer may come after a restart, or after the screen has given up on it. The oil is paid even then, but nothing
// is shown.
void UI_InGame_Result::Process_WorldRecordLeaderboardReportScore() {
    // A new number makes this the only awaited report, so a retry retires the one before it.
    const int report = _awaitedReport = ++_reportCount;
    // The callback can outlive both the screen and the leaderboard. It therefore tests the one and
    // locks the other before use, and keeps no leaderboard alive by itself.
    const auto onResult = [screen = Ref(*this), board = std::weak_ptr(worldRecordLeaderboard), report](bool success) {
        if (const auto leaderboard = board.lock(); leaderboard && success) {
            // Copied before the booking, so that the page can show the entry which the new time
            // replaced.
            const LeaderboardData before = leaderboard->keepUserData;
            const bool gained = RaceBooking::BookWorldRecord(*leaderboard);
            // The first gain of the race wins. If a retry and a late first answer both succeed,
            // the second to arrive leaves the earlier entry alone.
            if (gained && screen && report >= screen->_firstReportOfRace && !screen->_raisedFrom) {
                screen->_raisedFrom = before;
            }
        }
        if (screen && screen->TakeReportAnswer(report)) screen->OnReportScore(success);
    };
    worldRecordLeaderboard->ReportScore(GameSetting::instance().country, motorbike->data->class_, _totalLapTime.time(),
                                        onResult);
    // If the answer came within the call, the number has already been cleared and no timer is
    // needed.
    if (_awaitedReport == report) StartRoutine(GiveUpReport(report));
}

// Treats silence as a failure. If the report was answered or replaced by a retry in the meantime,
// its number no longer matches and the timer does nothing.
Routine UI_InGame_Result::GiveUpReport(int report) {
    co_await Seconds(REPORT_TIME_OUT);
    if (TakeReportAnswer(report)) OnReportScore(false);
}

// Lets one caller claim a report, be it the answer or the timer; zero means that none is awaited.
// If report 1 times out and the player retries as 2, a late answer to 1 gets false here and 2
// stays awaited.
bool UI_InGame_Result::TakeReportAnswer(int report) {
    if (_awaitedReport != report) return false;
    _awaitedReport = 0;
    return true;
}

void UI_InGame_Result::OnReportScore(bool success) {
    if (success) {
        using Notice = UI_SetWorldRecordPublicProfileMessage;
        worldRecordLeaderboardReportScore = true;
        rewardComplete = true;
        // The score was accepted but the player has no rank, so the notice about the public
        // profile is shown if it is due.
        if (worldRecordLeaderboard->userData.rank <= 0 && Notice::IsDue(Notice::FROM_RESULT)) {
            Notice::Show(Notice::FROM_RESULT);
        }
        return;
    }

    // rewardComplete stays false while the question is open, which keeps Process waiting. Yes
    // sends a new report; no gives up and lets the page appear without a new record.
    const auto onAnswer = [screen = Ref(*this)](bool yes) {
        if (!screen) return;
        if (yes) return screen->Process_WorldRecordLeaderboardReportScore();
        Dialogs::Tell(GameServiceHelper::text_leaderboard5);
        screen->rewardComplete = true;
    };
    Dialogs::Ask(GameServiceHelper::text_leaderboard4, onAnswer);
}

Routine UI_InGame_Result::CameraProcess(Ref<UI_Curtain> curtain) {
    int current = FIRST_CAMERA;
    while (true) {
        co_await Seconds(CAMERA_CUT_PERIOD);
        // The upper bound is one past the roving camera, so that it can be drawn too.
        const int next = Random::Range(FIRST_CAMERA, ROVING_CAMERA + 1);
        // exchange stores the new camera and returns the old one. Drawing the same fixed camera
        // again would fade to an identical picture, so the view stays for another period. The
        // roving camera may repeat, because it gets a new viewpoint each time.
        if (std::exchange(current, next) == next && next != ROVING_CAMERA) continue;

        co_await curtain->Fade_01_Process(CURTAIN_VISIBLE_TIME, 0, nullptr);
        // Moved behind the closed curtain and before the switch, so the camera starts from its new
        // place.
        if (next == ROVING_CAMERA) Rig().thirdPersonFixCamera2.translatePositionOffset1 = RandomViewpoint();
        Rig().ChangeCamera(next);
        co_await curtain->Fade_10_Process(CURTAIN_REMOVE_TIME, 0, nullptr);
    }
}

void UI_InGame_Result::OnBack() {
    // The outcome of the advertisement does not matter, but the screen may be gone when it ends,
    // hence the test.
    UI_Lobby::PlaySkippableAdvertise([screen = Ref(*this)](AdvertResult) {
        if (!screen) return;
        screen->UI_BasicMonitor::OnBack();
        if (screen->closeEnable) Scenes::Load("Lobby");
    });
}

void UI_InGame_Result::UI_OnRestartClick() {
    UI_Lobby::PlaySkippableAdvertise([screen = Ref(*this)](AdvertResult) {
        // This does not wait for an open report; its answer is sorted out later by its number.
        if (screen) GamePlaying::instance().StartRace(true, nullptr);
    });
}

void UI_InGame_Result::UI_OnAdvertiseClick() {
    UI_Lobby::PlayAdvertise([screen = Ref(*this)](AdvertResult result) {
        // Only an advertisement watched to its end pays, and only while the screen still exists.
        if (!screen || result != AdvertResult::Complete) return;
        GameData::instance().oil.Add(ADVERTISE_REWARD_OIL);
        // The offer gives way to the plain buttons once it has been paid.
        screen->UI_bottomRCA->SetActive(false);
        screen->UI_bottomRC->SetActive(true);
        UI_Lobby::playSkippableAdvertiseReset = true;
        UI_ProductPopup::Show("(Oil) 10", ADVERTISE_REWARD_OIL);
    });
}

void UI_InGame_Result::UI_OnPageClick() {
    // The record page's own visibility is the only state, so each click flips it. Hiding the
    // reward page also halts its counting, which goes on when the player returns.
    const bool showsRecord = !UI_record.root->activeSelf();
    UI_reward.root->SetActive(!showsRecord);
    UI_record.root->SetActive(showsRecord);
    UI_page->setText(showsRecord ? "2/2" : "1/2");
}

void UI_InGame_Result::UI_OnMotorbikeEngineOilRepairClick() {
    // Nothing is refreshed here: RepairWatchProcess picks up the repair while the result stays
    // open.
    UI::Show<UI_PurchaseEngineOil>();
}

void UI_InGame_Result::UI_OnMotorbikeTireRepairClick() {
    UI::Show<UI_PurchaseTire>();
}

void UI_InGame_Result::UI_OnMotorbikeStatusClick() {
    UI_MotorbikeStatus::Show(*GameData::instance().selectPurchaseMotorbike());
}

}  // namespace vantrel
