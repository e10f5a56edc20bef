#pragma once

#include <string>
#include <string_view>

#include "foundation/storage/PreferenceTable.h"

/// The two companions of a saved value: under its key and "_A" a salted MD5 digest of the value, and under "_B" the
/// number of the salt. The digest does not cover the key, so a value can be renamed together with its companions. It
/// discourages casual editing and is no protection against a determined player.
namespace vantrel::IntegrityTag {

/// The words that the digest mixes in for each kind of stored value.
inline constexpr std::string_view INTEGER_WORD = "int";
inline constexpr std::string_view FLOAT_WORD = "float";
inline constexpr std::string_view STRING_WORD = "string";

/// What a float's digest covers: the value to one part in a thousand.
std::string CoveredText(float value);

/// Successive writes take the salts in turn.
void Write(const std::string& key, std::string_view typeWord, std::string_view text);
bool Check(const std::string& key, std::string_view typeWord, std::string_view text);
void Delete(const std::string& key);

/// Whether every value of the table that has a digest beside it matches that digest. Values without one, such as the
/// settings, and digests whose value is gone are not counted.
bool AllHold(const PreferenceTable& table);

}  // namespace vantrel::IntegrityTag
