#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"

namespace vantrel {

/// The platform's analytics and push messaging.
class AnalyticsSdk {
public:
    Event<const std::string&> tokenReceived;
    Event<const std::string&> messageReceived;

    virtual ~AnalyticsSdk() = default;

    /// Answers later, on the main thread.
    virtual void CheckDependencies(std::function<void(bool available)> onResult) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace vantrel
