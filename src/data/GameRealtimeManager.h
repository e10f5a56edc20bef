#pragma once

#include <string>
#include <system_error>
#include <thread>

#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

/// Saves the settings and the game data in one write whenever the application is paused and when it quits, and mutes a
/// paused application outside a race. When a save fails after one that did not, it tells the player once, after the
/// race if one is running: the state waits in memory for the next save that works. So is each copy kept aside of a save
/// file that another program changed. The player's quit, by the lobby's QUIT or the window's close, saves first and
/// tells what that met before the game ends: a copy kept aside, or a save that fails, which keeps the game open until
/// the player quits again. What the quit-time save itself meets, as after SIGTERM, is told on standard error.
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
    /// The window's close: once the save before it is told. Asked again meanwhile, it quits.
    void QuitAsked();
    Routine QuitOnceSaved();
    /// Saves, and waits until the player has read what that met: the copy kept aside of a save file that another
    /// program changed, or a save that fails, which holds the quit back once.
    Routine SaveBeforeQuit();
    /// Shows `text` and waits until the player closes it.
    Routine Tell(std::string text);
    /// Outside a race, while the saves still fail.
    Routine TellSaveFailed(std::error_code error, std::string file);
    Routine TellChangeKeptAside(std::string aside);

    bool _isQuitting = false;
    bool _isTellingBeforeQuit = false;
    bool _isQuitHeld = false;   ///< the save before the quit failed, and the game stays open
    bool _hasHeldQuit = false;  ///< once: the next quit ends the game whatever its save meets
    std::error_code _failure;   ///< why the saves fail, while they do
    std::string _failedFile;    ///< and the file that they fail on
    bool _isPopupOpen = false;
};

}  // namespace vantrel
