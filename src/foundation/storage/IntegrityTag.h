#pragma once

#include <string>
#include <string_view>

/// The two companions of a saved value: under its key and "_A" a salted MD5 digest of the value, and under "_B" the
/// number of the salt. The digest does not cover the key, so a value can be renamed together with its companions. It
/// discourages casual editing and is no protection against a determined player.
namespace vantrel::IntegrityTag {

/// Successive writes take the salts in turn.
void Write(const std::string& key, std::string_view typeWord, std::string_view text);
bool Check(const std::string& key, std::string_view typeWord, std::string_view text);
void Delete(const std::string& key);

}  // namespace vantrel::IntegrityTag
