/*
 * Wraps sign-in, achievements, score reports and cloud saves over the platform's game service.
 * Whether a player is signed in is read from the service on each call and not stored here, so a
 * sign-out takes effect at once. The operations check this before they touch the service, which
 * may be absent. Saving and loading in the cloud both open the named file first and go on in the
 * callback with its handle.
 */
#include "services/gameservices/GooglePlayGamesHelper.h"

#include "engine/host/Host.h"
#include "engine/host/WallClock.h"

namespace vantrel {

namespace {

using SavedGame = GameServiceSdk::SavedGame;

// Null both when the host has no game service and when nobody is signed in, so one test covers the
// two cases.
const GameServiceSdk::Profile* LocalUser() {
    const auto* service = Host::Find<GameServiceSdk>();
    return service ? service->localUser() : nullptr;
}

// For use after a check that the service exists, either through Host::Find or through
// isAuthenticated.
GameServiceSdk& Service() {
    return Host::Get<GameServiceSdk>();
}

/// Seconds to whole milliseconds, cut toward zero.
std::int64_t ToMilliseconds(float seconds) {
    // The product is exact in double, so the cut is the only loss: 1.5 gives 1500, and 0.0625
    // gives 62.5 and then 62.
    return static_cast<std::int64_t>(static_cast<double>(seconds) * 1000);
}

/// A caller that does not care for the outcome may pass no callback.
GameServiceSdk::OnResult OrIgnore(GameServiceSdk::OnResult onResult) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    return onResult ? std::move(onResult) : [](bool) {};
}

}  // namespace

bool GooglePlayGamesHelper::isAuthenticated() {
    return LocalUser() != nullptr;
}

std::string GooglePlayGamesHelper::ID() {
    return LocalUser() ? LocalUser()->ID : GUEST_ID;
}

std::string GooglePlayGamesHelper::userName() {
    return LocalUser() ? LocalUser()->userName : GUEST_USER_NAME;
}

std::shared_ptr<Texture> GooglePlayGamesHelper::userImage() {
    return LocalUser() ? LocalUser()->image : nullptr;
}

void GooglePlayGamesHelper::Initialize() {
    // Without a service the flag stays false, so a later call can still activate it.
    if (_initialize || !Host::Find<GameServiceSdk>()) return;
    Service().Activate({.debugLog = false,
                        .scopes = {"profile", "email", "games"},
                        .requestsServerAuthCode = true,
                        .forcesRefreshToken = false,
                        .requestsIdToken = true,
                        .requestsEmail = true,
                        .enablesSavedGames = true,
                        .onInvitation = OnWithInvitation,
                        .onMatch = OnWithMatch});
    _initialize = true;
}

void GooglePlayGamesHelper::Login(OnResult onResult) {
    // A player who is already signed in gets true at once, and a missing service gives false. The
    // callback is called directly, so it must not be empty.
    if (isAuthenticated() || !Host::Find<GameServiceSdk>()) return onResult(isAuthenticated());
    Service().Authenticate(std::move(onResult));
}

void GooglePlayGamesHelper::Logout() {
    if (isAuthenticated()) Service().SignOut();
}

void GooglePlayGamesHelper::SetAchievement(const std::string& achievementID, bool achievement, OnResult onResult) {
    // Comes before the guest check, because that path calls onResult too.
    onResult = OrIgnore(std::move(onResult));
    if (!isAuthenticated()) return onResult(false);
    // Progress is a percentage: 100 unlocks the achievement, and 0 reports no progress.
    Service().ReportProgress(achievementID, achievement ? 100.0 : 0.0, std::move(onResult));
}

void GooglePlayGamesHelper::ShowAchievementsUI() {
    if (isAuthenticated()) Service().ShowAchievements();
}

void GooglePlayGamesHelper::ReportScore(float score, const std::string& board, OnResult onResult) {
    onResult = OrIgnore(std::move(onResult));
    if (!isAuthenticated()) return onResult(false);
    Service().ReportScoreWithoutMetadata(ToMilliseconds(score), board, std::move(onResult));
}

void GooglePlayGamesHelper::ReportScore(float score, const std::string& board, const std::string& metadata,
                                        OnResult onResult) {
    onResult = OrIgnore(std::move(onResult));
    if (!isAuthenticated()) return onResult(false);
    Service().ReportScore(ToMilliseconds(score), board, metadata, std::move(onResult));
}

void GooglePlayGamesHelper::ShowLeaderboardUI() {
    if (isAuthenticated()) Service().ShowLeaderboards();
}

// Shared first step of SaveCloud and LoadCloud. An empty optional means that there is no handle,
// which both report as a failure. The file is read from the network, not from a local copy, and of
// conflicting saves the one with the longest play time wins.
void GooglePlayGamesHelper::GetCloudFileHandle(const std::string& filename,
                                               std::function<void(std::optional<SavedGame>)> onResult) {
    if (!isAuthenticated()) return onResult(std::nullopt);
    Service().OpenSavedGame(filename, GameServiceSdk::DataSource::NetworkOnly,
                            GameServiceSdk::ConflictResolution::LongestPlayTime, std::move(onResult));
}

void GooglePlayGamesHelper::SaveCloud(const std::string& filename, std::string datas, OnResult onResult) {
    // The data moves into the callback because the file has to be open before anything can be
    // committed. The receiver must not be empty, since a guest's failure calls it directly.
    GetCloudFileHandle(filename, [datas = std::move(datas), onResult](const std::optional<SavedGame>& game) {
        if (!game) return onResult(false);
        const DateTime now = WallClock::Now();
        // The divisor is the number of ticks in a millisecond, so 01:00:00 gives 3,600,000.
        const std::int64_t playedMilliseconds = now.timeOfDayTicks() / (DateTime::TICKS_PER_SECOND / 1000);
        Service().CommitSavedGame(*game, {"Saved game at " + now.ToString(), playedMilliseconds}, datas, onResult);
    });
}

void GooglePlayGamesHelper::LoadCloud(const std::string& filename, OnCloudData onResult) {
    GetCloudFileHandle(filename, [onResult = std::move(onResult)](const std::optional<SavedGame>& game) {
        // Failing to open the file is reported as false with no data, which differs from a
        // successful read of an empty save.
        if (!game) return onResult(false, {});
        Service().ReadSavedGame(*game, onResult);
    });
}

}  // namespace vantrel
