/*
 * Tags saved values with a salted MD5 digest and checks them again. Write stores the digest and
 * the number of its salt; Matches computes the digest anew with that salt, for Check on the live
 * table and for AllHold on the table it is given. Both sides must use the same type word and text,
 * or an untouched value fails.
 */
#include "foundation/storage/IntegrityTag.h"

#include <glib.h>

#include <cmath>
#include <memory>

#include "foundation/storage/IntegritySalts.h"
#include "foundation/storage/InvariantText.h"
#include "foundation/storage/PlayerPrefs.h"

namespace vantrel::IntegrityTag {
namespace {

using Brenth::PlayerPrefs;

constexpr std::string_view JOINT = "|";
constexpr std::string_view DIGEST_SUFFIX = "_A";
constexpr std::string_view SALT_SUFFIX = "_B";
constexpr float FLOAT_SCALE = 1000;

int SaltCount() {
    return static_cast<int>(IntegritySalts::instance().SECRET_KEYS.size());
}

std::string Digest(std::string_view typeWord, int saltIndex, std::string_view text) {
    static const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> md5(g_checksum_new(G_CHECKSUM_MD5),
                                                                            g_checksum_free);
    const IntegritySalts& salts = IntegritySalts::instance();
    const std::string_view baseSalt = salts.BASE_KEY;
    const std::string_view salt = salts.SECRET_KEYS.at(saltIndex);

    // One checksum object serves all calls, and reading its string closes it to further input, so
    // each digest has to start with a reset.
    g_checksum_reset(md5.get());
    for (const std::string_view part : {typeWord, JOINT, baseSalt, JOINT, salt, JOINT, text}) {
        g_checksum_update(md5.get(), reinterpret_cast<const guchar*>(part.data()), static_cast<gssize>(part.size()));
    }
    return g_checksum_get_string(md5.get());
}

bool Matches(const PreferenceTable& table, const std::string& key, std::string_view typeWord, std::string_view text) {
    const auto* stored = std::get_if<std::string>(table.Find(key + std::string(DIGEST_SUFFIX)));
    const auto* saltIndex = std::get_if<int>(table.Find(key + std::string(SALT_SUFFIX)));
    const int index = saltIndex ? *saltIndex : 0;
    // The salt number comes from the table, so its range is checked before Digest, whose `at`
    // would throw. A missing digest fails; a missing number counts as salt 0.
    return stored && index >= 0 && index < SaltCount() && *stored == Digest(typeWord, index, text);
}

/// A typed value is stored as an integer, a float or a string; the other kinds never carry a digest.
struct MatchesValue {
    const PreferenceTable& table;
    const std::string& key;

    bool operator()(int value) const { return Matches(table, key, INTEGER_WORD, std::to_string(value)); }
    bool operator()(float value) const { return Matches(table, key, FLOAT_WORD, CoveredText(value)); }
    bool operator()(const std::string& value) const { return Matches(table, key, STRING_WORD, value); }
    // A digest found beside a value of one of these two kinds makes AllHold fail.
    bool operator()(std::int64_t /*value*/) const { return false; }
    bool operator()(bool /*value*/) const { return false; }
};

}  // namespace

std::string CoveredText(float value) {
    // 1.2345 becomes 1234.5 and then "1234", so floats that differ by less than a thousandth can
    // share a digest.
    return InvariantText::FromFloat(std::floor(value * FLOAT_SCALE));
}

void Write(const std::string& key, std::string_view typeWord, std::string_view text) {
    static int secretKeyIndex = 0;
    PlayerPrefs::SetString(key + std::string(DIGEST_SUFFIX), Digest(typeWord, secretKeyIndex, text));
    PlayerPrefs::SetInt(key + std::string(SALT_SUFFIX), secretKeyIndex);
    // Five salts give 0, 1, 2, 3, 4 and then 0 again, in one count for all keys that starts over
    // with the program.
    secretKeyIndex = (secretKeyIndex + 1) % SaltCount();
}

bool Check(const std::string& key, std::string_view typeWord, std::string_view text) {
    return Matches(PlayerPrefs::table(), key, typeWord, text);
}

void Delete(const std::string& key) {
    PlayerPrefs::DeleteKey(key + std::string(DIGEST_SUFFIX));
    PlayerPrefs::DeleteKey(key + std::string(SALT_SUFFIX));
}

bool AllHold(const PreferenceTable& table) {
    for (const auto& [key, value] : table) {
        if (!key.ends_with(DIGEST_SUFFIX)) continue;
        // "gold_A" leads to the value under "gold".
        const std::string valueKey = key.substr(0, key.size() - DIGEST_SUFFIX.size());
        const PreferenceValue* tagged = table.Find(valueKey);
        if (tagged && !std::visit(MatchesValue{table, valueKey}, *tagged)) return false;
    }
    return true;
}

}  // namespace vantrel::IntegrityTag
