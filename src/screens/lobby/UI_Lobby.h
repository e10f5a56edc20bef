// The hub of the menus. It shows the selected motorbike and its rider, leads to every other menu, and carries the
// game service's menu. Its statics change scenes behind a curtain, put a motorbike on its stand and pace the adverts,
// for all screens.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/ui/UI_BasicMonitor.h"
#include "screens/lobby/LobbyWarmUp.h"
#include "services/ads/AdvertResult.h"

namespace vantrel {

class AudioObject;
class Label;
class Light;
class MotorbikeController;
class Sprite;
class Typewriter;
class UI_Lobby_TotalInformation;

class UI_Lobby final : public UI_BasicMonitor {
public:
    using OnAdvertResult = std::function<void(AdvertResult)>;

    static constexpr const char* CLOUD_FILENAME = "Vantrel.dat";
    static constexpr int EXPLAIN_COUNT = 10;
    static constexpr float EXPLAIN_MESSAGE_AUTO_CLOSE_TIME = 15;  ///< Seconds.
    static constexpr float LOAD_LEVEL_CURTAIN_TIME = 0.1f;        ///< Seconds.
    static constexpr int PLAY_SKIPPABLE_ADVERTISE_COUNT = 4;

    static inline bool firstRun = true;      ///< The lobby has not started since the player's state was loaded.
    static inline bool ui_RaceLoad = false;  ///< The next lobby opens the race selection.
    static inline Ref<AudioObject> BGM;
    static inline int playAdvertiseOrder = 0;                ///< Which of the two advert types comes next.
    static inline bool playSkippableAdvertiseReset = false;  ///< The next skippable advert only restarts the count.
    static inline int playSkippableAdvertiseCount = 0;

    /// Fades to black, with the music if there is any, and loads the scene.
    static void LoadLevel(const std::string& name, AudioObject* bgm);
    /// Tilts a motorbike that is on show onto the stand. The defaults fit the showrooms' stand: metres, and degrees.
    static void SetMotorbikeStand(MotorbikeController& motorbike, Transform& motorbikeStand,
                                  float motorbikeStandCenterZ = -0.1f, float motorbikeStandHeight = 0.03f,
                                  float swingArmHeightOffset = -0.063f, float swingArmAngleOffset = 3.347f);
    /// A rewarded advert.
    static void PlayAdvertise(OnAdvertResult onResult);
    /// An advert on every fourth call. The other calls answer `Complete` at once.
    static void PlaySkippableAdvertise(OnAdvertResult onResult);
    /// The key of a tip in the string table.
    static std::string GetExplainMessage(int index);
    /// Asks whether to end the game.
    static void AskToQuit();
    /// For a developer: lets `onReward` grant something, and shows the summary if the settings ask for it.
    static void ShowAdminReward(const std::function<void()>& onReward);

    void Describe(Fields& fields) override;
    void OnBack() override;

    void UI_OnRaceClick();
    void UI_OnSettingsClick();
    void UI_OnEventClick();
    void UI_OnShopClick();
    void UI_OnGarageClick();
    void UI_OnTotalInformationOpenClick();
    void UI_OnGameServiceClick();
    void UI_OnGameServiceAchievementClick();
    void UI_OnGameServiceLeaderboardClick();
    void UI_OnGameServiceSaveCloudClick();
    void UI_OnGameServiceLoadCloudClick();

    Ref<Light> light;
    float cameraFieldOfView = 30;
    Vector3 cameraBasePosition{0};
    Vector3 cameraBaseRotation{0};
    float cameraBeginRotationAngle = 45;
    std::string audioID;  ///< The music; empty for none.
    Ref<Transform> motorbikeStand;

    Ref<Label> UI_company;
    Ref<Label> UI_model;
    Ref<Label> UI_contents;
    Ref<Typewriter> UI_contentsTypewriterEffect;
    Ref<UI_Lobby_TotalInformation> UI_totalInformation;
    Ref<GameObject> UI_gameService;  ///< The menu of the service in use.
    Ref<GameObject> UI_googlePlayGames;
    Ref<Sprite> UI_gameServiceIcon;
    Ref<GameObject> UI_eventButtonHighlight;
    Ref<Transform> UI_explain;
    Ref<GameObject> UI_explainImage;
    Ref<GameObject> UI_adminShowButton;  ///< These two are destroyed at the start.
    Ref<GameObject> UI_adminContents;

private:
    void Created() override;
    void Started() override;
    void EveryFrame() override;
    void OnFocusUpdate() override;
    void OnLeave() override;
    void OnReturn() override;

    template <class T>
    void UI_Show(bool visible, bool blurEnable);

    void AimCamera() const;
    void ShowMotorbike();
    void NameMotorbike() const;
    void StartTutorial();
    void SetUpGameServiceMenu();
    void OnExplainMessage();

    static inline int _explainContentsIndex = -1;
    std::optional<LobbyWarmUp> _warmUp;
};

}  // namespace vantrel
