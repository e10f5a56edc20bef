#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of values in saved state, which are the same whatever the player's locale. The readers allow white space
/// around a value and a sign before a number, and give nothing for any other text or a number out of range.
namespace vantrel::InvariantText {

/// The shortest text that reads back to the same float: "0.25", "1E-05", "1.5E+10".
std::string FromFloat(float value);

std::optional<float> ToFloat(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToLong(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ToBool(std::string_view text);

// Only the letters A to Z change.
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

std::string_view Trim(std::string_view text);
/// Cuts at every separator, keeping the empty parts.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace vantrel::InvariantText
