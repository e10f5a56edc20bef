#pragma once

#include <memory>
#include <set>

#include "desktop/services/PlatformView.h"
#include "engine/host/AdvertSdk.h"

namespace vantrel {

class Label;
class Sprite;

/// A full-screen card in an advert's place. It can always be closed; a rewarded one first counts down.
class AdvertCard final : public PlatformView {
public:
    /// `onReward` is called when the countdown ends, and is null for a card without one.
    static AdvertCard& Show(std::function<void()> onReward);

    void Describe(Fields& fields) override;

private:
    void Tick(float age) override;

    Ref<GameObject> _countdown;
    Ref<Label> _secondsLeft;
    Ref<Sprite> _ring;
    Ref<GameObject> _earned;
    float _rewardTime = 5;  ///< seconds
    std::function<void()> _onReward;
};

/// Adverts that need no network: every unit loads, and shows as an `AdvertCard`.
class LocalAdverts : public AdvertSdk, public std::enable_shared_from_this<LocalAdverts> {
public:
    void SetKey(const std::string& /*key*/) override {}
    void SetUserID(const std::string& /*userID*/) override {}
    void Initialize() override { RaiseLater(initialized); }
    void SetMuted(bool /*muted*/) override {}

    void Load(Format format, const std::string& unit) override;
    bool IsReady(Format /*format*/, const std::string& unit) const override { return _loadedUnits.contains(unit); }
    void Show(Format format, const std::string& unit) override;
    void ShowMediationDebugger() override;

protected:
    Events& EventsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }
    void RaiseLater(Event<>& event);

private:
    /// A call that raises one of this object's events, if the object still exists.
    std::function<void()> Raiser(Event<>& event);

    std::set<std::string> _loadedUnits;
};

}  // namespace vantrel
