/*
 * Loads the string table into static members and looks texts up in it. Lookups and the language
 * accessors go through EnsureLoaded, which fills the table with Store and picks the default
 * language with Select; a non-empty _language marks it as done. Column numbers are shared:
 * _languageIndex points into _knownLanguages and into the cells of a row alike. Without a header
 * that names a language, loading throws and the next use tries again.
 */
#include "foundation/text/Localization.h"

#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/text/CsvReader.h"

namespace vantrel {

std::string Localization::Get(const std::string& key) {
    const auto row = dictionary().find(key);
    if (row == _dictionary.end()) {
        unknownKeyAsked()(key);
        return key;
    }
    const std::vector<std::string>& cells = row->second;
    // With two cells, the second being "Yes", and language index 3, the first column is out of
    // range and the default one gives "Yes".
    for (const int column : {_languageIndex, DEFAULT_LANGUAGE_INDEX}) {
        if (column < std::ssize(cells) && !cells[column].empty()) return cells[column];
    }
    return key;
}

Event<const std::string&>& Localization::unknownKeyAsked() {
    static Event<const std::string&> event;
    return event;
}

const std::string& Localization::language() {
    EnsureLoaded();
    return _language;
}

void Localization::setLanguage(const std::string& name) {
    if (name != language()) Select(name, true);
}

const std::vector<std::string>& Localization::knownLanguages() {
    EnsureLoaded();
    return _knownLanguages;
}

const Localization::Table& Localization::dictionary() {
    EnsureLoaded();
    return _dictionary;
}

void Localization::EnsureLoaded() {
    if (!_language.empty()) return;
    const std::string fileName = std::string(ASSET_PATH) + ".csv";
    const std::string text = Resources::ReadFile(fileName).value_or("");
    CsvReader reader(text);
    std::optional<CsvReader::Row> header = reader.ReadRow();
    if (!header || header->size() < 2) throw AssetError(fileName + ": there is no header with a language");

    header->front() = "KEY";
    _knownLanguages.assign(header->begin() + 1, header->end());
    // The header is kept as a row too, so Get("KEY") gives the chosen language's name from the
    // header.
    Store(*header);
    while (const auto row = reader.ReadRow()) Store(*row);
    Select(DEFAULT_LANGUAGE, false);
}

void Localization::Forget() {
    _language.clear();
    // An old index of 1 left here could make Select return early on reloading, with _language
    // still empty.
    _languageIndex = -1;
    _knownLanguages.clear();
    _dictionary.clear();
}

void Localization::Store(const std::vector<std::string>& row) {
    if (row.size() < 2) return;
    std::vector<std::string>& cells = _dictionary[row.front()];
    cells.resize(std::max(cells.size(), row.size() - 1));
    for (std::size_t i = 1; i < row.size(); ++i) {
        // Empty cells keep the earlier text: {a, b} followed by a row with an empty cell and c
        // becomes {a, c}.
        if (!row[i].empty()) cells[i - 1] = row[i];
    }
}

void Localization::Select(const std::string& name, bool broadcast) {
    const auto found = std::find(_knownLanguages.begin(), _knownLanguages.end(), name);
    const bool isKnown = found != _knownLanguages.end();
    const int index = isKnown ? static_cast<int>(found - _knownLanguages.begin()) : DEFAULT_LANGUAGE_INDEX;
    if (index == _languageIndex) return;
    _language = isKnown ? name : DEFAULT_LANGUAGE;
    _languageIndex = index;
    if (broadcast) WidgetRoot::BroadcastOnLocalize();
}

}  // namespace vantrel
