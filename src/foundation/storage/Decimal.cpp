/*
 * Converts decimal text to whole units and a scale, and back, without floating-point rounding.
 */
#include "foundation/storage/Decimal.h"

#include <fmt/format.h>

#include "foundation/storage/InvariantText.h"

namespace vantrel {
namespace {

constexpr __int128 UNITS_LIMIT = static_cast<__int128>(1) << 96;
constexpr int MAX_SCALE = 28;

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = InvariantText::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    Decimal result;
    std::string digits(text);
    if (const auto point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // "1.50" has its point at 1 and leaves "150", so the scale is 3 - 1 = 2. A second point
        // stays in the digits and fails the loop below.
        result.scale = static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || result.scale > MAX_SCALE) return std::nullopt;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        result.units = result.units * 10 + (digit - '0');
        // Checked after each digit, so that the next multiplication by 10 can't overflow 128 bits.
        if (result.units >= UNITS_LIMIT) return std::nullopt;
    }
    if (negative) result.units = -result.units;
    return result;
}

std::string Decimal::ToString() const {
    // At least scale + 1 digits leave one before the point: 5 units at scale 2 become "005", then
    // "0.05".
    std::string text = fmt::format("{:0{}}", units < 0 ? -units : units, scale + 1);
    if (scale > 0) text.insert(text.size() - static_cast<std::size_t>(scale), ".");
    return units < 0 ? "-" + text : text;
}

}  // namespace vantrel
