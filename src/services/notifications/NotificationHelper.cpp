/*
 * Passes the game's notification calls to the host's NotificationCenter. Each call goes through
 * Attempt, which does nothing when no center is found and turns a std::exception into a debug log
 * line, so callers get no sign of failure. Initialize registers the channel that Send names, so it
 * belongs before the first Send.
 */
#include "services/notifications/NotificationHelper.h"

#include "engine/host/Host.h"
#include "engine/host/NotificationCenter.h"
#include "foundation/android/AndroidTool.h"

namespace vantrel::NotificationHelper {

namespace {

constexpr int FIRST_SDK_LEVEL_WITH_CHANNELS = 26;

template <class Call>
void Attempt(const Call& call) {
    try {
        if (auto* center = Host::Find<NotificationCenter>()) call(*center);
    } catch (const std::exception& error) {
        Log::Debug(std::string("Notifications: ") + error.what());
    }
}

}  // namespace

void Initialize() {
    Attempt([](NotificationCenter& center) {
        const int sdkLevel = AndroidTool::sdkVersion();
        center.Initialize();
        // The center is set up on every system level, the channel only from 26 on. A channel that
        // is already there is not registered again, and an answer with another ID counts as none.
        if (sdkLevel < FIRST_SDK_LEVEL_WITH_CHANNELS || center.GetChannel(CHANNEL_ID).ID == CHANNEL_ID) return;

        center.RegisterChannel({.ID = CHANNEL_ID,
                                .name = "Miscellaneous",
                                .description = "Game",
                                .importance = NotificationCenter::Importance::High,
                                .showsBadge = true,
                                .usesLights = true,
                                .lockScreenVisibility = NotificationCenter::LockScreenVisibility::Private});
    });
}

void Send(const std::string& title, const std::string& text, int number) {
    Attempt([&](NotificationCenter& center) {
        center.Send({title, text, "notification_small_icon", "notification_large_icon", WallClock::Now(), number},
                    CHANNEL_ID);
    });
}

void CancelAll() {
    Attempt([](NotificationCenter& center) { center.CancelAllDisplayed(); });
}

void CancelAllScheduled() {
    Attempt([](NotificationCenter& center) { center.CancelAllScheduled(); });
}

}  // namespace vantrel::NotificationHelper
