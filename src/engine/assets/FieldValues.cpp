/*
 * Parses single YAML values into numbers, strings, vectors, colours and masks. The numeric
 * overloads all go through ReadNumber, and the vector ones through ReadComponents, which reads
 * item by item into the value it is given. A bad value ends in Node::Fail, which throws, so the
 * code after a check can rely on it.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/assets/Fields.h"

namespace vantrel::detail {

namespace {

// Succeeds only when the whole text is used up: "12px" stops early and fails, as does an empty
// text.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    return error == std::errc() && stop == end;
}

template <class Number>
void ReadNumber(Number& value, const Node& node) {
    std::string_view text = node.text();
    // std::from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    // For floating point, from_chars also accepts "inf" and "nan", which the second test turns
    // down. "1.5" fails for an int because parsing stops at the point.
    if (!Parse(text, value) || !std::isfinite(value)) {
        node.Fail(fmt::format("'{}' is no {}", node.text(), std::is_integral_v<Number> ? "whole number" : "number"));
    }
}

/// Components beyond the list's end keep their value.
template <class Vector>
void ReadComponents(Vector& value, const Node& node, int fewest) {
    const std::span<const Node> items = node.items();
    if (std::ssize(items) < fewest || std::ssize(items) > Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int i = 0; i < std::ssize(items); ++i) ReadNumber(value[i], items[i]);
}

Color ReadHexColor(const Node& node) {
    const std::string_view text = node.text();
    std::uint32_t rgba = 0;
    // YAML takes an unquoted # after a space as the start of a comment, so such a colour arrives
    // here as an empty text and fails on its size.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !Parse(text.substr(1), rgba, 16)) {
        node.Fail("expected a colour such as \"#FF8800\", in quotes");
    }
    // Six digits get full alpha: "#FF8800" parses to 0xFF8800 and becomes 0xFF8800FF, which gives
    // red 255, green 136, blue 0 and alpha 255 before the division.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    return Color(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.f;
}

}  // namespace

void ReadPlain(bool& value, const Node& node) {
    if (node.text() != "true" && node.text() != "false") node.Fail("expected true or false");
    value = node.text() == "true";
}

void ReadPlain(int& value, const Node& node) {
    ReadNumber(value, node);
}

void ReadPlain(std::int64_t& value, const Node& node) {
    ReadNumber(value, node);
}

void ReadPlain(float& value, const Node& node) {
    ReadNumber(value, node);
}

void ReadPlain(double& value, const Node& node) {
    ReadNumber(value, node);
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.text();
}

void ReadPlain(Vector2& value, const Node& node) {
    ReadComponents(value, node, 2);
}

void ReadPlain(Vector2Int& value, const Node& node) {
    ReadComponents(value, node, 2);
}

void ReadPlain(Vector3& value, const Node& node) {
    // Set before reading, since a list of two leaves z untouched.
    value.z = 0;
    ReadComponents(value, node, 2);
}

void ReadPlain(Vector4& value, const Node& node) {
    if (node.isList()) {
        // A list of three is an opaque colour. List numbers are taken as they are, without the
        // division by 255 that hex colours get.
        value.a = 1;
        ReadComponents(value, node, 3);
    } else {
        value = ReadHexColor(node);
    }
}

void ReadPlain(Quaternion& value, const Node& node) {
    Vector3 degrees;
    ReadComponents(degrees, node, 3);
    value = Euler(degrees);
}

void ReadPlain(Rect& value, const Node& node) {
    Vector4 numbers;
    ReadComponents(numbers, node, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(LayerMask& value, const Node& node) {
    // The kind is tested first because text() fails on a list.
    if (node.isScalar() && node.text() == "all") {
        value = LayerMask::All();
        return;
    }
    value = {};
    // Bits are joined with OR, so a layer listed twice does no harm.
    for (const Node& item : node.items()) value.bits |= LayerMask::Of({ReadLayer(item)}).bits;
}

int ReadLayer(const Node& node) {
    const int layer = ReadAs<int>(node);
    if (layer < 0 || layer > 31) node.Fail("a layer is 0 to 31");
    return layer;
}

}  // namespace vantrel::detail
