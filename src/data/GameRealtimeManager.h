#pragma once

#include <string>
#include <system_error>
#include <thread>

#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

/// Saves the settings and the game data in one write whenever the application is paused and when it quits, and mutes a
/// paused application outside a race. When a save fails after one that did not, it tells the player once, after the
/// race if one is running: the state waits in memory for the next save that works. So is each copy kept aside of a save
/// file that another program changed. The player's quit, by the lobby's QUIT or the window's close, first looks for
/// such a file, and shows its copy before the game ends; one found at the quit-time save itself, as after SIGTERM, is
/// told on standard error.
class GameRealtimeManager : public SingletonMonoBehaviour<GameRealtimeManager> {
public:
    static constexpr int GARBAGE_COLLECT_TIME = 5;
    static constexpr float QUIT_TIME_OUT = 5;  ///< seconds

    std::thread::id mainThread;
    bool applicationPause = false;
    bool applicationQuit = false;

    /// Null once the application is quitting.
    static GameRealtimeManager* instance() { return CachedInstance(); }
    /// The settings and the game data, in one transaction.
    static void SaveAll();

    bool currentThreadIsMainThread() const { return std::this_thread::get_id() == mainThread; }
    /// Ends the application once no leaderboard request is in flight, or after `QUIT_TIME_OUT`.
    void ApplicationQuit();

private:
    void Created() override;
    void ApplicationPaused(bool paused) override;
    void ApplicationQuitting() override;

    Routine QuitProcess();
    /// The window's close: at once, once a copy kept aside is shown. Asked again meanwhile, it quits.
    void QuitAsked();
    Routine QuitOnceTold();
    /// Keeps aside a save file that another program changed, and waits until the player has closed the popup that
    /// tells where.
    Routine TellChangeBeforeQuit();
    /// Outside a race, while the saves still fail.
    Routine TellSaveFailed(std::error_code error, std::string file);
    Routine TellChangeKeptAside(std::string aside);

    bool _isQuitting = false;
    bool _isTellingBeforeQuit = false;
};

}  // namespace vantrel
