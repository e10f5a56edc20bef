/*
 * Passes typed reads and writes on to the shared preference table, each under a full key made of
 * `category` and the caller's key. A write stores the value and then a tag over its text; a read
 * forms that text again from the value and checks it, so both must use the same type word and
 * formatting. The other types travel as an int or a string and are tagged there. `Group` moves the
 * static `category` for nested keys, and `_saveLock` counts nested transactions.
 */
#include "foundation/storage/PlayerPrefsTool.h"

#include "foundation/storage/IntegrityTag.h"
#include "foundation/storage/InvariantText.h"
#include "foundation/storage/PlayerPrefs.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;

using IntegrityTag::CoveredText;
using IntegrityTag::FLOAT_WORD;
using IntegrityTag::INTEGER_WORD;
using IntegrityTag::STRING_WORD;

std::string FullKey(std::string_view key) {
    return PlayerPrefsTool::category + std::string(key);
}

void WriteTag(const std::string& fullKey, std::string_view typeWord, std::string_view text) {
    if (PlayerPrefsTool::encryptionLock <= 0) IntegrityTag::Write(fullKey, typeWord, text);
}

bool CheckTag(const std::string& fullKey, std::string_view typeWord, std::string_view text) {
    return PlayerPrefsTool::encryptionLock > 0 || IntegrityTag::Check(fullKey, typeWord, text);
}

}  // namespace

bool PlayerPrefsTool::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

int PlayerPrefsTool::GetInt(std::string_view key, int defaultValue) {
    const std::string fullKey = FullKey(key);
    const int value = PlayerPrefs::GetInt(fullKey, defaultValue);
    // For a missing key the value is already the default, so the check can't change the result.
    return CheckTag(fullKey, INTEGER_WORD, std::to_string(value)) ? value : defaultValue;
}

float PlayerPrefsTool::GetFloat(std::string_view key, float defaultValue) {
    const std::string fullKey = FullKey(key);
    const float value = PlayerPrefs::GetFloat(fullKey, defaultValue);
    return CheckTag(fullKey, FLOAT_WORD, CoveredText(value)) ? value : defaultValue;
}

std::string PlayerPrefsTool::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string fullKey = FullKey(key);
    std::string value = PlayerPrefs::GetString(fullKey, defaultValue);
    return CheckTag(fullKey, STRING_WORD, value) ? value : std::string(defaultValue);
}

std::int64_t PlayerPrefsTool::GetLong(std::string_view key, std::int64_t defaultValue) {
    return InvariantText::ToLong(GetString(key, "")).value_or(defaultValue);
}

Decimal PlayerPrefsTool::GetDecimal(std::string_view key, Decimal defaultValue) {
    return Decimal::Parse(GetString(key, "")).value_or(defaultValue);
}

void PlayerPrefsTool::GetBools(std::string_view key, std::span<bool> values, bool defaultValue) {
    const std::string text = GetString(key, "");
    // Stored "10" read into three elements with a default of true gives true, false, true. Further
    // stored characters are ignored.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = i < text.size() ? text[i] == '1' : defaultValue;
}

void PlayerPrefsTool::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void PlayerPrefsTool::SetInt(std::string_view key, int value) {
    const std::string fullKey = FullKey(key);
    PlayerPrefs::SetInt(fullKey, value);
    WriteTag(fullKey, INTEGER_WORD, std::to_string(value));
}

void PlayerPrefsTool::SetFloat(std::string_view key, float value) {
    const std::string fullKey = FullKey(key);
    PlayerPrefs::SetFloat(fullKey, value);
    WriteTag(fullKey, FLOAT_WORD, CoveredText(value));
}

void PlayerPrefsTool::SetString(std::string_view key, std::string_view value) {
    const std::string fullKey = FullKey(key);
    PlayerPrefs::SetString(fullKey, value);
    WriteTag(fullKey, STRING_WORD, value);
}

void PlayerPrefsTool::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void PlayerPrefsTool::SetDecimal(std::string_view key, Decimal value) {
    SetString(key, value.ToString());
}

void PlayerPrefsTool::SetBools(std::string_view key, std::span<const bool> values) {
    std::string text;
    for (const bool value : values) text += value ? '1' : '0';
    SetString(key, text);
}

bool PlayerPrefsTool::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(FullKey(key));
}

void PlayerPrefsTool::DeleteKey(std::string_view key) {
    const std::string fullKey = FullKey(key);
    PlayerPrefs::DeleteKey(fullKey);
    if (encryptionLock <= 0) IntegrityTag::Delete(fullKey);
}

void PlayerPrefsTool::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

void PlayerPrefsTool::Save() {
    if (_saveLock == 0) PlayerPrefs::Save();
}

void PlayerPrefsTool::Save(const std::function<bool()>& saveFunction) {
    const Raised inTransaction(_saveLock);
    // The count includes this call, so 1 means the outermost. A nested call sees 2 and leaves the
    // write to the outer one, even when its own function returns false. An exception lowers the
    // count again and writes nothing here.
    if (saveFunction() && _saveLock == 1) PlayerPrefs::Save();
}

// `_prefix` is built while `category` still holds the outer value: with "A." outside, the key
// "Items" gives "A.Items.".
PlayerPrefsTool::Group::Group(std::string_view key) : _outer(category), _prefix(FullKey(key) + ".") {
    category = _prefix;
}

// Groups must end in the reverse order of their making, as nested locals do, or `category` is left
// at an inner prefix.
PlayerPrefsTool::Group::~Group() {
    category = std::move(_outer);
}

// Call it before `Enter`, while `category` is still `_prefix`, or "Count" is looked up under an
// element.
int PlayerPrefsTool::Group::StoredCount() const {
    // A count edited in the file, up to two billion, would otherwise have the game build that many elements.
    const int count = GetInt("Count", 0);
    int held = 0;
    // Keys come in text order, "10" before "2", so the highest index has to be searched for. With
    // a count of 5 and elements 0, 2 and 7, `held` ends at 3: 7 is beyond the count, and 1 is left
    // for the caller to build from defaults.
    for (const std::string_view key : PlayerPrefs::table().KeysUnder(_prefix)) {
        const int index = InvariantText::ToInt(key.substr(0, key.find('.'))).value_or(-1);
        if (index >= held && index < count) held = index + 1;
    }
    return held;
}

void PlayerPrefsTool::Group::Enter(int index, std::string_view suffix) const {
    category = _prefix + std::to_string(index) + std::string(suffix);
}

}  // namespace vantrel
