/*
 * Chooses the player's language, country and help address, with a fallback for each. Languages are
 * matched by name against the records in `localizeDatas`, while the country comes from a fixed
 * table indexed by the system language. `SetLocalize` stores the chosen record, which
 * `helpMailURL` then reads.
 */
#include "data/GameData.h"

#include <algorithm>

#include "engine/host/Application.h"

namespace vantrel {
namespace {

constexpr std::string_view FALLBACK_LANGUAGE = "English";

/// In the order of `SystemLanguage`.
constexpr std::array COUNTRY_OF_LANGUAGE = {
    "South-Africa", "Bahrain",     "World",         "Belarus", "Bulgaria",  "Spain",   "China",   "Czech-Republic",
    "Denmark",      "Netherlands", "United-States", "Estonia", "Faroes",    "Finland", "France",  "Germany",
    "Greece",       "Israel",      "Hungary",       "Iceland", "Indonesia", "Italy",   "Japan",   "South-Korea",
    "Latvia",       "Lithuania",   "Norway",        "Poland",  "Portugal",  "Romania", "Russia",  "Croatia",
    "Slovakia",     "Slovenia",    "Spain",         "Sweden",  "Thailand",  "Turkey",  "Ukraine", "Vietnam"};

// The result points into `records`, and `SetLocalize` keeps it, so the records must stay in place
// after a language is set.
const LocalizeData* FindLanguage(const std::vector<LocalizeData>& records, std::string_view language) {
    const auto found = std::ranges::find(records, language, &LocalizeData::language);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

std::string GameData::systemLanguage() const {
    const std::string_view language = EnumName(Application::textLanguage());
    return std::string(FindLanguage(localizeDatas, language) ? language : FALLBACK_LANGUAGE);
}

std::string GameData::systemCountry() {
    // A negative value turns into a huge position here, so the one bounds check sends it to
    // "World" as well. Position 10, for example, gives "United-States".
    const auto position = static_cast<std::size_t>(Application::systemLanguage());
    return position < COUNTRY_OF_LANGUAGE.size() ? COUNTRY_OF_LANGUAGE[position] : "World";
}

const LocalizeData* GameData::SetLocalize(std::string_view language) {
    const LocalizeData* found = FindLanguage(localizeDatas, language);
    // If there is no English record either, the current one stays in use and the caller gets null.
    if (!found) found = FindLanguage(localizeDatas, FALLBACK_LANGUAGE);
    if (found) localizeData = found;
    return found;
}

const std::string& GameData::helpMailURL() const {
    return localizeData && !localizeData->helpMailURL.empty() ? localizeData->helpMailURL : defaultHelpMailURL;
}

}  // namespace vantrel
