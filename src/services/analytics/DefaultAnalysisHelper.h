#pragma once

#include "foundation/tools/SingletonMonoBehaviour.h"
#include "services/analytics/AnalysisHelper.h"

namespace vantrel {

/// Starts the analytics SDK and turns its collection on. It passes no event on.
class DefaultAnalysisHelper final : public SingletonMonoBehaviour<DefaultAnalysisHelper>, public IAnalysisHelper {
public:
    static DefaultAnalysisHelper* instance() { return CachedInstance(); }

private:
    void OnInstance() override;

    static void OnTokenReceived(const std::string& /*token*/) {}
    static void OnMessageReceived(const std::string& /*message*/) {}
};

/// An alternative that starts nothing. The game does not use it.
class QuenforAnalysisHelper final : public SingletonMonoBehaviour<QuenforAnalysisHelper>, public IAnalysisHelper {
public:
    static QuenforAnalysisHelper* instance() { return CachedInstance(); }
};

}  // namespace vantrel
