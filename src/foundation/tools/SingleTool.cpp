#include "foundation/tools/SingleTool.h"

#include <fmt/format.h>

#include <charconv>

namespace vantrel {

namespace {

std::string GroupDigits(std::string digits) {
    const int firstDigit = digits[0] == '-' ? 1 : 0;
    for (int at = static_cast<int>(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

std::string SingleTool::ToStringN_(float single) {
    // Rounds the decimal that the float stands for, so that 0.35f reads 0.4.
    const std::string decimal = fmt::format("{}", single);
    double widened = single;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), widened);
    return DoubleTool::ToStringN_(widened);
}

std::string DoubleTool::ToStringN_(double double_) {
    if (!std::isfinite(double_)) return fmt::format("{}", double_);

    const double tenths = std::round(std::abs(double_) * 10);
    std::string text = GroupDigits(fmt::format("{:.0f}", std::floor(tenths / 10)));
    if (const double decimal = std::fmod(tenths, 10); decimal > 0) text += fmt::format(".{:.0f}", decimal);
    return double_ < 0 && tenths > 0 ? "-" + text : text;
}

std::string Int32Tool::ToStringN0(long long number) {
    return GroupDigits(std::to_string(number));
}

}  // namespace vantrel
