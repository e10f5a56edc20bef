/*
 * Serves built-in texts by key, one column of each entry per language. The first `instance()` call
 * builds the table and takes the column from the device's language; `setLanguage` later moves the
 * column and leaves the texts as they are. The lookups all go through `Find`, a plain scan.
 */
#include "foundation/text/xLocalizeManager.h"

#include <algorithm>

namespace vantrel {
namespace {

// The numbers are positions in `Data::contents`, so both orders must change together. Plain
// `Chinese` reads the traditional column, and a language without a case reads column 2, English.
int ColumnOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified: return 0;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional: return 1;
        case SystemLanguage::French: return 3;
        case SystemLanguage::German: return 4;
        case SystemLanguage::Indonesian: return 5;
        case SystemLanguage::Italian: return 6;
        case SystemLanguage::Japanese: return 7;
        case SystemLanguage::Korean: return 8;
        case SystemLanguage::Portuguese: return 9;
        case SystemLanguage::Russian: return 10;
        case SystemLanguage::Spanish: return 11;
        case SystemLanguage::Thai: return 12;
        case SystemLanguage::Vietnamese: return 13;
        default: return 2;
    }
}

std::unique_ptr<xLocalizeManager>& TheTable() {
    static std::unique_ptr<xLocalizeManager> table;
    return table;
}

}  // namespace

xLocalizeManager::xLocalizeManager()
    : _datas(BuiltInTexts()), _languageToContentsIndex(ColumnOf(Application::systemLanguage())) {}

xLocalizeManager& xLocalizeManager::instance() {
    std::unique_ptr<xLocalizeManager>& table = TheTable();
    // The constructor is private, so `std::make_unique` could not call it.
    if (!table) table.reset(new xLocalizeManager());
    return *table;
}

// References from an earlier `instance()` dangle after this, as do pointers into its `datas()`.
void xLocalizeManager::Forget() {
    TheTable().reset();
}

void xLocalizeManager::setLanguage(SystemLanguage language) {
    _languageToContentsIndex = ColumnOf(language);
}

// Of two entries with the same key the first wins.
const xLocalizeManager::Data* xLocalizeManager::Find(const std::string& key) const {
    const auto found = std::find_if(_datas.begin(), _datas.end(), [&key](const Data& data) { return data.key == key; });
    return found == _datas.end() ? nullptr : &*found;
}

std::string xLocalizeManager::GetString(const std::string& key) const {
    const Data* data = Find(key);
    return data ? data->contents[_languageToContentsIndex] : key;
}

std::string xLocalizeManager::GetString(SystemLanguage systemLanguage, const std::string& key) const {
    const Data* data = Find(key);
    return data ? data->contents[ColumnOf(systemLanguage)] : key;
}

// An unknown key gives a list of one, not 14, so check the size before indexing by column.
std::vector<std::string> xLocalizeManager::GetStrings(const std::string& key) const {
    const Data* data = Find(key);
    if (!data) return {key};
    return {data->contents.begin(), data->contents.end()};
}

}  // namespace vantrel
