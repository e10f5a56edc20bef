/*
 * Keeps an integer counter in step with its saved key. Changes pass through setValue, which
 * clamps, stores and saves them, while Initialize and Load only set the memory side. Initialize
 * has to come first, since Load falls back on the current value when the key is missing.
 */
#include "data/counters/intItemData.h"

#include "data/player/PlayerKeys.h"
#include "engine/assets/Fields.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/ui/Dialogs.h"

namespace vantrel {

void intItemData::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("default_", default_);
    fields.Add("max", max);
    fields.Add("overMessage", overMessage);
}

void intItemData::setValue(std::int64_t value) {
    if (value == _value) return;
    // Taken before `_value` is overwritten. With a maximum of 10, going from 8 to 15 records 7
    // although the value ends at 10.
    different = PlayerKeys::Saturate(value - _value);
    _value = std::max(0, PlayerKeys::Saturate(value));
    if (max != NO_LIMIT && _value > max) {
        _value = max;
        if (!overMessage.empty()) {
            Dialogs::Tell(overMessage);
        }
    }
    Save();
}

void intItemData::Initialize() {
    _value = default_;
    different = 0;
}

void intItemData::Load() {
    _value = ReadValue();
    different = 0;
}

void intItemData::Save() const {
    PlayerKeys::UseCategory();
    // Virtual, so the keys of a derived counter go into the same save.
    WriteKeys();
    PlayerPrefsTool::Save();
}

void intItemData::WriteKeys() const {
    PlayerPrefsTool::SetInt(key + ".value", _value);
}

int intItemData::ReadValue() const {
    PlayerKeys::UseCategory();
    return std::max(0, PlayerPrefsTool::GetInt(key + ".value", _value));
}

}  // namespace vantrel
