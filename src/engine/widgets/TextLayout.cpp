/*
 * Lays text out with Pango and paints it with Cairo. The constructor gives the layout its font,
 * attributes, limits and text, and then `PlaceLines` measures the lines to keep and fixes the size
 * that everything else relies on. Painting places each line by itself through `MoveToLine`, for
 * the effect and for the letters alike, so the two stay aligned and Pango's own line spacing plays
 * no part. All layouts share one Pango context and one set of counters, so they must be made and
 * used on one thread.
 */
#include "engine/widgets/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/VectorCanvas.h"

namespace vantrel {
namespace {

// Proportions of the font size.
constexpr float LINE_HEIGHT = 1.2f;
// Taken as the height of a capital in any font, to centre lines by it.
constexpr float CAPITAL_HEIGHT = 0.71f;
// Must stay larger than the reach of the shadow and of the outline, or the image would cut them
// off.
constexpr float PADDING = 0.3f;
constexpr float SHADOW_DROP = 0.06f;
// The stroke is centred on the letter's contour, so half of this shows outside and the letter
// covers the rest.
constexpr float OUTLINE_WIDTH = 0.14f;

constexpr float SHADOW_ALPHA = 0.45f;
constexpr float OUTLINE_ALPHA = 0.8f;

TextLayout::Statistics workDone;

// Without hinting and rounding, glyphs keep their proportions and advances at any scale. A layout
// is measured once in widget units and may be painted at different pixel densities, so its widths
// have to hold for all of them.
PangoContext* CreateContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

PangoContext* SharedContext() {
    // Made at first use and kept until the program ends.
    static PangoContext* const context = CreateContext();
    return context;
}

float ToUnits(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

void SetFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, format.families.c_str());
    // An absolute size is not in points, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font, std::max(format.size, 1.0f) * PANGO_SCALE);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(format.weight));
    pango_font_description_set_style(font, format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

PangoAttribute* ColorAttribute(std::uint32_t rgb) {
    // Widens 8 bits to 16 so that the full range is kept: 0x80 becomes 0x8080 and 0xFF becomes
    // 0xFFFF.
    const auto channel = [rgb](int shift) { return static_cast<guint16>((rgb >> shift & 0xFF) * 0x101); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

void SetAttributes(PangoLayout* layout, const Markup& markup, const TextFormat& format) {
    PangoAttrList* list = pango_attr_list_new();
    // A word broken in the middle gets no hyphen that the text does not have. This attribute and
    // the next two have no range set, so they cover the whole text.
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    // Digits of one width keep a running clock from trembling.
    pango_attr_list_insert(list, pango_attr_font_features_new("tnum"));
    if (format.letterSpacing != 0) {
        pango_attr_list_insert(list, pango_attr_letter_spacing_new(pango_units_from_double(format.letterSpacing)));
    }
    for (const Markup::Span& span : markup.spans) {
        // The list takes over the attribute. Pango counts its range in bytes, so the spans must be
        // byte offsets into the markup's text.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(list, attribute);
        };
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.rgb) add(ColorAttribute(*span.rgb));
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void SetLimits(PangoLayout* layout, const TextLimits& limits) {
    // Without a width nothing wraps and Pango cuts nothing; `PlaceLines` still applies the line
    // limit.
    if (limits.width <= 0) return;
    pango_layout_set_width(layout, pango_units_from_double(limits.width));
    pango_layout_set_wrap(layout, limits.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (limits.lines <= 0) return;
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // A negative height is a number of lines for each paragraph. With a limit of 2, text of two
    // paragraphs may still come to 4 lines, of which `PlaceLines` keeps 2.
    pango_layout_set_height(layout, -limits.lines);
}

}  // namespace

float TextFormat::lineHeight() const {
    // Size 20 gives 24 plus the spacing. The floor of 1 holds when a negative spacing would take
    // away more than the line has.
    return std::max(1.0f, std::round(size * LINE_HEIGHT) + lineSpacing);
}

void TextLayout::Release::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

TextLayout::TextLayout(const Markup& markup, const TextFormat& format, const TextLimits& limits)
    : _format(format), _layout(pango_layout_new(SharedContext())) {
    ++workDone.layouts;
    SetFont(_layout.get(), format);
    SetAttributes(_layout.get(), markup, format);
    SetLimits(_layout.get(), limits);
    pango_layout_set_text(_layout.get(), markup.text.data(), static_cast<int>(markup.text.size()));
    // Last, because it measures what the steps above have set.
    PlaceLines(limits.lines);
}

const TextLayout::Statistics& TextLayout::statistics() {
    return workDone;
}

void TextLayout::PlaceLines(int limit) {
    const int allLines = pango_layout_get_line_count(_layout.get());
    _lines.resize(limit > 0 ? std::min(limit, allLines) : allLines);
    for (int i = 0; i < lineCount(); ++i) {
        PangoRectangle extents;
        // The logical extents, which count the advance of the glyphs and not just their ink.
        pango_layout_line_get_extents(pango_layout_get_line_readonly(_layout.get(), i), nullptr, &extents);
        _lines[i].width = ToUnits(extents.width);
        _size.x = std::max(_size.x, _lines[i].width);
    }
    _size.y = static_cast<float>(lineCount()) * _format.lineHeight();

    if (_format.alignment == TextAlignment::Left) return;
    // Lines are aligned within the widest one, not within the width limit. Beside a line of 100, a
    // line of 60 starts at 20 when centred and at 40 on the right.
    const float share = _format.alignment == TextAlignment::Center ? 0.5f : 1.0f;
    for (Line& line : _lines) line.x = (_size.x - line.width) * share;
}

int TextLayout::characterCount() const {
    return pango_layout_get_character_count(_layout.get());
}

TextLayout::Caret TextLayout::CaretAt(int character) const {
    const char* text = pango_layout_get_text(_layout.get());
    // Pango wants a byte index, and a character may take several bytes: in "éa", character 1
    // starts at byte 2. The clamp keeps the walk inside the text; the character count itself
    // stands for the place after the last one.
    const char* position = g_utf8_offset_to_pointer(text, std::clamp(character, 0, characterCount()));
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(_layout.get(), static_cast<int>(position - text), false, &line, &x);
    // A character on a line that was dropped puts the caret on the last kept line, at the right
    // edge of the text block.
    if (line < 0 || line >= lineCount()) return {lineCount() - 1, _size.x};
    return {line, _lines[line].x + ToUnits(x)};
}

bool TextLayout::isCut() const {
    // Text is lost in two ways: Pango shortens it with an ellipsis, or `PlaceLines` drops whole
    // lines.
    return pango_layout_is_ellipsized(_layout.get()) || pango_layout_get_line_count(_layout.get()) > lineCount();
}

bool TextLayout::lacksGlyph() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) > 0;
}

int TextLayout::Padding(float pixelsPerUnit) const {
    // In pixels, for each side. Size 16 at 1 pixel a unit gives 4.8, rounded up to 5, plus 1.
    return static_cast<int>(std::ceil(_format.size * PADDING * pixelsPerUnit)) + 1;
}

/// Capitals are centred in their line, and the baseline lies on a pixel's edge.
void TextLayout::MoveToLine(cairo_t* context, int line, float pixelsPerUnit) const {
    // For size 20 and lines of 24, the first middle is 12 and the baseline 12 + 7.1 = 19.1. At 2
    // pixels a unit that is 38.2 pixels, rounded to 38, so the line is drawn at 19.
    const float middle = (static_cast<float>(line) + 0.5f) * _format.lineHeight();
    const float baseline = middle + _format.size * CAPITAL_HEIGHT / 2;
    cairo_move_to(context, _lines[line].x, std::round(baseline * pixelsPerUnit) / pixelsPerUnit);
}

void TextLayout::PaintEffect(cairo_t* context, float pixelsPerUnit) const {
    if (_format.effect == TextEffect::None) return;
    cairo_save(context);
    if (_format.effect == TextEffect::Shadow) cairo_translate(context, 0, _format.size * SHADOW_DROP);
    // The outlines of all lines are gathered into one path and painted in one go, so that the
    // translucent black does not darken where neighbouring shapes overlap.
    for (int i = 0; i < lineCount(); ++i) {
        MoveToLine(context, i, pixelsPerUnit);
        pango_cairo_layout_line_path(context, pango_layout_get_line_readonly(_layout.get(), i));
    }
    if (_format.effect == TextEffect::Shadow) {
        cairo_set_source_rgba(context, 0, 0, 0, SHADOW_ALPHA);
        cairo_fill(context);
    } else {
        cairo_set_source_rgba(context, 0, 0, 0, OUTLINE_ALPHA);
        cairo_set_line_width(context, _format.size * OUTLINE_WIDTH);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    }
    // Takes back the shadow's shift, which would otherwise move the letters too.
    cairo_restore(context);
}

Image TextLayout::Rasterise(float pixelsPerUnit, const Color& color) const {
    ++workDone.rasters;
    const int padding = Padding(pixelsPerUnit);
    // Rounded up, so that a fraction of a pixel at the right or bottom still has room.
    const Vector2 pixels = glm::ceil(_size * pixelsPerUnit);
    const VectorCanvas canvas(static_cast<int>(pixels.x) + 2 * padding, static_cast<int>(pixels.y) + 2 * padding);
    cairo_t* context = canvas.context();
    // The shift comes before the scale, because the padding is counted in pixels while everything
    // after is in widget units.
    cairo_translate(context, padding, padding);
    cairo_scale(context, pixelsPerUnit, pixelsPerUnit);

    // The effect goes first and lies beneath the letters.
    PaintEffect(context, pixelsPerUnit);
    // The colour's alpha is not used here. Spans with a colour of their own override this one.
    cairo_set_source_rgb(context, color.r, color.g, color.b);
    for (int i = 0; i < lineCount(); ++i) {
        MoveToLine(context, i, pixelsPerUnit);
        pango_cairo_show_layout_line(context, pango_layout_get_line_readonly(_layout.get(), i));
    }
    return canvas.ToImage();
}

}  // namespace vantrel
