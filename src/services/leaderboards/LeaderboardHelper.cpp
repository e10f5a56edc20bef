/*
 * Creates boards, caches the newest for each ID and loads the cached ones again on a timer.
 */
#include "services/leaderboards/LeaderboardHelper.h"

#include "foundation/tools/CTime.h"

namespace vantrel {

std::shared_ptr<Leaderboard> LeaderboardHelper::NewLeaderboard(const std::string& leaderboardID) {
    auto board = std::make_shared<Leaderboard>(leaderboardID);
    if (LeaderboardHelper* cache = instance()) cache->_leaderboards[leaderboardID] = board;
    board->LoadScores(nullptr);
    return board;
}

void LeaderboardHelper::Initialize() {
    _autoUpdate = false;
    _autoUpdateTimeCount.Reset(false);
    _leaderboards.clear();
    GameServiceHelper::CancelLoadScoresRequest();
}

void LeaderboardHelper::setAutoUpdate(bool autoUpdate) {
    _autoUpdate = autoUpdate;
    if (autoUpdate) _autoUpdateTimeCount.Reset(false);
}

void LeaderboardHelper::EveryFrame() {
    if (!_autoUpdate || !_autoUpdateTimeCount.Update(CTime::deltaTime()) || !GameServiceHelper::isAuthenticated()) {
        return;
    }

    bool allConnect = true;
    for (const auto& [ID, board] : _leaderboards) {
        allConnect &= board->isConnect();
        // Until all boards have connected, only the unconnected ones are loaded. The pass that
        // finds them all connected loads none; the next one, after the longer period, loads all
        // but those with a load in flight.
        if ((_allConnect || !board->isConnect()) && !board->isLoadScores()) board->LoadScores(nullptr);
    }
    _allConnect |= allConnect;
    if (_allConnect) _autoUpdateTimeCount.checkTime = AUTO_UPDATE_TIME;
}

}  // namespace vantrel
