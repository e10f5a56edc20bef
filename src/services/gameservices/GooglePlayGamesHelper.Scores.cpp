/*
 * Loads leaderboard rows, either through a queue that is served one request at a time or directly.
 * A load is split into up to two pages, the top of the board and the rows around the player, which
 * fill one shared row table keyed by rank. Each page adds its scores, takes known profiles from
 * the cache and asks the service for the others before it counts as finished. The last page to
 * finish answers the caller.
 */
#include "services/gameservices/GooglePlayGamesHelper.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace vantrel {

namespace {

void ApplyProfile(const GameServiceSdk::Profile& profile, LeaderboardData& row) {
    row.userName = profile.userName;
    row.userImage = profile.image;
    row.friend_ = profile.isFriend;
}

}  // namespace

// Only queues the request; EveryFrame starts it later through LoadScoresRequestProcess. A guest is
// answered here and never enters the queue.
void GooglePlayGamesHelper::LoadScoresRequest(std::string leaderboardID, int topScoresRowCount,
                                              int playerCenteredRowCount, OnScores onResult) {
    if (!isAuthenticated()) return onResult(false, 0, {});
    _loadScoresRequestStack.push_back(
        {std::move(leaderboardID), topScoresRowCount, playerCenteredRowCount, std::move(onResult)});
}

void GooglePlayGamesHelper::LoadScoresRequestProcess() {
    if (_loadScoresRequestProcess || _loadScoresRequestStack.empty()) return;

    // Set before LoadScores, which answers at once if the player has signed out since queueing.
    // Set afterwards, the flag would overwrite the reset in the callback and block the queue for
    // good.
    _loadScoresRequestProcess = true;
    const LoadScoresRequestData request = std::move(_loadScoresRequestStack.front());
    _loadScoresRequestStack.pop_front();
    LoadScores(request.leaderboardID, request.topScoresRowCount, request.playerCenteredRowCount,
               [self = Ref(this), onResult = request.onResult](bool success, std::uint64_t playerCount,
                                                               const LeaderboardRows& rows) {
                   // The flag is cleared after the receiver returns, so isLoadScoresRequestProcess
                   // is still true inside it, and a request queued from there waits for a later
                   // frame.
                   onResult(success, playerCount, rows);
                   if (self) self->_loadScoresRequestProcess = false;
               });
}

void GooglePlayGamesHelper::LoadScores(const std::string& leaderboardID, int topScoresRowCount,
                                       int playerCenteredRowCount, OnScores onResult) {
    if (!isAuthenticated()) return onResult(false, 0, {});

    const bool wantsTop = topScoresRowCount >= 1;
    // Asking for neither part still loads the page around the player, so at least one page
    // answers. Counts of 10 and 5 load two pages, 10 and 0 only the top, 0 and 0 only the centered
    // one.
    const bool wantsCentered = playerCenteredRowCount >= 1 || !wantsTop;

    struct Progress {
        int pagesLeft;
        bool success = true;
    };
    // The page count is fixed before the first load starts, so an early answer cannot complete the
    // whole request.
    const auto progress = std::make_shared<Progress>(Progress{wantsTop && wantsCentered ? 2 : 1});
    const auto rows = std::make_shared<LeaderboardRows>();
    const OnPage completePage = [progress, rows, onResult = std::move(onResult)](bool success,
                                                                                 std::uint64_t playerCount) {
        // One failed page fails the whole load, though rows from the other page are still handed
        // over. The player count is the one from the page that finishes last.
        progress->success &= success;
        if (--progress->pagesLeft == 0) onResult(progress->success, playerCount, *rows);
    };

    using PageStart = GameServiceSdk::PageStart;
    if (wantsTop) LoadScores(leaderboardID, PageStart::TopScores, topScoresRowCount, rows, completePage);
    if (wantsCentered) LoadScores(leaderboardID, PageStart::PlayerCentered, playerCenteredRowCount, rows, completePage);
}

void GooglePlayGamesHelper::LoadScores(const std::string& leaderboardID, GameServiceSdk::PageStart start, int rowCount,
                                       SharedRows rows, OnPage onResult) {
    // Posting the answer moves it to the engine's main thread and out of the service's callback.
    const OnPage completeOnMainThread = [onResult = std::move(onResult)](bool success, std::uint64_t playerCount) {
        Engine::Post([=] { onResult(success, playerCount); });
    };
    Host::Get<GameServiceSdk>().LoadScores(
        {leaderboardID, start, rowCount, LOAD_SCORES_COLLECTION, LOAD_SCORES_TIMESPAN},
        [self = Ref(this), rows = std::move(rows), completeOnMainThread,
         wasAnswered = std::make_shared<bool>(false)](const GameServiceSdk::ScorePage& page) {
            // Only the first answer for a page counts. A repeated one would lower pagesLeft again
            // and finish the load too early.
            if (self && !std::exchange(*wasAnswered, true)) self->ReceivePage(page, rows, completeOnMainThread);
        });
}

void GooglePlayGamesHelper::ReceivePage(const GameServiceSdk::ScorePage& page, const SharedRows& rows,
                                        const OnPage& onResult) {
    if (!page.isValid) return onResult(false, 0);

    std::vector<std::string> strangers = AddScores(page, *rows);
    if (strangers.empty()) return onResult(true, page.approximateCount);

    // The page succeeds whatever profiles come back; a player without one keeps a row with no name
    // or image. The count is copied because the page reference may be gone by then.
    Host::Get<GameServiceSdk>().LoadProfiles(std::move(strangers),
                                             [self = Ref(this), rows, onResult, playerCount = page.approximateCount](
                                                 const std::vector<GameServiceSdk::Profile>& profiles) {
                                                 if (self) self->AddProfiles(profiles, *rows);
                                                 onResult(true, playerCount);
                                             });
}

std::vector<std::string> GooglePlayGamesHelper::AddScores(const GameServiceSdk::ScorePage& page,
                                                          LeaderboardRows& rows) const {
    std::vector<std::string> strangers;
    for (const GameServiceSdk::Score& score : page.scores) {
        const auto rank = static_cast<int>(score.rank);
        // The two pages can overlap: with ranks 1 to 10 loaded, a centered page of 8 to 12 adds
        // only 11 and 12. The row already present stays, and its profile is not asked for twice.
        if (rows.contains(rank)) continue;

        // A score of 83456 milliseconds becomes the value 83.456 in seconds, while formattedValue
        // holds the plain text "83456".
        LeaderboardData& row = rows[rank] = {.ID = score.playerID,
                                             .rank = rank,
                                             .value = static_cast<float>(score.milliseconds) / 1000,
                                             .formattedValue = std::to_string(score.milliseconds),
                                             .metadata = score.metadata};
        if (const auto cached = _userProfiles.find(score.playerID); cached != _userProfiles.end()) {
            ApplyProfile(cached->second, row);
        } else {
            strangers.push_back(score.playerID);
        }
    }
    return strangers;
}

void GooglePlayGamesHelper::AddProfiles(const std::vector<GameServiceSdk::Profile>& profiles, LeaderboardRows& rows) {
    for (const GameServiceSdk::Profile& profile : profiles) {
        const auto row = std::ranges::find_if(rows, [&](const auto& entry) { return entry.second.ID == profile.ID; });
        // A profile that matches no row is neither shown nor cached.
        if (row == rows.end()) continue;
        ApplyProfile(profile, row->second);
        _userProfiles.emplace(profile.ID, profile);
    }
}

}  // namespace vantrel
