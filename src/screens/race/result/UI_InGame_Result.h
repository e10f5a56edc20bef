// The result of a race. It books the race as it starts, lets the motorbike ride on behind it, and then shows a page of
// rewards and a page of records. The player may restart at any time, and leave once the booking is done.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/tools/LapTime.h"
#include "foundation/ui/UI_BasicMonitor.h"
#include "screens/race/result/RaceBooking.h"
#include "screens/race/result/RewardPanel.h"
#include "services/leaderboards/LeaderboardData.h"

namespace vantrel {

class AudioObject;
class MotorbikeController;
class UI_Curtain;
class UI_Race_WorldRecordRecordUILinker;

class UI_InGame_Result final : public UI_BasicMonitor {
public:
    struct UI_Reward : RewardPanel {
        static constexpr float MILEAGE_WIDTH = 332;

        UI_Reward() : RewardPanel(MILEAGE_WIDTH) {}
        void Describe(Fields& fields);

        Ref<Label> title, contents, position, specialcontents;
        Ref<Tween> titleTweenColor, contentsTweenColor;
        std::array<Ref<Tween>, RaceData::MAX_STAR> stars;  ///< For one, two and three.
        Ref<GameObject> positionRoot, specialRoot, upgradePieceRoot;
        Ref<Transform> basicRoot;
    };

    struct UI_Record {
        void Describe(Fields& fields);

        Ref<GameObject> root, campaignRoot, worldRecordRoot, practiceRoot;
        Ref<Label> title;
        Ref<Label> campaignLeft, campaignRight;
        Ref<Label> worldRecordContents, worldRecordHighlightContents;
        Ref<GameObject> worldRecordRecords;
        std::vector<Ref<UI_Race_WorldRecordRecordUILinker>> worldRecordRecordUILinkers;
        Ref<Transform> worldRecordSelectUser;
        Ref<Label> practiceTotalLapTime, practiceBestLapTime;
    };

    static constexpr const char* AUDIO_ID = "Loading";
    static constexpr const char* SHOW_AUDIO_ID = "efx_ui_buy_get_10";
    // Seconds.
    static constexpr float CURTAIN_VISIBLE_TIME = 0.2f;
    static constexpr float CURTAIN_REMOVE_TIME = 0.2f;
    static constexpr float AUDIO_FADE_IN_TIME = 0.3f;
    static constexpr float AUDIO_FADE_OUT_TIME = 0.3f;
    static constexpr float SHOW_REWARD_RECORD_DELAY = 1;
    static constexpr Color LAP_POINT_COLOR = ColorTool::IntColor(255, 100, 0);
    static constexpr int ADVERTISE_REWARD_OIL = 5;
    /// Seconds after which a world-record report that has not answered counts as failed, so that the player may try
    /// again or leave. Its answer, should it come later, still pays its oil.
    static constexpr float REPORT_TIME_OUT = 15;

    /// `bgm` is the race's music, if any, which it fades out.
    static UI_InGame_Result* Show(AudioObject* bgm);

    void Describe(Fields& fields) override;
    void OnBack() override;

    void UI_OnRestartClick();
    void UI_OnAdvertiseClick();
    void UI_OnPageClick();
    void UI_OnMotorbikeEngineOilRepairClick();
    void UI_OnMotorbikeTireRepairClick();
    void UI_OnMotorbikeStatusClick();

    Ref<GameObject> UI_message;
    Ref<Label> UI_messageContents;
    Ref<GameObject> UI_rewardRecord;
    Ref<Label> UI_page;
    Ref<GameObject> UI_bottomRCA, UI_bottomRC;  ///< The buttons with the advert's, and without.
    Ref<Label> UI_advertiseContents;
    UI_Reward UI_reward;
    UI_Record UI_record;
    Ref<Transform> UI_temp;  ///< The camera sways this in place of the HUD.

private:
    static constexpr int FIRST_CAMERA = 3;
    static constexpr int ROVING_CAMERA = 4;

    void Started() override { StartRoutine(Process()); }

    Routine Process();
    void TakeOverFromHud();
    void Book();
    void Process_WorldRecordLeaderboardReportScore();
    Routine GiveUpReport(int report);
    /// Whether the screen still waits for that report, which it then stops waiting for.
    bool TakeReportAnswer(int report);
    void OnReportScore(bool success);
    Routine CameraProcess(Ref<UI_Curtain> curtain);

    void ShowRewardRecord();
    void ShowCampaign();
    void ShowCampaignRecord();
    void ShowWorldRecord();
    void ShowPractice();
    void CloseUpRows() const;
    Routine BasicEffectProcess();
    Routine LevelEffectProcess();

    Ref<AudioObject> BGM;
    Ref<MotorbikeController> motorbike;
    bool rewardComplete = true;  ///< False while the report is awaited.
    bool closeEnable = false;
    bool titleContentsBlink = false;

    // The times at the finish. The motorbike's own board goes on counting laps.
    LapTime _totalLapTime, _bestLapTime;
    std::vector<LapTime> _lapTimes;

    RaceBooking::Campaign _campaign;
    RaceBooking::Practice _practice;
    LapTimeData* practiceLapTimeData = nullptr;
    std::shared_ptr<Leaderboard> worldRecordLeaderboard;
    bool worldRecordLeaderboardReportScore = false;  ///< The report has succeeded.
    int _reportCount = 0;
    int _awaitedReport = 0;  ///< The number of the report whose answer the screen waits for; 0 for none.
    /// The player's row before the race, once a report of it has raised the row: a report that answers after the
    /// screen gave up on it still books the gain, and the try that then succeeds finds none.
    std::optional<LeaderboardData> _raisedFrom;
    int _firstReportOfRace = 0;
};

}  // namespace vantrel
