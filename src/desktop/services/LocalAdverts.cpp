/*
 * Serves adverts without a network: a unit counts as loaded once it is asked for, and showing it
 * opens a card of the game's own. Outcomes reach the game as events, either posted through the
 * engine or raised by the card when its countdown ends or it is dismissed. Those calls hold the
 * adverts weakly, so a late one does nothing.
 */
#include "desktop/services/LocalAdverts.h"

#include "engine/assets/Fields.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {

AdvertCard& AdvertCard::Show(std::function<void()> onReward) {
    auto& card = Open<AdvertCard>();
    card._onReward = std::move(onReward);
    card._countdown->SetActive(card._onReward != nullptr);
    card.Tick(0);
    return card;
}

void AdvertCard::Describe(Fields& fields) {
    PlatformView::Describe(fields);
    fields.Add("countdown", _countdown);
    fields.Add("secondsLeft", _secondsLeft);
    fields.Add("ring", _ring);
    fields.Add("earned", _earned);
    fields.Add("rewardTime", _rewardTime);
}

void AdvertCard::Tick(float age) {
    if (!_onReward) return;
    // Rounded up, so that 0 shows only once the time is over: of 5 seconds, an age of 4.2 reads 1.
    _secondsLeft->setText(std::to_string(static_cast<int>(std::ceil(_rewardTime - age))));
    _ring->setFillAmount(age / _rewardTime);
    if (age < _rewardTime) return;

    _countdown->SetActive(false);
    _earned->SetActive(true);
    // Emptied before the call, so that later ticks return at the top and the reward comes once.
    std::exchange(_onReward, nullptr)();
}

std::function<void()> LocalAdverts::Raiser(Event<>& event) {
    return [weak = weak_from_this(), &event] {
        if (const auto self = weak.lock()) event();
    };
}

void LocalAdverts::RaiseLater(Event<>& event) {
    Engine::Post(Raiser(event));
}

void LocalAdverts::Load(Format format, const std::string& unit) {
    _loadedUnits.insert(unit);
    RaiseLater(EventsOf(format).loaded);
}

void LocalAdverts::Show(Format format, const std::string& unit) {
    Events& events = EventsOf(format);
    // One load is good for one showing.
    if (_loadedUnits.erase(unit) == 0) return RaiseLater(events.displayFailed);

    AdvertCard& card = AdvertCard::Show(format == Format::Rewarded ? Raiser(events.rewardReceived) : nullptr);
    card.onDismissed = Raiser(events.hidden);
    RaiseLater(events.displayed);
}

void LocalAdverts::ShowMediationDebugger() {
    Log::Info("Adverts: the game's own cards, " + std::to_string(_loadedUnits.size()) + " units loaded.");
}

}  // namespace vantrel
