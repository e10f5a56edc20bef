#pragma once

#include <functional>
#include <string>

#include "foundation/tools/ColorTool.h"
#include "services/leaderboards/LeaderboardData.h"

/// The game's only way to the game service, with the texts and icons that go with it. A player who is not signed in is
/// a guest, for whom every operation but `Login` fails at once. Other answers come on a later frame, so a callback
/// holds a `Ref` to whatever it uses.
namespace vantrel::GameServiceHelper {

enum class GameServiceType { TestGameCenter, GooglePlayGames, ApplGameCenter };

using OnResult = std::function<void(bool success)>;
using OnScores = std::function<void(bool success, std::uint64_t playerCount, const LeaderboardRows& rows)>;

inline constexpr GameServiceType gameServiceType = GameServiceType::GooglePlayGames;

bool isAuthenticated();
/// Empty for a guest.
std::string ID();
std::string userName();
std::shared_ptr<Texture> userImage();

void Initialize();
void Login(OnResult onResult);
void Logout();

void SetAchievement(const std::string& achievementID, bool achievement, OnResult onResult);
void ShowAchievementsUI();

// `score` is in seconds. `context` is not sent.
void ReportScore(float score, const std::string& board, OnResult onResult);
void ReportScore(float score, const std::string& board, const std::string& metadata, std::uint64_t context,
                 OnResult onResult);
void ShowLeaderboardUI();

/// Whether a score request is in flight.
bool isLoadScoresRequestProcess();
void LoadScoresRequest(const std::string& leaderboardID, int topScoresRowCount, int playerCenteredRowCount,
                       OnScores onResult);
void CancelLoadScoresRequest();
/// Loads outside the queue.
void LoadScores(const std::string& leaderboardID, int topScoresRowCount, int playerCenteredRowCount, OnScores onResult);

void SaveCloud(const std::string& filename, std::string datas, OnResult onResult);
/// Success with no bytes means that nothing is stored.
void LoadCloud(const std::string& filename, std::function<void(bool success, const std::string& datas)> onResult);

std::string ToLeaderboardTimeString(float time);

inline constexpr const char* image_service = "GooglePlayGames - games controller (512)";
inline constexpr const char* image_leaderboard = "GooglePlayGames - games leaderboards (512)";
inline constexpr Color image_color_service = ColorTool::IntColor(0, 0, 0, 179);

inline constexpr const char* text_login1 =
    "If you do not log in to Google Play Games,\nyou can not share the world record.\nDo you want to continue?";
inline constexpr const char* text_login2 = "You can use the Google Play Games must login.";
inline constexpr const char* text_leaderboard1 = "It failed to connect to Google Leaderboard.\nPlease try again later.";
inline constexpr const char* text_leaderboard2 = "It is connected to Google Leaderboard.\nPlease wait.";
inline constexpr const char* text_leaderboard3 = "Record the score on Google Leaderboard.\nPlease wait.";
inline constexpr const char* text_leaderboard4 =
    "You can not record the scores on Google Leaderboard.\nTry again?\n(Check the status of your network)";
inline constexpr const char* text_leaderboard5 = "An unknown error has not record the score on Google Leaderboard.";
inline constexpr const char* text_saveCloud1 = "Google Cloud Save";
inline constexpr const char* text_saveCloud2 = "It was stored in the Google Cloud.";
inline constexpr const char* text_saveCloud3 = "Save to Google Cloud failed.";
inline constexpr const char* text_loadCloud1 = "Google Cloud Load";
inline constexpr const char* text_loadCloud2 = "There is no data to be loaded from the Google Cloud.";
inline constexpr const char* text_loadCloud3 = "Load from Google Cloud has failed.";
inline constexpr const char* text_leaderboardEmptyTime = "__:__.___";

}  // namespace vantrel::GameServiceHelper
