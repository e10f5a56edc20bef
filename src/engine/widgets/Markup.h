// The markup of labels. "[b]" and "[/b]" switch bold on and off, and "[RRGGBB]" colours what follows. Any other
// bracket is text, a tag that is never closed runs to the end, and bytes that are not UTF-8 become U+FFFD.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

struct Markup {
    /// A stretch of `text` that differs from the label's own look.
    struct Span {
        std::size_t begin = 0;  ///< Bytes.
        std::size_t end = 0;
        bool bold = false;
        std::optional<std::uint32_t> rgb;
    };

    static Markup Parse(std::string_view source);
    /// A source that shows as it stands, for names and other text from outside the game.
    static std::string Escape(std::string_view text);
    bool hasColors() const;

    std::string text;  ///< Valid UTF-8, without the tags.
    std::vector<Span> spans;
};

}  // namespace vantrel
