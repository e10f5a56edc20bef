/*
 * Runs the lobby scene from its start to the jump to another screen or scene. Started sets the
 * light, camera, music, motorbike and rider first, and then opens either the tutorial or a race
 * selection that was asked for earlier. Several requests are flags that `std::exchange` reads and
 * clears in one step, so each is acted on once. After that EveryFrame steps the warm-up and the
 * event highlight, while OnLeave and OnReturn hand the shared camera over and take it back.
 * Screens opened through UI_Show and the quit question hide the lobby first, and OnReturn makes it
 * visible again.
 */
#include "screens/lobby/UI_Lobby.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Light.h"
#include "engine/math/Random.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/storage/InvariantText.h"
#include "foundation/ui/UI_Popup.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/rider/RiderController.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/UI_Lobby_TotalInformation.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/UI_Tutorial.h"
#include "screens/lobby/events/UI_Event.h"
#include "screens/lobby/settings/UI_Setting.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"
#include "screens/race/selection/UI_Race.h"
#include "services/ads/AdvertHelper.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {
namespace {

using PointPosition = UI_Message::PointPosition;

constexpr int DOWNLOAD_BONUS_OIL = 500;
constexpr Vector3 TOUCH_ROTATION_AREA_POSITION{0.74f, 0.017f, 1.3f};
constexpr Vector3 EXPLAIN_MESSAGE_POSITION{60, 80, 0};
constexpr float EXPLAIN_MESSAGE_POINT_RATIO = 0.3f;
constexpr int EXPLAIN_MESSAGE_WIDTH = 550;

/// The step for a widget that has followed a side of the screen by `shift`.
UI_Tutorial::Order Shifted(UI_Tutorial::Order order, const Vector2& shift) {
    // The focus rectangle and the message move together, so the message keeps its place beside the
    // widget. With a left margin of 20, a rectangle at x = -400 goes to -420. `order` is a copy,
    // so the step passed in is unchanged.
    order.focusRect.x += shift.x;
    order.focusRect.y += shift.y;
    order.messagePosition += Vector3(shift, 0);
    return order;
}

// The flag is cleared and saved before the popup opens, so the offer is made once. The oil is
// added only when the popup calls `pay`, and it goes into the reward notifications, not straight
// into the player's oil.
void GiveDownloadBonus() {
    GameSetting& setting = GameSetting::instance();
    if (!std::exchange(setting.download15MillionBonus500Oil, false)) return;
    setting.Save();
    const auto pay = [] { GameData::instance().notifyRewardDatas.Add("oil", DOWNLOAD_BONUS_OIL); };
    UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE, "Download 15 million bonus.\nThank you.", pay, true, 0);
}

}  // namespace

// The strings are the names the scene's data uses for these members and handlers. A member can be
// renamed freely, but a changed string must be changed in the data as well.
void UI_Lobby::Describe(Fields& fields) {
    UI_BasicMonitor::Describe(fields);
    fields.Add("light", light);
    fields.Add("cameraFieldOfView", cameraFieldOfView);
    fields.Add("cameraBasePosition", cameraBasePosition);
    fields.Add("cameraBaseRotation", cameraBaseRotation);
    fields.Add("cameraBeginRotationAngle", cameraBeginRotationAngle);
    fields.Add("audioID", audioID);
    fields.Add("motorbikeStand", motorbikeStand);
    fields.Add("UI_company", UI_company);
    fields.Add("UI_model", UI_model);
    fields.Add("UI_contents", UI_contents);
    fields.Add("UI_contentsTypewriterEffect", UI_contentsTypewriterEffect);
    fields.Add("UI_totalInformation", UI_totalInformation);
    // `UI_gameService` has no entry of its own, because SetUpGameServiceMenu points it at this
    // object.
    fields.Add("UI_googlePlayGames", UI_googlePlayGames);
    fields.Add("UI_gameServiceIcon", UI_gameServiceIcon);
    fields.Add("UI_eventButtonHighlight", UI_eventButtonHighlight);
    fields.Add("UI_explain", UI_explain);
    fields.Add("UI_explainImage", UI_explainImage);
    // Optional, since a scene may come without the two admin objects; Started destroys them where
    // they exist.
    fields.Optional("UI_adminShowButton", UI_adminShowButton);
    fields.Optional("UI_adminContents", UI_adminContents);
    fields.Handler("UI_OnRaceClick", &UI_Lobby::UI_OnRaceClick);
    fields.Handler("UI_OnSettingsClick", &UI_Lobby::UI_OnSettingsClick);
    fields.Handler("UI_OnEventClick", &UI_Lobby::UI_OnEventClick);
    fields.Handler("UI_OnShopClick", &UI_Lobby::UI_OnShopClick);
    fields.Handler("UI_OnGarageClick", &UI_Lobby::UI_OnGarageClick);
    fields.Handler("UI_OnTotalInformationOpenClick", &UI_Lobby::UI_OnTotalInformationOpenClick);
    fields.Handler("UI_OnGameServiceClick", &UI_Lobby::UI_OnGameServiceClick);
    fields.Handler("UI_OnGameServiceAchievementClick", &UI_Lobby::UI_OnGameServiceAchievementClick);
    fields.Handler("UI_OnGameServiceLeaderboardClick", &UI_Lobby::UI_OnGameServiceLeaderboardClick);
    fields.Handler("UI_OnGameServiceSaveCloudClick", &UI_Lobby::UI_OnGameServiceSaveCloudClick);
    fields.Handler("UI_OnGameServiceLoadCloudClick", &UI_Lobby::UI_OnGameServiceLoadCloudClick);
}

void UI_Lobby::Created() {
    UI_BasicMonitor::Created();
    PutPool("UI_Race");
    // The top bar's quit goes through OnBack, so it hides and blurs the lobby before asking.
    const auto quit = [this] { OnBack(); };
    UI_Top::Show("", nullptr, quit, this, true);
}

void UI_Lobby::Started() {
    GameSetting& setting = GameSetting::instance();
    IAnalysisHelper& analysis = AnalysisHelper::instance();
    if (std::exchange(setting.installRun, false)) analysis.LogRetention("level_1");
    LobbyMonitor::instance()->pause = false;
    LobbyMonitor::instance()->lobby = true;
    LeaderboardHelper::instance()->setAutoUpdate(true);

    _warmUp.emplace(gameObject());
    GameEnvironment::instance().setLight(light);
    AimCamera();
    // Comes after AimCamera so that the update works with the new aim.
    if (!firstRun) LobbyCameraEffect::instance()->UpdateNow();
    // With an empty id `BGM` keeps its old value. It is static, and UI_OnShopClick passes it on to
    // be faded out.
    if (!audioID.empty()) BGM = AudioController::instance()->Play(audioID, nullptr);
    ShowMotorbike();

    const bool tutorial = setting.IsTutorial(GameSetting::Tutorial::Lobby);
    if (setting.showTotalInformation) UI_totalInformation->Show(true, firstRun && !tutorial);
    GameData::instance().ResearchCampaign();
    GameData::instance().ResearchEvent();
    if (tutorial) {
        StartTutorial();
    } else {
        // During a tutorial this flag isn't touched, so the request for the race selection waits
        // for a later start of the lobby.
        if (std::exchange(ui_RaceLoad, false)) UI_OnRaceClick();
        if (firstRun) analysis.PromotionShowAD("space1");
    }

    Destroy(UI_adminShowButton);
    Destroy(UI_adminContents);
    SetUpGameServiceMenu();
    GiveDownloadBonus();
    // Cleared this late because the steps above still need the old value: the camera update, the
    // summary and the promotion all test it.
    if (std::exchange(firstRun, false)) {
        analysis.LiveOpsShowPopUp("notice");
        AdvertHelper::instance()->ShowNotification([](AdvertResult) {});
    }
}

void UI_Lobby::AimCamera() const {
    LobbyCameraEffect::instance()->Aim(cameraFieldOfView, cameraBasePosition, cameraBaseRotation,
                                       cameraBeginRotationAngle);
}

// The order is fixed: the motorbike is shown at the origin, then tilted onto the stand, and only
// then is the rider shown on it.
void UI_Lobby::ShowMotorbike() {
    GameData& data = GameData::instance();
    MotorbikeController& motorbike = *data.selectMotorbike();
    motorbike.InitializeShow(Vector3(0), Vector3(0), true);
    SetMotorbikeStand(motorbike, *motorbikeStand);
    data.selectRider()->InitializeShow(motorbike, RiderController::ShowType::All);
    NameMotorbike();
    // Restarted after NameMotorbike has set the text, so the effect begins with the new contents.
    // OnReturn renames without restarting it.
    UI_contentsTypewriterEffect->Restart();
}

void UI_Lobby::NameMotorbike() const {
    const MotorbikeData& record = *GameData::instance().selectPurchaseMotorbike()->data;
    UI_company->setText(InvariantText::ToUpper(record.companyName));
    // A year of 0 means that none is shown, and its space goes too: 2015, "Model" and "Red" give
    // "2015 Model Red", while year 0 gives "Model Red".
    const std::string year = record.year == 0 ? "" : fmt::format("{} ", record.year);
    UI_model->setText(fmt::format("{}{} {}", year, record.modelName, record.colorName));
    UI_contents->setText(MotorbikeRating::PartsText(record, "\n"));
}

void UI_Lobby::StartTutorial() {
    // A path through the scene's object names; renaming or moving one of them breaks the link to
    // the second step's button.
    const std::string upgradeTab = "UI Root (2D)/UI_Lobby/Total Information/Tap/Upgrade Button";
    // The first three steps point at widgets that follow the left edge and the last two at widgets
    // that follow the bottom, so each needs the margin of its own side.
    const Vector2 left(-WidgetRoot::margin().x, 0);
    const Vector2 down(0, -WidgetRoot::margin().y);
    // clang-format off
    UI_Tutorial::Show({
        Shifted({"", {-400, -140, 405, 238}, false, "Tutorial1", PointPosition::Left, 0.3f, 660, {-192, -81, 0}}, left),
        Shifted({upgradeTab, {-407.5f, 324, 160, 62}, true, "Tutorial2", PointPosition::Top, 0.1f, -1, {-425, 287, 0}}, left),
        Shifted({"", {-402.5f, 6, 425, 575}, false, "Tutorial3", PointPosition::Left, 0.3f, 600, {-185, 234, 0}}, left),
        Shifted({"", {-567, -326, 143, 64}, false, "Tutorial4", PointPosition::Bottom, 0.05f, 800, {-557, -288, 0}}, down),
        Shifted({"", {32, -326, 240, 64}, false, "Tutorial5", PointPosition::Bottom, 0.9f, 650, {104, -288, 0}}, down),
    });
    // clang-format on
}

void UI_Lobby::EveryFrame() {
    UI_BasicMonitor::EveryFrame();
    // Only while nothing is over the lobby, which keeps the pieces out of the frames that open or animate a screen.
    if (_warmUp && focus == this) _warmUp->Step();
    // The check runs every frame, but SetActive is called only when the state has to change.
    const bool rewardWaits = GameData::instance().rewardEventCount > 0;
    if (UI_eventButtonHighlight->activeSelf() != rewardWaits) UI_eventButtonHighlight->SetActive(rewardWaits);
}

void UI_Lobby::OnFocusUpdate() {
    UI_BasicMonitor::OnFocusUpdate();
    LobbyMonitor& monitor = *LobbyMonitor::instance();
    if (!monitor.isExplainMessage()) return;
    // Cleared before the tip opens, so a focus change caused by the tip itself finds the flag down
    // and doesn't open a second one.
    monitor.setIsExplainMessage(false);
    OnExplainMessage();
}

void UI_Lobby::OnExplainMessage() {
    UI_explainImage->SetActive(true);
    // Draws again until the index differs from the last one: after tip 3, another 3 is thrown
    // away. The start value of -1 rules out no tip. The loop needs at least two tips to choose
    // from, or it would not end.
    const int lastIndex = _explainContentsIndex;
    while (_explainContentsIndex == lastIndex) _explainContentsIndex = Random::Range(0, EXPLAIN_COUNT);

    // The tip can close by itself after 15 seconds, so the image is held by a Ref and tested
    // before it is hidden.
    const auto close = [image = UI_explainImage](UI_Message& message, const std::string&) {
        if (image) image->SetActive(false);
        message.Close();
    };
    UI_Message* tip =
        UI_Message::Show(UI_explain, GetExplainMessage(_explainContentsIndex), PointPosition::Left,
                         EXPLAIN_MESSAGE_POINT_RATIO, close, EXPLAIN_MESSAGE_WIDTH, EXPLAIN_MESSAGE_AUTO_CLOSE_TIME);
    tip->transform().setLocalPosition(EXPLAIN_MESSAGE_POSITION);
}

// Keeps drags on another screen from turning the motorbike; OnReturn switches touch rotation on
// again.
void UI_Lobby::OnLeave() {
    LobbyCameraEffect::instance()->setTouchRotation(false);
}

void UI_Lobby::OnReturn() {
    setVisible(true);
    NameMotorbike();  // the settings may have changed the language
    LobbyCameraEffect& camera = *LobbyCameraEffect::instance();
    // Other screens use the same camera effect, so the lobby puts back its own setup in full.
    // Initialize goes first, so that it can't overwrite the values set after it.
    camera.Initialize();
    AimCamera();
    camera.setAutoRotation(true);
    camera.setTouchRotation(true);
    camera.touchRotationXLimit().min = 0;
    camera.touchRotationArea().setLocalPosition(TOUCH_ROTATION_AREA_POSITION);
    camera.setTouchZoom(false);
    camera.noneRotationXZoom = true;
}

void UI_Lobby::OnBack() {
    setVisible(false);
    LobbyCameraEffect::instance()->setBlurEnable(true);
    AskToQuit();
}

// `visible` and `blurEnable` are about the lobby behind the new screen, not about the screen `T`
// that is opened.
template <class T>
void UI_Lobby::UI_Show(bool visible, bool blurEnable) {
    setVisible(visible);
    LobbyCameraEffect::instance()->setBlurEnable(blurEnable);
    UI::Show<T>();
}

void UI_Lobby::UI_OnRaceClick() {
    UI_Show<UI_Race>(false, true);
}

void UI_Lobby::UI_OnSettingsClick() {
    UI_Show<UI_Setting>(false, true);
}

// Unlike UI_Show, this neither hides nor blurs the lobby before opening the screen.
void UI_Lobby::UI_OnEventClick() {
    UI_Event::Show(false);
}

void UI_Lobby::UI_OnShopClick() {
    LoadLevel("Shop", BGM);
}

void UI_Lobby::UI_OnGarageClick() {
    // No music is passed, so the fade leaves it playing; the shop, in contrast, has it faded out
    // and destroyed.
    LoadLevel("Garage", nullptr);
}

void UI_Lobby::UI_OnTotalInformationOpenClick() {
    UI_totalInformation->Show(true, true);
}

}  // namespace vantrel
