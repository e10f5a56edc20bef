/*
 * Holds one text and saves it whenever it really changes. Initialize should precede Load, which
 * keeps the current text when the key is missing.
 */
#include "data/counters/stringItemData.h"

#include "data/player/PlayerKeys.h"
#include "engine/assets/Fields.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {

void stringItemData::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("default_", default_);
}

void stringItemData::setValue(std::string value) {
    // An equal text returns early and so costs no save.
    if (value == _value) return;
    _value = std::move(value);
    Save();
}

void stringItemData::Load() {
    PlayerKeys::UseCategory();
    _value = PlayerPrefsTool::GetString(key + ".value", _value);
}

void stringItemData::Save() const {
    PlayerKeys::SaveText(key + ".value", _value);
}

}  // namespace vantrel
