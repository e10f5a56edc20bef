#pragma once

#include <functional>
#include <string>

#include "engine/host/AdvertSdk.h"
#include "foundation/tools/EasyScriptableObject.h"
#include "foundation/tools/SingletonMonoBehaviour.h"
#include "services/ads/AdvertResult.h"

namespace vantrel {

/// The advert network's account values. They are never logged.
struct AdvertSettings : EasyScriptableObject<AdvertSettings> {
    static constexpr const char* ASSET_PATH = "Prefab/Manager/AdvertSettings";
    static AdvertSettings& instance() { return CachedInstance(); }

    std::string SDK_KEY;
    std::string NOTIFICATION_AD_UNIT_ID;
    std::string INTERSTITIAL_AD_UNIT_ID;
    std::string REWARDED_AD_UNIT_ID;

    void Describe(Fields& fields);
};

/// Starts the advert SDK, keeps its three units loaded, and shows them. A request gets at most one result, and a newer
/// request replaces a pending one without answering it. A failed load is tried again after 2, 4, 8... seconds.
class AdvertHelper final : public SingletonMonoBehaviour<AdvertHelper> {
public:
    using OnResult = std::function<void(AdvertResult)>;

    /// Null only while the application quits.
    static AdvertHelper* instance() { return CachedInstance(); }

    void Initialize() { InitializeSDK(); }

    /// Shows the rewarded advert or the interstitial. One that is not loaded answers `NoInitialize` at once.
    void Play(bool reward, OnResult onResult);
    void ShowNotification(OnResult onResult);
    /// Hands a result to the pending receiver, if there is one.
    void Result(AdvertResult result);
    static void ShowMediationDebugger();

    static void LoadInterstitial();
    static void LoadRewardedAd();

private:
    void OnInstance() override { InitializeSDK(); }

    void InitializeSDK();
    void InitializeInterstitialAds(AdvertSdk::Events& events);
    void InitializeRewardedAds(AdvertSdk::Events& events);
    void Subscribe(Event<>& event, void (AdvertHelper::*handler)());
    void Show(AdvertSdk::Format format, const std::string& unit, OnResult onResult);
    void RetryLater(int& attempt, void (*load)());
    void Finish(AdvertResult result, void (*load)());

    void OnInterstitialLoadedEvent() { _interstitialAdsRetryAttempt = 0; }
    void OnInterstitialLoadFailedEvent() { RetryLater(_interstitialAdsRetryAttempt, LoadInterstitial); }
    void OnInterstitialAdFailedToDisplayEvent() { Finish(AdvertResult::Fail, LoadInterstitial); }
    void OnInterstitialDisplayedEvent() {}
    void OnInterstitialClickedEvent() {}
    void OnInterstitialAdRevenuePaidEvent() {}
    void OnInterstitialDismissedEvent() { Finish(AdvertResult::Complete, LoadInterstitial); }

    void OnRewardedAdLoadedEvent() { _rewardedAdsRetryAttempt = 0; }
    void OnRewardedAdLoadFailedEvent() { RetryLater(_rewardedAdsRetryAttempt, LoadRewardedAd); }
    void OnRewardedAdFailedToDisplayEvent() { Finish(AdvertResult::Fail, LoadRewardedAd); }
    void OnRewardedAdDisplayedEvent() {}
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdRevenuePaidEvent() {}
    void OnRewardedAdHiddenEvent() { Finish(AdvertResult::Skip, LoadRewardedAd); }
    void OnRewardedAdReceivedRewardEvent() { Result(AdvertResult::Complete); }

    int _interstitialAdsRetryAttempt = 0;  ///< failed loads in a row, of both interstitial units
    int _rewardedAdsRetryAttempt = 0;
    OnResult _onResult;
};

}  // namespace vantrel
