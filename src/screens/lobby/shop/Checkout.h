// The steps that every purchase shares: checking the purse and paying.
#pragma once

#include <functional>
#include <string>

namespace vantrel {

class intItemData;

struct Price {
    enum class Currency { Coin, Oil };

    Currency currency = Currency::Coin;
    int amount = 0;

    /// Coins where the item has a price in them, and oil otherwise.
    static Price CoinOrElseOil(int coin, int oil);
    static Price InOil(int oil) { return {Currency::Oil, oil}; }

    bool isOil() const { return currency == Currency::Oil; }
    /// The player's counter of this currency.
    intItemData& purse() const;
};

namespace Checkout {

inline constexpr const char* BUY_QUESTION = "Would you like to buy the product?";

/// False when the player is short, who is then told so and led to the screen that offers that currency.
bool CheckFunds(const Price& price);
void Pay(const Price& price);

/// Runs `changes` as one save transaction.
void SaveTogether(const std::function<void()>& changes);
void LogRetention(const std::string& event);

}  // namespace Checkout

}  // namespace vantrel
