// Speed, torque, curve or brake of an owned motorbike, as the side panel, the garage and the motorbike's card show it.
#pragma once

#include <array>
#include <string>

namespace vantrel {

class Slider;
struct MotorbikeData;
struct PurchaseMotorbike;

struct MotorbikeRating {
    enum Kind { SPEED, TORQUE, CURVE, BRAKE, KIND_COUNT };

    /// In the order of `Kind`.
    static std::array<MotorbikeRating, KIND_COUNT> Of(const PurchaseMotorbike& motorbike);
    /// The engine and the two tires, in the player's language.
    static std::string PartsText(const MotorbikeData& data, const std::string& separator = "   ");

    void ShowBars(Slider& itemBar, Slider& upgradeBar, Slider& baseBar) const;
    std::string totalText() const { return Text(base + upgrade + item); }
    /// The total after one more upgrade.
    std::string nextText() const { return Text(base + nextUpgrade + item); }
    /// The total after the items' share of it: "(+2.5) 142.5".
    std::string itemText() const;
    std::string Text(float value) const;

    float base = 0;     ///< The catalogue's value.
    float upgrade = 0;  ///< What the upgrades add.
    float nextUpgrade = 0;
    float item = 0;     ///< What the engine oil and the tires add, worn as they are.
    float maximum = 1;  ///< A full bar.
    int level = 0;
    bool mile = false;  ///< The texts are in miles.
};

}  // namespace vantrel
