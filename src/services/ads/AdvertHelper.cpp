/*
 * Connects the SDK's advert events to one pending receiver and to the reloads. Starting the SDK
 * leads, through its initialized event, to the subscriptions and the first loads. A show request
 * stores its receiver and then either displays a loaded unit or answers at once. After that the
 * SDK's events drive everything: a display failure or a closed advert answers the receiver and
 * loads again, and a failed load schedules a retry.
 */
#include "services/ads/AdvertHelper.h"

#include "engine/host/Host.h"
#include "foundation/tools/SystemTool.h"

namespace vantrel {

using Format = AdvertSdk::Format;

void AdvertSettings::Describe(Fields& fields) {
    fields.Add("SDK_KEY", SDK_KEY);
    fields.Add("NOTIFICATION_AD_UNIT_ID", NOTIFICATION_AD_UNIT_ID);
    fields.Add("INTERSTITIAL_AD_UNIT_ID", INTERSTITIAL_AD_UNIT_ID);
    fields.Add("REWARDED_AD_UNIT_ID", REWARDED_AD_UNIT_ID);
}

void AdvertHelper::InitializeSDK() {
    auto* sdk = Host::Find<AdvertSdk>();
    if (!sdk) return;

    // InitializeSDK runs from both OnInstance and Initialize, so the earlier handler is removed
    // first. The new one is added before sdk->Initialize(), so that the event cannot be missed.
    sdk->initialized.Remove(*this);
    sdk->initialized.Add(*this, [this, sdk] {
        InitializeInterstitialAds(sdk->interstitial);
        InitializeRewardedAds(sdk->rewarded);
    });
    sdk->SetKey(AdvertSettings::instance().SDK_KEY);
    sdk->SetUserID(SystemTool::deviceUniqueID());
    sdk->Initialize();
    sdk->SetMuted(false);
}

void AdvertHelper::Subscribe(Event<>& event, void (AdvertHelper::*handler)()) {
    // Removing before adding keeps a single handler on the event when the SDK is initialized
    // again. A second one would answer and reload twice.
    event.Remove(*this);
    event.Add(*this, [this, handler] { (this->*handler)(); });
}

void AdvertHelper::InitializeInterstitialAds(AdvertSdk::Events& events) {
    Subscribe(events.loaded, &AdvertHelper::OnInterstitialLoadedEvent);
    Subscribe(events.loadFailed, &AdvertHelper::OnInterstitialLoadFailedEvent);
    Subscribe(events.displayFailed, &AdvertHelper::OnInterstitialAdFailedToDisplayEvent);
    Subscribe(events.displayed, &AdvertHelper::OnInterstitialDisplayedEvent);
    Subscribe(events.clicked, &AdvertHelper::OnInterstitialClickedEvent);
    Subscribe(events.revenuePaid, &AdvertHelper::OnInterstitialAdRevenuePaidEvent);
    Subscribe(events.hidden, &AdvertHelper::OnInterstitialDismissedEvent);
    LoadInterstitial();
}

void AdvertHelper::InitializeRewardedAds(AdvertSdk::Events& events) {
    Subscribe(events.loaded, &AdvertHelper::OnRewardedAdLoadedEvent);
    Subscribe(events.loadFailed, &AdvertHelper::OnRewardedAdLoadFailedEvent);
    Subscribe(events.displayFailed, &AdvertHelper::OnRewardedAdFailedToDisplayEvent);
    Subscribe(events.displayed, &AdvertHelper::OnRewardedAdDisplayedEvent);
    Subscribe(events.clicked, &AdvertHelper::OnRewardedAdClickedEvent);
    Subscribe(events.revenuePaid, &AdvertHelper::OnRewardedAdRevenuePaidEvent);
    Subscribe(events.hidden, &AdvertHelper::OnRewardedAdHiddenEvent);
    Subscribe(events.rewardReceived, &AdvertHelper::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

// Both units have the interstitial format and share its events, which do not tell here which unit
// they concern. Every reload therefore asks for both.
void AdvertHelper::LoadInterstitial() {
    Host::Get<AdvertSdk>().Load(Format::Interstitial, AdvertSettings::instance().NOTIFICATION_AD_UNIT_ID);
    Host::Get<AdvertSdk>().Load(Format::Interstitial, AdvertSettings::instance().INTERSTITIAL_AD_UNIT_ID);
}

void AdvertHelper::LoadRewardedAd() {
    Host::Get<AdvertSdk>().Load(Format::Rewarded, AdvertSettings::instance().REWARDED_AD_UNIT_ID);
}

void AdvertHelper::RetryLater(int& attempt, void (*load)()) {
    // The counter is raised before it is used, so the first failure (0 to 1) waits 2 seconds and
    // the third (2 to 3) waits 8. A successful load sets it back to 0.
    Invoke(std::ldexp(1.0f, ++attempt), load);
}

void AdvertHelper::Play(bool reward, OnResult onResult) {
    const AdvertSettings& settings = AdvertSettings::instance();
    Show(reward ? Format::Rewarded : Format::Interstitial,
         reward ? settings.REWARDED_AD_UNIT_ID : settings.INTERSTITIAL_AD_UNIT_ID, std::move(onResult));
}

void AdvertHelper::ShowNotification(OnResult onResult) {
    Show(Format::Interstitial, AdvertSettings::instance().NOTIFICATION_AD_UNIT_ID, std::move(onResult));
}

void AdvertHelper::Show(Format format, const std::string& unit, OnResult onResult) {
    // Stored before the SDK is asked, so that Result finds the receiver even when the answer comes
    // at once.
    _onResult = std::move(onResult);
    auto* sdk = Host::Find<AdvertSdk>();
    if (sdk && sdk->IsReady(format, unit)) {
        sdk->Show(format, unit);
    } else {
        Result(AdvertResult::NoInitialize);
    }
}

void AdvertHelper::Result(AdvertResult result) {
    // The field is emptied before the call, so a receiver may start another request without its
    // new callback being wiped. It also settles rewarded adverts: a reward answers Complete, and
    // the Skip from the later hidden event finds nobody waiting.
    if (const OnResult receiver = std::exchange(_onResult, nullptr)) receiver(result);
}

void AdvertHelper::Finish(AdvertResult result, void (*load)()) {
    Result(result);
    load();
}

void AdvertHelper::ShowMediationDebugger() {
    Host::Get<AdvertSdk>().ShowMediationDebugger();
}

}  // namespace vantrel
