// Fills a row of the garage, or the motorbike's card, from an owned motorbike.
#pragma once

namespace vantrel {

class UI_Shop_MotorbikeUILinker;
struct PurchaseMotorbike;

namespace MotorbikeCard {

enum class Values { Totals, WithItemShares };

void Fill(UI_Shop_MotorbikeUILinker& card, const PurchaseMotorbike& motorbike, float imageHeight, Values values);

}  // namespace MotorbikeCard
}  // namespace vantrel
