/*
 * Supplies audio, game service, leaderboard and analysis types whose functions do no work and
 * return null, false, an empty string or another fixed answer, so callers have to cope with a null
 * AudioController, user image or leaderboard.
 */
#pragma once

// Silent stand-ins for the neighbours that are still being written. Each goes when its real header arrives.

#include <memory>
#include <string>
#include <vector>

namespace vantrel {

// Declared outside the unnamed namespace, so that they name the types shared by the whole program;
// inside it, each source file would get its own. Null shared pointers do not need the full
// definitions.
class Leaderboard;
class Texture;

namespace {

struct AudioController {
    struct Category {
        float volume;
    };
    std::vector<Category> categorys;
    float allVolume;
    [[maybe_unused]] static AudioController* instance() { return nullptr; }
};

struct GameServiceHelper {
    [[maybe_unused]] static std::string ID() { return ""; }
    [[maybe_unused]] static std::string userName() { return "Guest"; }
    [[maybe_unused]] static std::shared_ptr<Texture> userImage() { return nullptr; }
    [[maybe_unused]] static bool isAuthenticated() { return false; }
    [[maybe_unused]] static bool isLoadScoresRequestProcess() { return false; }
    [[maybe_unused]] static void CancelLoadScoresRequest() {}
    [[maybe_unused]] static void Logout() {}
};

struct LeaderboardHelper {
    [[maybe_unused]] static std::shared_ptr<Leaderboard> NewLeaderboard(const std::string&) { return nullptr; }
};

struct AnalysisHelper {
    [[maybe_unused]] static AnalysisHelper instance() { return {}; }
    [[maybe_unused]] void LogRetention(const std::string&) {}
    [[maybe_unused]] std::string GetLiveOpsPushDeepLink() { return ""; }
};

}  // namespace
}  // namespace vantrel
