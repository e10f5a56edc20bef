/*
 * Draws text as flat convex strokes. `Strokes` follows each character's keys over a three by three
 * grid, makes a thick line of each pair of neighbouring keys and moves the pen on by the
 * character's width. Only when the whole line is laid out, and its length known, does it slant and
 * centre it.
 */
#include "content/shapes/Lettering.h"

#include <array>
#include <string_view>

namespace vantrel::Lettering {

namespace {

/// A glyph is drawn on a keypad's grid, with 7 8 9 along the top and 1 2 3 along the bottom. A blank lifts the pen.
constexpr std::array<std::string_view, 26> LETTERS{
    "1793 46", "178631 46", "9713", "178631",  "9713 45", "971 45", "971365", "71 93 46", "82",
    "9314",    "71 953 45", "713",  "1793 82", "1739",    "17931",  "17964",  "17931 53", "17964 53",
    "974631",  "79 82",     "7139", "729",     "7139 82", "73 91",  "759 52", "7913"};
constexpr std::array<std::string_view, 10> DIGITS{"17931",  "82",     "796413", "7931 56",  "746 93",
                                                  "974631", "971364", "792",    "17931 46", "647931"};

constexpr float STROKE = 0.23f;
constexpr float WIDTH = 0.72f;
constexpr float GAP = 0.14f;
// Sideways shift per unit of height: at y = 0.5 the top of a letter leans 0.11 to the right, and
// its foot as much to the left.
constexpr float SLANT = 0.22f;

std::string_view GlyphOf(char character) {
    if (character >= 'A' && character <= 'Z') return LETTERS[character - 'A'];
    if (character >= '0' && character <= '9') return DIGITS[character - '0'];
    return {};
}

float WidthOf(char character) {
    if (character == 'I' || character == '1') return 0;
    return character == 'M' || character == 'W' ? WIDTH * 1.4f : WIDTH;
}

// The rows leave room for half a stroke above and below: key 9 lies at y = 0.385, and 0.115 more
// makes 0.5.
Vector2 KeyAt(char key, float width) {
    const int index = key - '1';
    const int column = index % 3;
    const int row = index / 3;
    return {width * column / 2, (1 - STROKE) * (row - 1) / 2};
}

/// Level strokes are boxes; all others are cut off level, so that the letters keep a clean top and foot.
Outline Stroke(Vector2 from, Vector2 to) {
    constexpr float half = STROKE / 2;
    if (from.y == to.y) {
        const float left = std::min(from.x, to.x) - half, right = std::max(from.x, to.x) + half;
        return {{left, from.y - half}, {right, from.y - half}, {right, from.y + half}, {left, from.y + half}};
    }
    // Runs the stroke upward, so that `half` lengthens it at both ends and its corners turn the
    // same way as a box's.
    if (from.y > to.y) std::swap(from, to);
    const float wide = from.x == to.x ? half : half * 1.15f;
    return {{from.x - wide, from.y - half},
            {from.x + wide, from.y - half},
            {to.x + wide, to.y + half},
            {to.x - wide, to.y + half}};
}

}  // namespace

std::vector<Outline> Strokes(const std::string& text) {
    std::vector<Outline> strokes;
    float pen = 0;
    for (const char character : text) {
        const std::string_view glyph = GlyphOf(character);
        const float width = WidthOf(character);
        const Vector2 origin(pen + STROKE / 2, 0);
        for (std::size_t i = 1; i < glyph.size(); ++i) {
            // A blank drops both pairs it is part of: "71 93" gives the strokes 71 and 93, but
            // none from 1 to 9.
            if (glyph[i - 1] == ' ' || glyph[i] == ' ') continue;
            strokes.push_back(Stroke(origin + KeyAt(glyph[i - 1], width), origin + KeyAt(glyph[i], width)));
        }
        pen += width + STROKE + GAP;
    }
    for (Outline& stroke : strokes) {
        // The pen has gone one `GAP` past the last character, which must not count towards the
        // middle.
        for (Vector2& point : stroke) point.x += point.y * SLANT - (pen - GAP) / 2;
    }
    return strokes;
}

}  // namespace vantrel::Lettering
