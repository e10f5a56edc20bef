/*
 * Forwards the game's calls to the wrapper class named by the alias below, so callers do not
 * depend on that class. Most calls go to its static methods and need no instance. Initialization
 * and score loading use state held by the singleton, so they fetch the instance and check it for
 * null first. Callbacks are moved through, and the wrapper decides when they are answered.
 */
#include "services/gameservices/GameServiceHelper.h"

#include "foundation/tools/LapTime.h"
#include "services/gameservices/GooglePlayGamesHelper.h"

namespace vantrel::GameServiceHelper {

using Wrapper = GooglePlayGamesHelper;

bool isAuthenticated() {
    return Wrapper::isAuthenticated();
}

std::string ID() {
    return Wrapper::ID();
}

std::string userName() {
    return Wrapper::userName();
}

std::shared_ptr<Texture> userImage() {
    return Wrapper::userImage();
}

void Initialize() {
    // Without an instance there is nothing to activate, and the call does nothing.
    if (Wrapper* wrapper = Wrapper::instance()) wrapper->Initialize();
}

void Login(OnResult onResult) {
    Wrapper::Login(std::move(onResult));
}

void Logout() {
    Wrapper::Logout();
}

void SetAchievement(const std::string& achievementID, bool achievement, OnResult onResult) {
    Wrapper::SetAchievement(achievementID, achievement, std::move(onResult));
}

void ShowAchievementsUI() {
    Wrapper::ShowAchievementsUI();
}

void ReportScore(float score, const std::string& board, OnResult onResult) {
    Wrapper::ReportScore(score, board, std::move(onResult));
}

// The context is accepted for the caller's sake and dropped here; score, board and metadata go on.
void ReportScore(float score, const std::string& board, const std::string& metadata, std::uint64_t /*context*/,
                 OnResult onResult) {
    Wrapper::ReportScore(score, board, metadata, std::move(onResult));
}

void ShowLeaderboardUI() {
    Wrapper::ShowLeaderboardUI();
}

bool isLoadScoresRequestProcess() {
    const Wrapper* wrapper = Wrapper::instance();
    // No instance counts as no request in flight.
    return wrapper && wrapper->isLoadScoresRequestProcess();
}

void LoadScoresRequest(const std::string& leaderboardID, int topScoresRowCount, int playerCenteredRowCount,
                       OnScores onResult) {
    Wrapper* wrapper = Wrapper::instance();
    // Without an instance the request is dropped and onResult is not called, so a caller must not
    // rely on an answer during shutdown.
    if (wrapper)
        wrapper->LoadScoresRequest(leaderboardID, topScoresRowCount, playerCenteredRowCount, std::move(onResult));
}

void CancelLoadScoresRequest() {
    if (Wrapper* wrapper = Wrapper::instance()) wrapper->CancelLoadScoresRequest();
}

void LoadScores(const std::string& leaderboardID, int topScoresRowCount, int playerCenteredRowCount,
                OnScores onResult) {
    Wrapper* wrapper = Wrapper::instance();
    // Starts at once, even while a queued request is in flight, and does not change what
    // isLoadScoresRequestProcess reports. Without an instance onResult is not called.
    if (wrapper) wrapper->LoadScores(leaderboardID, topScoresRowCount, playerCenteredRowCount, std::move(onResult));
}

void SaveCloud(const std::string& filename, std::string datas, OnResult onResult) {
    Wrapper::SaveCloud(filename, std::move(datas), std::move(onResult));
}

void LoadCloud(const std::string& filename, std::function<void(bool success, const std::string& datas)> onResult) {
    Wrapper::LoadCloud(filename, std::move(onResult));
}

// Takes seconds, as ReportScore does, and uses the game's own lap time format.
std::string ToLeaderboardTimeString(float time) {
    return LapTime::ToString(time);
}

}  // namespace vantrel::GameServiceHelper
