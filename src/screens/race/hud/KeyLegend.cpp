/*
 * Spreads the entries evenly around the centre whenever the component is enabled, after taking out
 * the one that the control scheme doesn't need.
 */
#include "screens/race/hud/KeyLegend.h"

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/widgets/Widget.h"

namespace vantrel {
namespace {

bool AcceleratesByItself(GameSetting::Controller scheme) {
    return scheme == GameSetting::Controller::Touch2 || scheme == GameSetting::Controller::Accelerometer2;
}

}  // namespace

void KeyLegend::Describe(Fields& fields) {
    fields.Add("entries", entries);
    fields.Add("throttle", throttle);
    fields.Add("plate", plate);
    fields.Add("step", step);
}

void KeyLegend::Enabled() {
    // Once erased, the throttle isn't found again, so enabling the legend a second time doesn't
    // shrink the plate further.
    if (AcceleratesByItself(GameSetting::instance().controller) && std::erase(entries, throttle) > 0) {
        throttle->gameObject().SetActive(false);
        plate->setSize(plate->size() - abs(step));
    }

    // Three entries with a step of 100 stand at -100, 0 and 100.
    Vector2 position = step * (1 - static_cast<float>(entries.size())) / 2.0f;
    for (Transform* entry : entries) {
        entry->setLocalPosition({position, 0});
        position += step;
    }
}

}  // namespace vantrel
