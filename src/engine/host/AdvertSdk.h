#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace vantrel {

/// The platform's advert mediation. Showing a unit uses it up. All events come later, on the main thread.
class AdvertSdk {
public:
    enum class Format { Interstitial, Rewarded };

    /// The events of all units of one format.
    struct Events {
        Event<> loaded;
        Event<> loadFailed;
        Event<> displayFailed;
        Event<> displayed;
        Event<> clicked;
        Event<> revenuePaid;
        Event<> hidden;
        Event<> rewardReceived;  ///< of rewarded units only
    };

    Event<> initialized;
    Events interstitial;
    Events rewarded;

    virtual ~AdvertSdk() = default;

    virtual void SetKey(const std::string& key) = 0;
    virtual void SetUserID(const std::string& userID) = 0;
    virtual void Initialize() = 0;
    virtual void SetMuted(bool muted) = 0;

    virtual void Load(Format format, const std::string& unit) = 0;
    virtual bool IsReady(Format format, const std::string& unit) const = 0;
    virtual void Show(Format format, const std::string& unit) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace vantrel
