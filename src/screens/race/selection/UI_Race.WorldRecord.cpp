// The world-record tab, its rankings and its tries for the day.
#include "screens/race/selection/UI_Race.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "data/GameSetting.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/TransformTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Popup.h"
#include "screens/lobby/settings/UI_SelectCountry.h"
#include "screens/race/selection/UI_Race_UILinker.h"
#include "screens/race/selection/UI_Race_WorldRecordRecordUILinker.h"
#include "screens/race/selection/UI_SetWorldRecordPublicProfileMessage.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel {
namespace {

constexpr int RANKING_WIDTH = 400;
constexpr float RANKING_STEP_Y = -22.4f;
constexpr const char* EMPTY_BOARD_TEXT = "The world record was restarted.\nChallenge the best record!";

// The cast holds only for cells that SetWorldRecordItem has filled, since their data is a
// WorldRecordData. Do not call it for a practice or campaign cell.
WorldRecordData& RaceOf(const GameObject& cell) {
    return static_cast<WorldRecordData&>(*UI_Race_UILinker::Of(cell).data);
}

/// Why the board cannot be shown, or null.
const char* Obstacle(const Leaderboard& board) {
    // Being signed out hides every other reason. For a player who is signed in, a board without a
    // connection always yields one of two texts, depending on whether its scores are loading.
    if (!GameServiceHelper::isAuthenticated()) return GameServiceHelper::text_login2;
    if (board.isConnect()) return nullptr;
    return board.isLoadScores() ? GameServiceHelper::text_leaderboard2 : GameServiceHelper::text_leaderboard1;
}

// Null hides the label and leaves its old text in place.
void ShowMessage(Label& label, const char* message) {
    label.gameObject().SetActive(message != nullptr);
    if (message) label.setKey(message);
}

void FillRanking(const Leaderboard& board, const UI_Race::RankingRows& rows, int maxWidth) {
    const UI_Race_WorldRecordRecordUILinker* widest = nullptr;
    // Starting below zero lets even a row of width 0 be chosen, so a widest row exists once one
    // row has been filled. With widths 120, 150 and 150 the second row wins, as a tie keeps the
    // earlier one.
    int widestWidth = -1;
    for (int i = 0; i < Leaderboard::TOTAL_VIEW_RANK_COUNT; ++i) {
        const int width = rows.at(i)->Set(board.showDatas[i], maxWidth);
        if (width <= widestWidth) continue;
        widest = rows[i];
        widestWidth = width;
    }
    // The alignment needs a second pass, because the widest row is known only after all have been
    // set.
    for (UI_Race_WorldRecordRecordUILinker* row : rows) row->AlignBy(*widest);
}

}  // namespace

void UI_Race::SetWorldRecord(const Leaderboard& leaderboard, bool updateOption, GameObject* updateButton,
                             GameObject* progressBar, Label& titleLabel, const std::string& title, Label& contents,
                             Label& highlightContents, int maxWidth, float selectUserStepY,
                             GameObject& worldRecordRecords, const RankingRows& worldRecordRecordUILinkers,
                             Transform& selectUser) {
    // The button and the bar are touched only here, so both may be null when updateOption is
    // false.
    if (updateOption) {
        updateButton->SetActive(!leaderboard.isLoadScores());
        progressBar->SetActive(leaderboard.isLoadScores());
    }
    // A title of "Map" with 12 players becomes "Map [FFAE00](12)", the bracketed code colouring
    // the count.
    titleLabel.setText(fmt::format("{} [FFAE00]({})", title, leaderboard.playerCount));

    const char* obstacle = Obstacle(leaderboard);
    // Just one of three things is shown: the obstacle, the call to set a first record, or the
    // rows.
    const bool hasRows = !obstacle && !leaderboard.isEmptyShow;
    ShowMessage(contents, obstacle);
    ShowMessage(highlightContents, obstacle || hasRows ? nullptr : EMPTY_BOARD_TEXT);
    worldRecordRecords.SetActive(hasRows);
    if (!hasRows) return;

    FillRanking(leaderboard, worldRecordRecordUILinkers, maxWidth);
    // A negative index means that no row is to be marked. Index 3 with a step of -22.4 puts the
    // marker at y -67.2.
    selectUser.gameObject().SetActive(leaderboard.showSelectUserIndex >= 0);
    TransformTool::LocalPositionY(selectUser, static_cast<float>(leaderboard.showSelectUserIndex) * selectUserStepY);
}

void UI_Race::RefreshWorldRecord(bool ignoreRefresh) {
    // True redraws every cell, false only those whose board has changed. The flag must be set
    // before the refresh, as the cells read it while they are filled.
    ignoreRefreshWorldRecord = ignoreRefresh;
    UI_worldRecord->Refresh();
}

void UI_Race::SetWorldRecordItem(UI_Race_UILinker& cell) {
    WorldRecordData& race = GameData::instance().worldRecordDatas[cell.itemIndex];
    // The list has handed this cell to another race, so its old contents cannot stay. The flag is
    // shared: cells filled after this one are redrawn too, until RefreshWorldRecord sets it again.
    if (cell.data != &race) ignoreRefreshWorldRecord = true;
    if (ignoreRefreshWorldRecord) cell.SetRace(race, race.newProduct);
    if (!race.leaderboard->isChange() && !ignoreRefreshWorldRecord) return;

    SetWorldRecord(*race.leaderboard, true, cell.updateButton, cell.progressBar, *cell.title, race.mapName,
                   *cell.contents, *cell.highlightContents, RANKING_WIDTH, RANKING_STEP_Y, *cell.worldRecordRecords,
                   cell.worldRecordRecordUILinkers, *cell.selectUser);
    cell.ShowWhetherReached();
}

void UI_Race::UpdateTryRefresh(bool ignoreUpdate) {
    // A forced call skips both the timer and the comparison below, so the label is rewritten even
    // when the count is the same.
    if (!ignoreUpdate && !updateTryRefreshTimeCount.Update(CTime::deltaTime())) return;
    TimeItemData& worldRecord = GameData::instance().worldRecord;
    worldRecord.UpdateDayTry();
    if (!ignoreUpdate && try_ == worldRecord.dayTry()) return;

    try_ = worldRecord.dayTry();
    const std::string name = Localization::Get("WORLD RECORD");
    // With 3 tries left the name is followed by (3); without a limit it stands alone.
    UI_worldRecordBottomLabel->setText(try_ == TimeItemData::NO_LIMIT ? name : fmt::format("{} ({})", name, try_));
    // The popup that was offered for want of a try closes by itself once there is one again.
    if (!IsNullOrClose(ui_Popup) && worldRecord.isDayTry()) ui_Popup->Close();
}

void UI_Race::OfferWorldRecordNotices() {
    using Notice = UI_SetWorldRecordPublicProfileMessage;
    if (GameSetting::instance().country.empty()) UI_SelectCountry::Show(nullptr);
    if (setWorldRecordPublicProfileMessage && GameServiceHelper::isAuthenticated() &&
        Notice::IsDue(Notice::FROM_SELECTION)) {
        // Cleared before the notice opens, so that coming back to the tab does not bring it up
        // again.
        setWorldRecordPublicProfileMessage = false;
        Notice::Show(Notice::FROM_SELECTION);
    }
}

void UI_Race::UI_OnWorldRecordUpdateClick(GameObject& cell) {
    if (!GameServiceHelper::isAuthenticated()) return Dialogs::Tell(GameServiceHelper::text_login2);
    RaceOf(cell).leaderboard->LoadScores(nullptr);
    // Follows the request at once, so that a board which reports a change can show its loading
    // state without waiting for the timer.
    RefreshWorldRecord(false);
}

void UI_Race::UI_OnWorldRecordGameServiceLeaderboardClick(GameObject&) {
    if (!GameServiceHelper::isAuthenticated()) return Dialogs::Tell(GameServiceHelper::text_login2);
    GameServiceHelper::ShowLeaderboardUI();
}

void UI_Race::UI_OnWorldRecordStartClick(GameObject& cell) {
    WorldRecordData& race = RaceOf(cell);
    Leaderboard& board = *race.leaderboard;
    const bool isGuest = !GameServiceHelper::isAuthenticated();
    // A player who is signed in needs a connected board. A guest may ride without one, but must
    // confirm first, which is what the last argument of StartRace asks for.
    if (!isGuest && !board.isConnect()) return Dialogs::Tell(Obstacle(board));

    // Keeps the player's row as it is now, before the race can change it.
    board.keepUserData = board.userData;
    // GamePlaying is shared by all race types, so a name left by an earlier campaign start must
    // go.
    GamePlaying::instance().retentionName.clear();
    StartRace(
        RaceType::WorldRecord, race, [] { AnalysisHelper::instance().LogRetention("use_helmet_worldrecord"); },
        isGuest);
}

}  // namespace vantrel
