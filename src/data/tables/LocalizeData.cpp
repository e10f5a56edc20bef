/*
 * Describes a language's fields and reads the country list, whose names and flag codes are two
 * lists matched by position.
 */
#include "data/tables/LocalizeData.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantrel {

void LocalizeData::Describe(Fields& fields) {
    fields.Add("language", language);
    fields.Add("showText", showText);
    fields.Add("speedUnit", speedUnit);
    fields.Add("helpMailURL", helpMailURL);
}

// Empties both lists first, so that a second read replaces the entries and the positions still
// match.
void CountryList::Read(const Node& node) {
    *this = {};
    for (const Node& entry : node.entries()) {
        push_back(entry.key());
        _flagCodes.push_back(entry.text());
    }
}

// A missing name gives the position past the last code, hence the empty result. The view points
// into `_flagCodes` and does not outlast the next `Read`.
std::string_view CountryList::FlagCode(std::string_view country) const {
    const auto position = static_cast<std::size_t>(std::ranges::find(*this, country) - begin());
    return position < _flagCodes.size() ? _flagCodes[position] : std::string_view();
}

}  // namespace vantrel
