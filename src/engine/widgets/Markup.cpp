/*
 * Splits marked-up text into plain text and the spans that are bold or coloured. Parse repairs the
 * encoding first, then reads from front to back, taking either a tag, which changes the look of
 * what follows, or one byte of text. Anything that isn't a complete tag stays in the text as it
 * is.
 */
#include "engine/widgets/Markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

namespace vantrel {
namespace {

constexpr std::string_view BOLD_ON = "[b]";
constexpr std::string_view BOLD_OFF = "[/b]";
constexpr std::size_t COLOR_TAG_LENGTH = std::string_view("[RRGGBB]").size();

std::string ValidUtf8(std::string_view source) {
    if (source.empty()) return {};
    // The length is passed because a view need not end in a zero byte. The result is a new
    // allocation that GLib must free.
    char* repaired = g_utf8_make_valid(source.data(), static_cast<gssize>(source.size()));
    std::string text = repaired;
    g_free(repaired);
    return text;
}

std::optional<std::uint32_t> ReadColorTag(std::string_view text) {
    if (text.size() < COLOR_TAG_LENGTH || text.front() != '[' || text[COLOR_TAG_LENGTH - 1] != ']') return {};
    const char* closingBracket = text.data() + COLOR_TAG_LENGTH - 1;
    std::uint32_t rgb = 0;
    // Parsing has to reach the bracket, so `[12 456]` isn't a colour.
    if (std::from_chars(text.data() + 1, closingBracket, rgb, 16).ptr != closingBracket) return {};
    return rgb;
}

}  // namespace

Markup Markup::Parse(std::string_view source) {
    Markup markup;
    Span span;
    // Must run before the look changes, as it stores the text so far under the old one.
    // `a[b]bc[/b]d` gives `abcd` with one bold span from 1 to 3; plain and empty stretches are
    // left out.
    const auto endSpan = [&] {
        span.end = markup.text.size();
        if (span.end > span.begin && (span.bold || span.rgb)) markup.spans.push_back(span);
        span.begin = span.end;
    };

    const std::string valid = ValidUtf8(source);
    std::string_view rest = valid;
    while (!rest.empty()) {
        if (rest.starts_with(BOLD_ON) || rest.starts_with(BOLD_OFF)) {
            endSpan();
            span.bold = rest.starts_with(BOLD_ON);
            rest.remove_prefix(span.bold ? BOLD_ON.size() : BOLD_OFF.size());
        } else if (const auto rgb = ReadColorTag(rest)) {
            endSpan();
            span.rgb = rgb;
            rest.remove_prefix(COLOR_TAG_LENGTH);
        } else {
            markup.text += rest.front();
            rest.remove_prefix(1);
        }
    }
    endSpan();
    return markup;
}

std::string Markup::Escape(std::string_view text) {
    constexpr std::string_view INVISIBLE_JOINER = "\u2060";
    std::string source;
    for (const char c : text) {
        source += c;
        // The joiner separates the bracket from what follows, so Parse finds no tag there. It
        // remains in the parsed text.
        if (c == '[') source += INVISIBLE_JOINER;
    }
    return source;
}

bool Markup::hasColors() const {
    return std::any_of(spans.begin(), spans.end(), [](const Span& span) { return span.rgb.has_value(); });
}

}  // namespace vantrel
