// Buying a motorbike, a suit or a helmet.
#include "screens/lobby/shop/UI_Shop.h"

#include <memory>
#include <optional>

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "foundation/audio/AudioController.h"
#include "foundation/storage/InvariantText.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "race/motorbike/MotorbikeController.h"
#include "screens/lobby/shop/Checkout.h"
#include "screens/lobby/shop/UI_Advertise.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

// RewardEventFor compares with this text to tell a motorbike from gear, so BuyProcess must be
// given exactly this name.
constexpr const char* MOTORBIKE_EVENT_NAME = "Motorbike";

/// Going through no selection rebuilds the model even when the index stays the same.
void Reselect(void (GameData::*setIndex)(int), int index) {
    (GameData::instance().*setIndex)(-1);
    (GameData::instance().*setIndex)(index);
}

/// Nothing for an item that is free, or that an advert pays for.
std::optional<Price> PriceFor(const std::string& buttonName, const GameObjectData& data) {
    // The texts must match the buttons' object names, because any name other than these two and
    // "Oil Button" is priced in coins.
    if (buttonName == "Advertise Button" || buttonName == "Free Button") return std::nullopt;
    return buttonName == "Oil Button" ? Price::InOil(data.oil) : Price{Price::Currency::Coin, data.coin};
}

// A motorbike of class A gives "A class motorbike first purchase", while a suit gives "Suit first
// purchase" whatever its class.
std::string RewardEventFor(const std::string& eventName, const GameObjectData& data) {
    return (eventName == MOTORBIKE_EVENT_NAME ? data.class_ + " class motorbike" : eventName) + " first purchase";
}

/// One purchase, from the player's Yes onward. Its popups and its advert each keep a copy.
struct Purchase {
    void Begin() const;
    void Complete() const;
    void Pay() const;
    void AskToUse() const;

    // Tested before the actions run, because they capture the screen as a plain pointer and a
    // popup or an advert can answer after it has gone.
    Ref<UI_Shop> shop;
    std::string eventName;
    std::string rewardEvent;
    bool isForAdvertise = false;
    std::optional<Price> price;
    // The add action has to run before the select action, since it stores the index that the
    // latter reads.
    UI_Shop::Action add;
    UI_Shop::Action saveList;
    UI_Shop::Action saveSelection;
    UI_Shop::Action select;
};

// Without an advert the purchase completes at once. With one, it completes only on the result
// Complete, and any other result leaves nothing paid and nothing added.
void Purchase::Begin() const {
    if (!isForAdvertise) return Complete();
    Checkout::LogRetention("ad_touch_enter_shop_motorbike");
    UI_Advertise::Show(UI_Advertise::Type::AdNetworkB, "rewardedVideo", false, [*this](UI_Advertise::Result result) {
        if (result == UI_Advertise::Result::Complete) Checkout::SaveTogether([this] { Complete(); });
    });
}

void Purchase::Complete() const {
    if (!shop) return;
    // The payment and the item belong to one save. The list is saved after the add action, or it
    // would be written without the new item.
    Checkout::SaveTogether([this] {
        Pay();
        add();
        saveList();
        saveSelection();
    });
    AudioController::PlayAtListener(UI_Shop::PURCHASE_AUDIO_ID);
    Dialogs::Tell("Products have completed the purchase.", [*this] { AskToUse(); });
}

// A free item is neither for an advert nor has a price, so it passes through here with nothing
// done. An advert purchase is recorded in the settings instead of being charged.
void Purchase::Pay() const {
    if (isForAdvertise) {
        GameSetting::instance().purchaseMotorbikeAdvertise = true;
        GameSetting::instance().Save();
    } else if (price) {
        // A suit paid for in oil logs "use_oil_buy_suit".
        Checkout::LogRetention((price->isOil() ? "use_oil_buy_" : "use_coin_buy_") + InvariantText::ToLower(eventName));
        Checkout::Pay(*price);
    }
}

void Purchase::AskToUse() const {
    Dialogs::Ask("Would you like to use this product, right?", [*this](bool yes) {
        // The item is already owned at this point, so a No only leaves the selection alone. The
        // reward event is set after either answer.
        if (yes && shop) select();
        GameData::instance().SetRewardEvent(rewardEvent);
    });
}

}  // namespace

/// What sets a suit apart from a helmet.
struct UI_Shop::GearKind {
    const char* eventName;
    Tab tab;
    // Takes a catalogue ID and returns the index that setSelection expects. The preview goes by
    // the ID again, so the two numbers must not be mixed up.
    int (GameData::*add)(int ID);
    void (GameData::*saveList)() const;
    void (GameData::*setSelection)(int index);
    void (GameData::*saveSelection)() const;
    void (UI_Shop::*preview)(int ID);
    const char* changeAudioID;
};

void UI_Shop::UI_OnMotorbikeBuyClick(GameObject& button) {
    // The colour is settled at the press. Paging the row later does not change what this purchase
    // buys, as the reference leads to the catalogue entry and not to the row.
    const MotorbikeData& data = MotorbikeOnPage(*button.GetComponentInParent<UI_Shop_MotorbikeUILinker>());
    GameData& gameData = GameData::instance();
    // Shared, because the actions are copied into std::function objects and again with each copy
    // of the purchase. A plain captured int would leave the select action with its own zero
    // instead of the index that the add action found.
    const auto PurchaseIndex = std::make_shared<int>(0);

    const auto add = [this, &gameData, &data, PurchaseIndex] {
        Checkout::LogRetention("lv" + std::to_string(gameData.level.value()) + "_buy_bike_" +
                               InvariantText::ToLower(data.class_));
        *PurchaseIndex = gameData.AddPurchaseMotorbike(data.ID, data.defaultEngineOilID, data.defaultTireID);
        // Runs once the motorbike is in the player's list, so that its row is redrawn as owned.
        ListOf(MOTORBIKE_TAB).Refresh();
    };
    // Runs only after the player's Yes to using the motorbike, so the index has been filled in by
    // then.
    const auto select = [this, &gameData, &data, PurchaseIndex] {
        PreviewMotorbike(data);
        Reselect(&GameData::setSelectPurchaseMotorbikeIndex, *PurchaseIndex);
        // Reselecting has rebuilt the lobby's model, which must stay hidden while the shop is
        // open. Destroyed shows it again.
        gameData.selectMotorbike()->gameObject().SetActive(false);
        gameData.SaveSelectPurchaseMotorbikeIndex();
        AudioController::PlayAtListener("efx_ui_model_change_01");
    };
    BuyProcess(MOTORBIKE_EVENT_NAME, data, button.name, add,
               std::bind_front(&GameData::SavePurchaseMotorbikes, &gameData),
               std::bind_front(&GameData::SaveSelectPurchaseMotorbikeIndex, &gameData), select);
}

void UI_Shop::UI_OnSuitBuyClick(GameObject& button) {
    // Static, because the actions made in BuyGear keep a reference to it and run long after this
    // handler has returned.
    static constexpr GearKind SUIT{
        .eventName = "Suit",
        .tab = SUIT_TAB,
        .add = &GameData::AddPurchaseSuit,
        .saveList = &GameData::SavePurchaseSuits,
        .setSelection = &GameData::setSelectPurchaseSuitIndex,
        .saveSelection = &GameData::SaveSelectPurchaseSuitIndex,
        .preview = &UI_Shop::PreviewSuit,
        .changeAudioID = "efx_ui_suit_change_01",
    };
    BuyGear(SUIT, button);
}

void UI_Shop::UI_OnHelmetBuyClick(GameObject& button) {
    static constexpr GearKind HELMET{
        .eventName = "Helmet",
        .tab = HELMET_TAB,
        .add = &GameData::AddPurchaseHelmet,
        .saveList = &GameData::SavePurchaseHelmets,
        .setSelection = &GameData::setSelectPurchaseHelmetIndex,
        .saveSelection = &GameData::SaveSelectPurchaseHelmetIndex,
        .preview = &UI_Shop::PreviewHelmet,
        .changeAudioID = "efx_ui_helmet_change_01",
    };
    BuyGear(HELMET, button);
}

// The common body of the suit and the helmet purchase. It differs from the motorbike's in that the
// item comes from the row's record, with no colour page to resolve, and everything else comes from
// the kind.
void UI_Shop::BuyGear(const GearKind& kind, GameObject& button) {
    const GameObjectData& data = button.GetComponentInParent<UI_Shop_UILinker>()->record<const GameObjectData>();
    GameData& gameData = GameData::instance();
    const auto PurchaseIndex = std::make_shared<int>(0);

    const auto add = [this, &kind, &gameData, &data, PurchaseIndex] {
        *PurchaseIndex = (gameData.*kind.add)(data.ID);
        ListOf(kind.tab).Refresh();
    };
    // Previews first, so the stand wears the item even if the player had tried on another, then
    // selects it and saves that selection.
    const auto select = [this, &kind, &gameData, &data, PurchaseIndex] {
        (this->*kind.preview)(data.ID);
        Reselect(kind.setSelection, *PurchaseIndex);
        (gameData.*kind.saveSelection)();
        AudioController::PlayAtListener(kind.changeAudioID);
    };
    BuyProcess(kind.eventName, data, button.name, add, std::bind_front(kind.saveList, &gameData),
               std::bind_front(kind.saveSelection, &gameData), select);
}

// Checks the level, then the funds, and only then asks. The actions are carried in the purchase
// and nothing is changed before the player's Yes.
void UI_Shop::BuyProcess(const std::string& eventName, const GameObjectData& data, const std::string& buttonName,
                         Action addPurchaseFunction, Action savePurchaseFunction,
                         Action saveSelectPurchaseIndexFunction, Action selectPurchaseFunction) {
    // Every way on from here opens a popup, so a second press in that frame ends here.
    if (focus != this) return;
    // The gate is inclusive: for an item of level 10, a player at level 10 passes and one at level
    // 9 gets the message.
    if (GameData::instance().level.value() < data.level) {
        const std::string gate = Localization::Get("This product can be purchased from more than {0} levels.");
        return Dialogs::Tell(stringTool::Format(gate, {std::to_string(data.level)}));
    }
    const Purchase purchase{
        .shop = this,
        .eventName = eventName,
        .rewardEvent = RewardEventFor(eventName, data),
        .isForAdvertise = buttonName == "Advertise Button",
        .price = PriceFor(buttonName, data),
        .add = std::move(addPurchaseFunction),
        .saveList = std::move(savePurchaseFunction),
        .saveSelection = std::move(saveSelectPurchaseIndexFunction),
        .select = std::move(selectPurchaseFunction),
    };
    // Free and advert purchases have no price and skip this check. It stands before the question
    // because the payment itself does not test the funds.
    if (purchase.price && !Checkout::CheckFunds(*purchase.price)) return;
    Dialogs::Confirm(Checkout::BUY_QUESTION, [purchase] { purchase.Begin(); });
}

}  // namespace vantrel
