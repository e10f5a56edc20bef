/*
 * Supplies the analytics receiver and switches the SDK's collection on once its dependency check
 * succeeds.
 */
#include "services/analytics/DefaultAnalysisHelper.h"

#include "engine/host/AnalyticsSdk.h"
#include "engine/host/Host.h"

namespace vantrel {

IAnalysisHelper& AnalysisHelper::instance() {
    // The base class drops every event, so callers get a usable reference even when the singleton
    // is null.
    static IAnalysisHelper whileQuitting;
    IAnalysisHelper* helper = DefaultAnalysisHelper::instance();
    return helper ? *helper : whileQuitting;
}

void DefaultAnalysisHelper::OnInstance() {
    auto* sdk = Host::Find<AnalyticsSdk>();
    if (!sdk) return;
    sdk->CheckDependencies([sdk](bool available) {
        if (!available) return;
        sdk->SetCollectionEnabled(true);
        sdk->tokenReceived.Add(OnTokenReceived);
        sdk->messageReceived.Add(OnMessageReceived);
    });
}

}  // namespace vantrel
