#pragma once

#include "engine/host/AnalyticsSdk.h"
#include "engine/scene/Engine.h"

namespace vantrel {

/// Analytics that collect and send nothing.
class LocalAnalytics final : public AnalyticsSdk {
public:
    void CheckDependencies(std::function<void(bool available)> onResult) override {
        Engine::Post([onResult = std::move(onResult)] { onResult(true); });
    }
    void SetCollectionEnabled(bool /*enabled*/) override {}
};

}  // namespace vantrel
