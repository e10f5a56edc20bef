/*
 * Runs the purchase of a replaceable motorbike part, whatever its kind. `_kind` supplies pointers
 * to members and functions, so the same steps read and write the right fields for each sort of
 * part. A press leads to a refusal, an advert or a payment, and the last two meet in Replace,
 * which fits the part, saves and closes the screen. Parts are handled as references to catalogue
 * records, which must outlive the screen.
 */
#include "screens/lobby/shop/UI_PurchasePart.h"

#include "data/GameData.h"
#include "data/GameEnvironment.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Shop.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

constexpr double METRES_PER_KILOMETRE = 1000;

// A motorbike must be selected, since the pointer is followed without a check.
PurchaseMotorbike& SelectedMotorbike() {
    return *GameData::instance().selectPurchaseMotorbike();
}

std::string SpeedText(float speed) {
    return GameEnvironment::ToLocalizeSpeedString(speed, false);
}

// The sign is written here, so `toText` gets the absolute value: a speed of -5 gives the localised
// "Speed", then " -" and the text for 5. A zero effect gives an empty string, without a line
// break, so it leaves no gap in the list.
std::string EffectLine(const std::string& key, float effect, std::string (*toText)(float)) {
    if (effect == 0) return "";
    return Localization::Get(key) + (effect > 0 ? " +" : " -") + toText(std::abs(effect)) + "\n";
}

}  // namespace

std::string UI_PurchasePart::EffectsText(const PerformanceData& part) {
    // The string belongs to StringBuilderTool and is only borrowed here; returning by value hands
    // the caller a copy.
    std::string& text = StringBuilderTool::Empty2();
    text += EffectLine("Speed", part.speed, SpeedText);
    text += EffectLine("Torque", part.torque, SingleTool::ToStringN_);
    // The division affects just the displayed number, not the stored curve.
    text += EffectLine("Curve", part.curve / UI_Shop::SHOW_CURVE_DIV, SingleTool::ToStringN_);
    text += EffectLine("Brake", part.brake, SingleTool::ToStringN_);
    // Mileage comes last and has no zero test, so the text ends without a line break.
    text += Localization::Get("Mileage") + " ";
    text += GameEnvironment::ToLocalizeDistanceString(part.mileage, METRES_PER_KILOMETRE, true);
    return text;
}

void UI_PurchasePart::Started() {
    _advertise = &(GameData::instance().*_kind.limiter);
    UI_AdvertisePurchase::Started();
    const PurchaseMotorbike& motorbike = SelectedMotorbike();
    const int fittedIndex = _kind.findSubIndex(*motorbike.data, motorbike.*_kind.fittedID);
    // The list is given the row before the fitted part as its starting point: index 4 gives 3.
    // Index 0, or a negative one, gives 0.
    FillList((motorbike.data->*_kind.usableIDs).size(), std::max(fittedIndex - 1, 0));
}

void UI_PurchasePart::OnSetItem(UI_Shop_UILinker& row) {
    const PurchaseMotorbike& motorbike = SelectedMotorbike();
    const int ID = (motorbike.data->*_kind.usableIDs)[row.itemIndex];
    const PerformanceData& part = *(GameData::instance().*_kind.find)(ID);
    row.data = &part;
    row.select->SetActive(ID == motorbike.*_kind.fittedID);
    row.title->setText(part.fullName());
    row.contents->setText(EffectsText(part));
    row.image->setSpriteName(part.preshotSpriteName);
    // An advert part does not show a price even if it has one. OnItemClick tests in the same
    // order, so the press matches the button.
    if (part.advertise) {
        OfferForAdvertise(row);
    } else if (HasPrice(part)) {
        row.OfferFor(PriceOf(part));
    }
}

// An engine oil always shows its oil price. A tire without a price in either currency leaves the row's buttons as they
// were.
bool UI_PurchasePart::HasPrice(const PerformanceData& part) const {
    return !_kind.isSoldForCoins || part.coin > 0 || part.oil > 0;
}

void UI_PurchasePart::OnItemClick(const UI_Shop_UILinker& row) {
    const PerformanceData& part = row.record<const PerformanceData>();
    const PurchaseMotorbike& motorbike = SelectedMotorbike();
    // The fitted part is refused only at full condition. At a ratio of 0.6 it can be bought again
    // to renew it.
    if (part.ID == motorbike.*_kind.fittedID && (motorbike.*_kind.conditionRatio)() >= 1) {
        Dialogs::Tell("Already the highest performance.");
    } else if (part.advertise) {
        OfferAdvertise(part);
    } else if (Checkout::CheckFunds(PriceOf(part))) {
        Confirm(Checkout::BUY_QUESTION, [this, &part] { Checkout::SaveTogether([&] { Buy(part); }); });
    }
}

Price UI_PurchasePart::PriceOf(const PerformanceData& part) const {
    return _kind.isSoldForCoins ? Price::CoinOrElseOil(part.coin, part.oil) : Price::InOil(part.oil);
}

/// Warns first when the fitted part, worn as it is, does at least as well.
void UI_PurchasePart::OfferAdvertise(const PerformanceData& part) {
    const PurchaseMotorbike& motorbike = SelectedMotorbike();
    const PerformanceData& fitted = *(motorbike.*_kind.fittedData);
    // The fitted part counts for what its wear has left: an effect of 10 at a ratio of 0.6 counts
    // as 6. An offered part of 8 goes straight to the advert, while one of exactly 6 brings the
    // warning.
    const float effectLeft = (motorbike.*_kind.conditionRatio)() * fitted.*_kind.comparedEffect;
    if (part.*_kind.comparedEffect > effectLeft) return WatchAdvertise(part);

    const std::string warning =
        Localization::Get("Better performance, even if the current {0} 100%.\nWould you buy this product?");
    // The touch event and the limiter check wait in WatchAdvertise until the player agrees.
    Confirm(stringTool::Format(warning, {part.fullName()}), [this, &part] { WatchAdvertise(part); });
}

void UI_PurchasePart::WatchAdvertise(const PerformanceData& part) {
    Checkout::LogRetention(_kind.advertTouchEvent);
    ShowAdvertise(UI_Advertise::Type::AdNetworkC, "", false, [this, &part] {
        Checkout::LogRetention(_kind.advertRewardEvent);
        Replace(part);
    });
}

void UI_PurchasePart::Buy(const PerformanceData& part) {
    const Price price = PriceOf(part);
    // A kind may have no event for a currency; the payment then goes through without a log entry.
    if (const char* event = price.isOil() ? _kind.oilPaymentEvent : _kind.coinPaymentEvent) {
        Checkout::LogRetention(event);
    }
    Checkout::Pay(price);
    Replace(part);
}

void UI_PurchasePart::Replace(const PerformanceData& part) {
    PurchaseMotorbike& motorbike = SelectedMotorbike();
    // The ID and the data pointer must change together: the list marks the fitted row by the ID,
    // while OfferAdvertise compares through the pointer.
    motorbike.*_kind.fittedID = part.ID;
    motorbike.*_kind.fittedData = &part;
    // When the same part is bought again, this is the one of the three values that changes.
    motorbike.*_kind.mileageAfterChange = 0;
    GameData::instance().SavePurchaseMotorbikes();
    // Refit runs after the assignments, so it finds the motorbike already holding the new part.
    Refit(part);

    AudioController::PlayAtListener(_kind.audioID);
    Close();
    GameData::instance().SetRewardEvent(_kind.rewardEvent);
    UI_ProductPopup::Show(part.preshotSpriteName, part.name);
}

}  // namespace vantrel
