// A row that shows a motorbike, with its class and four performance bars: in the shop, the garage and on its card. Each
// bar has three layers: the motorbike as it is sold, with its upgrades, and with its engine oil and tires too.
#pragma once

#include <array>

#include "screens/lobby/shop/ItemRow.h"

namespace vantrel {

class Slider;

class UI_Shop_MotorbikeUILinker final : public ItemRow {
public:
    static constexpr int PAGE_COUNT = 3;

    void Describe(Fields& fields) override;

    /// Writes the class, and gives it and its guide the class's colour.
    void ShowClass(const std::string& motorbikeClass);

    /// The marker of the current colour page, then those of the two others.
    std::array<Ref<Transform>, PAGE_COUNT> pageNumbers;
    Ref<Sprite> classGuide;
    Ref<Label> class_;
    Ref<GameObject> lock_;
    Ref<Slider> speedItem;
    Ref<Slider> speedUpgrade;
    Ref<Slider> speed;
    Ref<Label> speedValue;
    Ref<Label> speedUnit;
    Ref<Slider> torqueItem;
    Ref<Slider> torqueUpgrade;
    Ref<Slider> torque;
    Ref<Label> torqueValue;
    Ref<Slider> curveItem;
    Ref<Slider> curveUpgrade;
    Ref<Slider> curve;
    Ref<Label> curveValue;
    Ref<Slider> brakeItem;
    Ref<Slider> brakeUpgrade;
    Ref<Slider> brake;
    Ref<Label> brakeValue;

private:
    GameObject* lockMark() const override { return lock_; }
};

}  // namespace vantrel
