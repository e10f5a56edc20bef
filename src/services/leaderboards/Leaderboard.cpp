/*
 * Loads a board's scores, keeps the last good answer and turns it into rows of ready text.
 * LoadScores sends a request whose answer goes to ReceiveScores, which stores the rows and has
 * BuildShow make the view; ReportScore joins the same path, as an accepted report is followed by a
 * load. The callbacks hold weak pointers, so a waiting request does not keep its board alive, and
 * a board must be owned by a shared_ptr for its answers to arrive.
 */
#include "services/leaderboards/Leaderboard.h"

#include "foundation/tools/stringTool.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/LeaderboardHelper.h"

namespace vantrel {

namespace {

constexpr const char* METADATA_SEPARATOR = "_";

// "v1_KR_B" gives KR and B. Text with fewer than three fields, or with another first field, gives
// World and ?; the size is tested first, so short text is not indexed.
void ReadMetadata(const std::string& metadata, Leaderboard::ShowData& row) {
    const std::vector<std::string> fields = stringTool::Split(metadata, METADATA_SEPARATOR);
    const bool isKnown = fields.size() >= 3 && fields[0] == LeaderboardHelper::LOAD_SCORE_METADATA_VERSION;
    row.country = isKnown && !fields[1].empty() ? fields[1] : "World";
    row.class_ = isKnown && !fields[2].empty() ? fields[2] : "?";
}

void ShowWithoutName(Leaderboard::ShowData& row, const char* text) {
    row.userName.reset();
    row.totalLapTime = text;
}

}  // namespace

Leaderboard::Leaderboard(std::string ID)
    : ID(std::move(ID)), _retryConnectCountWhenFail(LeaderboardHelper::RETRY_CONNECT_COUNT_WHEN_FAIL) {
    BuildShow();
}

bool Leaderboard::isChange() {
    // A statement of its own: inside the || below, a set _update would skip it, and the next call
    // would report the same state change again.
    const bool stateChanged = std::exchange(_beforeState, state.value) != state.value;
    return std::exchange(_update, false) || stateChanged;
}

bool Leaderboard::isUserRankUp() const {
    return userData.rank > 0 && (beforeUserData.rank <= 0 || userData.rank < beforeUserData.rank);
}

bool Leaderboard::isUserValuekUp() const {
    // A lower time is better, so 61.2 after 61.5 counts even when the rank fell. Going from no
    // rank to any rank counts as well.
    return userData.rank > 0 && (beforeUserData.rank <= 0 || userData.value < beforeUserData.value);
}

void Leaderboard::LoadScores(OnResult onResult) {
    ++_loadScoresCallCount;
    state.Set(STATE_LOAD_SCORES);
    GameServiceHelper::LoadScoresRequest(ID, LeaderboardHelper::TOP_SCORES_ROW_COUNT,
                                         LeaderboardHelper::PLAYER_CENTERED_ROW_COUNT,
                                         [weak = weak_from_this(), onResult = std::move(onResult)](
                                             bool success, std::uint64_t count, const LeaderboardRows& rows) {
                                             if (const auto board = weak.lock())
                                                 board->ReceiveScores(success, count, rows, onResult);
                                         });
}

void Leaderboard::ReceiveScores(bool success, std::uint64_t count, const LeaderboardRows& rows,
                                const OnResult& onResult) {
    // Loads can overlap: with two in flight, the first answer leaves the count at 1 and the state
    // set.
    if (--_loadScoresCallCount == 0) state.Remove(STATE_LOAD_SCORES);

    if (success) {
        playerCount = count;
        datas = rows;
        const std::string playerID = LeaderboardHelper::playerID();
        const auto own = std::ranges::find_if(datas, [&](const auto& entry) { return entry.second.ID == playerID; });
        // The old row is saved before Copy overwrites it. A player missing from the rows gives a
        // null, which resets userData to rank 0.
        beforeUserData = userData;
        userData.Copy(own == datas.end() ? nullptr : &own->second);
        BuildShow();
        _update = true;
        state.Set(STATE_CONNECT);
    }
    if (onResult) onResult(success);

    // Retries run only until the first success, out of one budget of five for the board's life.
    // They pass null, so the caller hears only of its own request.
    if (!isConnect() && _retryConnectCountWhenFail > 0 && GameServiceHelper::isAuthenticated()) {
        --_retryConnectCountWhenFail;
        LoadScores(nullptr);
    }
}

void Leaderboard::ReportScore(const std::string& country, const std::string& motorbikeClass, float score,
                              OnResult onResult) {
    const std::string metadata = std::string(LeaderboardHelper::LOAD_SCORE_METADATA_VERSION) + METADATA_SEPARATOR +
                                 country + METADATA_SEPARATOR + motorbikeClass;
    GameServiceHelper::ReportScore(score, ID, metadata, 0,
                                   [weak = weak_from_this(), onResult = std::move(onResult)](bool success) {
                                       const auto board = weak.lock();
                                       if (board && success) board->LoadScores(onResult);
                                       if (board && !success && onResult) onResult(false);
                                   });
}

void Leaderboard::BuildShow() {
    showSelectUserIndex = -1;
    isEmptyShow = true;

    int index = 0;
    int firstRank = 1;
    if (userData.rank >= TOTAL_VIEW_RANK_COUNT) {
        index = AddScoreRows(0, LeaderboardHelper::TOP_VIEW_RANK_COUNT, 1);
        ShowWithoutName(showDatas[index++], "···");
        // For rank 57, rows 0 to 4 hold the top five, row 5 the gap and rows 6 to 9 the ranks 55
        // to 58. If 58 is not stored, they hold 54 to 57.
        const int lastRank = datas.contains(userData.rank + 1) ? userData.rank + 1 : userData.rank;
        firstRank = lastRank - LeaderboardHelper::ELSE_VIEW_RANK_COUNT + 1;
    }
    for (index = AddScoreRows(index, TOTAL_VIEW_RANK_COUNT, firstRank); index < TOTAL_VIEW_RANK_COUNT; ++index) {
        ShowWithoutName(showDatas[index], GameServiceHelper::text_leaderboardEmptyTime);
    }
}

int Leaderboard::AddScoreRows(int index, int end, int firstRank) {
    // Takes the stored ranks in order, so a missing rank is passed over and leaves no blank row.
    for (auto entry = datas.lower_bound(firstRank); entry != datas.end() && index < end; ++entry, ++index) {
        const LeaderboardData& score = entry->second;
        ShowData& row = showDatas[index];
        row.userName = std::to_string(score.rank) + ". " + score.userName;
        row.totalLapTime = GameServiceHelper::ToLeaderboardTimeString(score.value);
        ReadMetadata(score.metadata, row);
        if (score.ID == LeaderboardHelper::playerID()) showSelectUserIndex = index;
        isEmptyShow = false;
    }
    return index;
}

}  // namespace vantrel
