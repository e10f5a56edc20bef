/*
 * Turns numbers and flags into text and back by fixed ASCII rules. The number readers share
 * ToNumber, which trims the text and must use up all the rest, and FromFloat picks plain or
 * scientific notation by the exponent. Trim and Split return views into the caller's text, which
 * must outlive them.
 */
#include "foundation/storage/InvariantText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vantrel::InvariantText {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr int SMALLEST_PLAIN_EXPONENT = -4;
constexpr int PLAIN_WHOLE_DIGITS = 7;

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. In "+-5" the plus is left in place, so that the text
    // is refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end and is refused as a whole.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string Shortest(float value, std::chars_format format) {
    std::array<char, 64> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

}  // namespace

std::string FromFloat(float value) {
    // These cases come first, since their text from `to_chars` has no exponent mark for the code
    // below to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    std::string scientific = Shortest(value, std::chars_format::scientific);
    const std::size_t mark = scientific.find('e');
    const int exponent = ToInt(std::string_view(scientific).substr(mark + 1)).value_or(0);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto digits = static_cast<int>(std::ranges::count_if(scientific.substr(0, mark), isDigit));
    // 12345678 has 8 digits and exponent 7, so it stays plain; 10000000 counts as one digit, and 7
    // is not below 7, so it becomes "1E+07".
    if (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < std::max(digits, PLAIN_WHOLE_DIGITS)) {
        return Shortest(value, std::chars_format::fixed);
    }
    scientific[mark] = 'E';
    return scientific;
}

std::optional<float> ToFloat(std::string_view text) {
    return ToNumber<float>(text);
}

std::optional<int> ToInt(std::string_view text) {
    return ToNumber<int>(text);
}

std::optional<std::int64_t> ToLong(std::string_view text) {
    return ToNumber<std::int64_t>(text);
}

std::optional<bool> ToBool(std::string_view text) {
    if (EqualsInAnyCase(Trim(text), "true")) return true;
    if (EqualsInAnyCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // The separator must not be empty, as it would match at 0 forever. With a comma, "a,,b" gives
    // "a", "" and "b", and an empty text gives one empty part.
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

}  // namespace vantrel::InvariantText
