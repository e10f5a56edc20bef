// The screen that waits for an advert. It shows the busy overlay, has one advert played, and reports exactly one result
// to its caller, after it has closed. When a rewarded advert earns nothing, it tells the player why. Its waits run on
// the engine's time, which stands still while an advert covers the game, so the fail-safe never ends a long advert.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/UI_BasicMonitor.h"
#include "services/ads/AdvertResult.h"

namespace vantrel {

class UI_Advertise final : public UI_BasicMonitor {
public:
    using Result = AdvertResult;
    using OnResult = std::function<void(Result)>;
    enum class Type { AdNetworkA, AdNetworkB, AdNetworkC };

    static constexpr float RESULT_DELAY = 1;    ///< Seconds from the advert's answer to the report.
    static constexpr float RESULT_TIMEOUT = 5;  ///< Seconds without an answer after which it reports `Fail`.

    /// `skippable` asks for an interstitial, and otherwise the advert is a rewarded one. One mediator serves every
    /// network and placement, so `advertiseType` and `subID` change nothing.
    static UI_Advertise* Show(Type advertiseType, const std::string& subID, bool skippable, OnResult onResult);

private:
    void Started() override;

    /// Replaces any report that is still waiting.
    void ScheduleReport(Result result, float delay);
    Routine ReportProcess(Result result, float delay);

    bool _skippable = false;
    OnResult _onResult;
};

}  // namespace vantrel
