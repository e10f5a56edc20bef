// The card of one owned motorbike: its picture, its class, and its performance with the upgrades, the engine oil and
// the tires. It shows the motorbike as it was when the card was opened.
#pragma once

#include <optional>

#include "data/player/PurchaseItems.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class UI_Shop_MotorbikeUILinker;

class UI_MotorbikeStatus final : public UI_BasicMonitor {
public:
    static constexpr int IMAGE_HEIGHT = 165;

    static UI_MotorbikeStatus* Show(const PurchaseMotorbike& purchaseMotorbike);

    void Describe(Fields& fields) override;
    void OnBack() override { Close(); }

    Ref<UI_Shop_MotorbikeUILinker> uiLinker;

private:
    void Started() override;

    std::optional<PurchaseMotorbike> _purchaseMotorbike;
};

}  // namespace vantrel
