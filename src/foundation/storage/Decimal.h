#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// An exact decimal number of up to 28 digits that remembers its scale: 1.50 is written back as "1.50".
struct Decimal {
    /// The digits without the point.
    __int128 units = 0;
    /// How many of them stand after the point.
    int scale = 0;

    static std::optional<Decimal> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Decimal&) const = default;
};

}  // namespace vantrel
