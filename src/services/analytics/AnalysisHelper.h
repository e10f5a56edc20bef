#pragma once

#include <functional>
#include <string>

namespace vantrel {

/// Where the game reports its named events. An implementation overrides what it collects; the rest is dropped.
class IAnalysisHelper {
public:
    virtual ~IAnalysisHelper() = default;

    virtual void ShowPlacementContent(const std::string& /*name*/, const std::function<void()>& /*onClose*/) {}
    virtual void LogFirstTimeExperience(const std::string& /*name*/) {}
    virtual void LogRetention(const std::string& /*name*/) {}
    virtual void LogBuy(const std::string& /*name*/) {}
    virtual void PromotionShowAD(const std::string& /*name*/) {}
    virtual void LiveOpsShowPopUp(const std::string& /*spaceKey*/) {}
    /// Empty when there is none.
    virtual std::string GetLiveOpsPushDeepLink() { return {}; }
};

namespace AnalysisHelper {

/// The implementation in use, made on the first call.
IAnalysisHelper& instance();

inline void Alive() {
    instance();
}

}  // namespace AnalysisHelper

}  // namespace vantrel
