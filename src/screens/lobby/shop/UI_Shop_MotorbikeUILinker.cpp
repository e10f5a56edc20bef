/*
 * Names a motorbike row's widgets for the field system and paints its class. The base row
 * describes its own fields first; ShowClass then works on widgets that Describe has registered.
 */
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "screens/lobby/shop/UI_Shop.h"

namespace vantrel {

void UI_Shop_MotorbikeUILinker::Describe(Fields& fields) {
    ItemRow::Describe(fields);
    fields.Add("pageNumbers", pageNumbers);
    fields.Add("classGuide", classGuide);
    fields.Add("class_", class_);
    // The lock and the lower layers of each bar are optional, so code that fills a row has to
    // allow for a null one. The top bar and its value are registered with Add for all four
    // figures.
    fields.Optional("lock_", lock_);
    fields.Optional("speedItem", speedItem);
    fields.Optional("speedUpgrade", speedUpgrade);
    fields.Add("speed", speed);
    fields.Add("speedValue", speedValue);
    fields.Add("speedUnit", speedUnit);
    fields.Optional("torqueItem", torqueItem);
    fields.Optional("torqueUpgrade", torqueUpgrade);
    fields.Add("torque", torque);
    fields.Add("torqueValue", torqueValue);
    fields.Optional("curveItem", curveItem);
    fields.Optional("curveUpgrade", curveUpgrade);
    fields.Add("curve", curve);
    fields.Add("curveValue", curveValue);
    fields.Optional("brakeItem", brakeItem);
    fields.Optional("brakeUpgrade", brakeUpgrade);
    fields.Add("brake", brake);
    fields.Add("brakeValue", brakeValue);
}

void UI_Shop_MotorbikeUILinker::ShowClass(const std::string& motorbikeClass) {
    // One lookup serves both widgets, so the guide and the text cannot differ in colour.
    const Color color = UI_Shop::GetMotorbikeClassColor(motorbikeClass);
    classGuide->setColor(color);
    class_->setColor(color);
    class_->setText(motorbikeClass);
}

}  // namespace vantrel
