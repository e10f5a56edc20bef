/*
 * Finds the root element near the start of an SVG and takes its size from the tag's text alone.
 * Width and height go first, and the viewBox counts only when neither is found. Text that cannot
 * be read plainly gives an empty result.
 */
#include "engine/widgets/PlainSvgSize.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <string>

namespace vantrel {
namespace {

/// A plain length in pixels, such as "640" or "12.5px"; nothing for other units, percentages or odd text.
std::optional<float> PlainLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12.5px" gives 12.5, while "50%" stops at the percent
    // sign and is refused. The negated test refuses NaN along with zero and negatives.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return {};
    return value;
}

/// The value of an attribute of the element that starts at `element`, or nothing.
std::optional<std::string_view> AttributeOf(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // White space must come before the name, or `stroke-width` would pass for `width`.
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        const std::size_t quote = at + name.size() + 1;
        if (!startsWord || quote >= element.size() || element[quote - 1] != '=') continue;
        if (element[quote] != '"' && element[quote] != '\'') continue;
        const std::size_t end = element.find(element[quote], quote + 1);
        if (end == std::string_view::npos) return {};
        return element.substr(quote + 1, end - quote - 1);
    }
    return {};
}

}  // namespace

std::optional<Vector2> PlainSvgSize(std::string_view svg) {
    std::size_t at = 0;
    while (true) {
        at = svg.find('<', at);
        if (at == std::string_view::npos) return {};
        const std::string_view rest = svg.substr(at);
        if (rest.starts_with("<?")) {
            // `at` stays on the end mark, which holds no '<', so the next search moves past it.
            at = svg.find("?>", at);
        } else if (rest.starts_with("<!--")) {
            at = svg.find("-->", at);
        } else if (rest.starts_with("<svg") && rest.size() > 4 && std::isspace(static_cast<unsigned char>(rest[4]))) {
            break;
        } else {
            return {};
        }
        if (at == std::string_view::npos) return {};
    }
    const std::size_t close = svg.find('>', at);
    if (close == std::string_view::npos) return {};
    const std::string_view element = svg.substr(at, close - at);
    const auto width = AttributeOf(element, "width");
    const auto height = AttributeOf(element, "height");
    if (width && height) {
        const auto x = PlainLength(*width);
        const auto y = PlainLength(*height);
        if (x && y) return Vector2(*x, *y);
        // A stated size that is not plain, such as 100%, must not fall through to the viewBox,
        // which could give a different one.
        return {};
    }
    if (width || height) return {};
    const auto viewBox = AttributeOf(element, "viewBox");
    if (!viewBox) return {};
    std::istringstream numbers{std::string(*viewBox)};
    Vector4 box(0);
    // Only the last two numbers are the size: "0 0 24 12" gives 24 by 12.
    if (!(numbers >> box.x >> box.y >> box.z >> box.w) || !(box.z > 0 && box.w > 0)) return {};
    return Vector2(box.z, box.w);
}

}  // namespace vantrel
