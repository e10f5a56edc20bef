#pragma once

#include <string>

#include "engine/host/WallClock.h"

namespace vantrel {

/// The platform's local notifications. Any call may throw a `std::exception`.
class NotificationCenter {
public:
    enum class Importance { Low, Default, High };
    enum class LockScreenVisibility { Secret, Private, Public };

    struct Channel {
        std::string ID;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
        bool bypassesDoNotDisturb = false;
        bool showsBadge = false;
        bool usesLights = false;
        bool vibrates = false;
        LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;
        std::string largeIcon;
        DateTime fireTime;
        int number = 0;
    };

    virtual ~NotificationCenter() = default;

    virtual void Initialize() = 0;
    /// A channel with an empty ID when none is registered under that one.
    virtual Channel GetChannel(const std::string& ID) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelID) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace vantrel
