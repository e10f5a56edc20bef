#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <set>

#include "foundation/text/Localization.h"
#include "foundation/text/xLocalizeManager.h"
#include "play/Script.h"

namespace vantrel {

namespace {

/// Whether the text begins and ends as the format does around its placeholders.
bool IsFilledFormat(std::string_view text, std::string_view format) {
    const std::size_t first = format.find('{');
    if (first == format.npos) return false;
    return text.starts_with(format.substr(0, first)) && text.ends_with(format.substr(format.rfind('}') + 1));
}

/// A popup looks its text up even when the caller has done so already, to fill a format or to join built-in texts.
bool IsTranslatedAlready(const std::string& text) {
    const auto isItsFormat = [&](const auto& row) { return IsFilledFormat(text, Localization::Get(row.first)); };
    const xLocalizeManager& builtIn = xLocalizeManager::instance();
    const auto isPartOfIt = [&](const auto& data) { return text.find(builtIn.GetString(data.key)) != text.npos; };
    return std::ranges::any_of(Localization::dictionary(), isItsFormat) ||
           std::ranges::any_of(builtIn.datas(), isPartOfIt);
}

}  // namespace

void AddLanguageCommands(Script& script) {
    const auto keys = std::make_shared<std::set<std::string>>();
    Localization::unknownKeyAsked().Add([keys](const std::string& key) {
        if (!key.empty() && !IsTranslatedAlready(key)) keys->insert(key);
    });
    script.AddCondition("untranslated", [keys](Words&) {
        return [keys] { return Script::Finding{!keys->empty(), fmt::format("the keys without a row {}", *keys)}; };
    });
}

}  // namespace vantrel
