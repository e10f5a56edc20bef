/*
 * Holds a text, or the key of one, and derives from it the layout that gives the label its size,
 * its text rectangle and its drawing. A new text drops the layout through ForgetLayout, while a
 * new box, alignment or font size is noticed when layout() compares a fresh request with the last
 * one. The first few texts of a label come from a cache that labels share, later ones go into a
 * layout of its own. The translator serves all labels, and its results are kept until OnLocalize.
 */
#include "engine/widgets/Label.h"

#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/SharedByKey.h"
#include "engine/widgets/TextStyle.h"

namespace vantrel {
namespace {

/// Kept this many at most before the ones that no label holds any longer are let go.
constexpr std::size_t SHARED_TEXTS = 512;
/// A label shares its first few texts; one that shows more is counting something.
constexpr int TEXTS_SHARED = 3;

constexpr const char* DEFAULT_STYLE = "Body";
/// Between them these have the glyphs of every language of the game.
constexpr const char* FALLBACK_FONTS = "Roboto,Loma,WenQuanYi Micro Hei";
constexpr float MIN_FONT_SIZE = 9;
constexpr float SHRINK_STEP = 0.94f;

Label::Translator currentTranslator;

/// A single line fits as soon as its letters do, without the space above and below them.
bool Fits(const TextLayout& layout, const Vector2& box) {
    // A line of size 20 thus fits a box 20 high, even if its line height is 26.
    const float height = layout.lineCount() == 1 ? layout.format().size : layout.size().y;
    return layout.size().x <= box.x + 0.5f && height <= box.y;
}

}  // namespace

void Label::SetTranslator(Translator translator) {
    currentTranslator = std::move(translator);
}

std::string Label::Translated(const std::string& key) {
    return currentTranslator.text ? currentTranslator.text(key) : key;
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("text", _text);
    fields.Add("key", _key);
    fields.Add("style", _style);
    fields.Add("overflow", _overflow);
    fields.Add("alignment", _alignment);
    fields.Add("fontSize", _fontSize);
    fields.Add("lineSpacing", _lineSpacing);
    fields.Add("effect", _effect);
}

const std::string& Label::text() const {
    // Translation waits until the text is needed and is then kept, so reading it repeatedly
    // doesn't ask the translator again.
    if (!_key.empty() && !_isTranslated) {
        _text = Translated(_key);
        _isTranslated = true;
    }
    return _text;
}

void Label::setText(const std::string& text) {
    // The comparison goes through text(), which needs the key to translate, so the key is cleared
    // only afterwards. Setting the text that is already shown keeps the layout and merely cuts the
    // tie to the key.
    if (text != this->text()) {
        _text = text;
        ForgetLayout();
    }
    _key.clear();
}

void Label::setKey(const std::string& key) {
    if (key.empty()) return setText({});
    if (key == _key) return;
    _key = key;
    OnLocalize();
}

void Label::OnLocalize() {
    _isTranslated = false;
    ForgetLayout();
}

const std::string& Label::plainText() const {
    layout();
    return _markup.text;
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == _overflow) return;
    // This must happen under the old mode, whose measured size becomes the wanted one. Otherwise a
    // label that had no width or height of its own would enter the new mode with a box of zero.
    if (overflow != Overflow::ResizeFreely) setSize(size());
    _overflow = overflow;
}

void Label::SetNaturalSize() {
    const Request request = CurrentRequest();
    if (request.overflow == Overflow::ResizeFreely || request.overflow == Overflow::ResizeHeight) return;
    // A separate layout without limits is measured, because the label's own may be wrapped, shrunk
    // or cut.
    setSize(glm::ceil(TextLayout(Markup::Parse(text()), Format(request)).size()));
}

const TextStyle& Label::style() const {
    if (!_style) _style = Resources::Load<TextStyle>(DEFAULT_STYLE);
    return *_style;
}

TextAlignment Label::alignment() const {
    const float side = PivotFraction(pivot()).x;
    return _alignment.value_or(side == 0   ? TextAlignment::Left
                               : side == 1 ? TextAlignment::Right
                                           : TextAlignment::Center);
}

float Label::fontSize() const {
    return _fontSize.value_or(style().fontSize);
}

float Label::lineSpacing() const {
    return _lineSpacing.value_or(style().lineSpacing);
}

Label::Request Label::CurrentRequest() const {
    // The wanted size is used, not the resulting one, since Measure itself relies on this request.
    Request request{_overflow, wantedSize(), alignment(), fontSize()};
    if (request.overflow == Overflow::Automatic) {
        // A wanted size of 300 × 0 gives `ResizeHeight`, and 0 × 40 gives `ResizeFreely`, because
        // the width is looked at first.
        request.overflow = request.box.x == 0   ? Overflow::ResizeFreely
                           : request.box.y == 0 ? Overflow::ResizeHeight
                                                : Overflow::Shrink;
    }
    // Sides that the mode ignores are set to zero, so that a change in them neither causes a new
    // layout nor splits the shared ones.
    if (request.overflow == Overflow::ResizeFreely) request.box = {0, 0};
    if (request.overflow == Overflow::ResizeHeight) request.box.y = 0;
    return request;
}

std::string Label::FamiliesOf(const TextStyle& look) {
    const std::string languageFont = currentTranslator.font ? currentTranslator.font() : std::string();
    return look.font + "," + (languageFont.empty() ? "" : languageFont + ",") + FALLBACK_FONTS;
}

void Label::LoadFonts(const std::string& text, const TextStyle& look) {
    TextLayout(Markup::Parse(text), {.families = FamiliesOf(look), .size = look.fontSize, .weight = look.weight});
}

void Label::DrawAhead(const std::string& sample, float pixelsPerUnit) const {
    Request request = CurrentRequest();
    request.overflow = Overflow::ResizeFreely;
    TextLayout(Markup::Parse(sample), Format(request)).Rasterise(pixelsPerUnit, InkColor());
}

TextFormat Label::Format(const Request& request) const {
    const TextStyle& look = style();
    return {.families = FamiliesOf(look),
            .size = request.fontSize,
            .weight = look.weight,
            .italic = look.italic,
            .letterSpacing = look.letterSpacing,
            .lineSpacing = lineSpacing(),
            .alignment = request.alignment,
            .effect = _effect.value_or(look.effect)};
}

const TextLayout& Label::layout() const {
    const Request request = CurrentRequest();
    if (!_layout || request != _request) {
        ForgetLayout();
        Markup markup = Markup::Parse(text());
        // Laying out the same text again in another box doesn't count. The fourth different text
        // is the first that isn't shared.
        if (_textsLaidOut == 0 || markup.text != _markup.text) ++_textsLaidOut;
        // LayOut reads the markup from this field, so it must be in place before either branch
        // below.
        _markup = std::move(markup);
        if (_textsLaidOut <= TEXTS_SHARED) {
            _layoutKey = KeyOf(request);
            static SharedByKey<const TextLayout> layouts(SHARED_TEXTS);
            _layout = layouts.Get(_layoutKey, [&] { return std::make_shared<const TextLayout>(LayOut(request)); });
        } else {
            _layoutKey.clear();
            // Overwriting in place is possible because this layout never enters the shared cache,
            // so no other label can hold it.
            if (_ownLayout) {
                *_ownLayout = LayOut(request);
            } else {
                _ownLayout = std::make_shared<TextLayout>(LayOut(request));
            }
            _layout = _ownLayout;
        }
        _request = request;
    }
    return *_layout;
}

std::string Label::KeyOf(const Request& request) const {
    const TextFormat format = Format(request);
    std::ostringstream key;
    // Whatever changes the look of a layout must be part of the key, or labels would be given each
    // other's. The zero bytes keep the end of the text from running into the font names.
    key << text() << '\0' << format.families << '\0' << format.size << ' ' << format.weight << ' ' << format.italic
        << ' ' << format.letterSpacing << ' ' << format.lineSpacing << ' ' << static_cast<int>(format.alignment) << ' '
        << static_cast<int>(format.effect) << ' ' << static_cast<int>(request.overflow) << ' ' << request.box.x << ' '
        << request.box.y;
    return key.str();
}

void Label::ForgetLayout() const {
    _layout.reset();
    // Build compares only the scale by itself, so without this flag it would go on showing the old
    // letters.
    _rasterIsStale = true;
    MarkChanged();
}

TextLayout Label::LayOut(const Request& request) const {
    const TextFormat format = Format(request);
    if (request.overflow == Overflow::Shrink) return ShrinkToFit(format, request.box);
    TextLimits limits{.width = request.box.x};
    if (request.overflow == Overflow::Ellipsis) {
        // A box 70 high with lines of 30 holds two, and one too low for any still gets one.
        limits.lines = std::max(1, static_cast<int>(request.box.y / format.lineHeight()));
    }
    return {_markup, format, limits};
}

TextLayout Label::ShrinkToFit(TextFormat format, const Vector2& box) const {
    while (format.size > MIN_FONT_SIZE) {
        // Words stay whole here, so a word wider than the box makes the font shrink instead of
        // being broken.
        TextLayout attempt(_markup, format, {.width = box.x, .breakWords = false});
        if (Fits(attempt, box)) return attempt;
        // Rounding down gives whole sizes, such as 20, 18, 16, 15. The line spacing shrinks in
        // proportion and must be computed before the old size is overwritten.
        const float smaller = std::floor(format.size * SHRINK_STEP);
        format.lineSpacing = std::floor(format.lineSpacing * smaller / format.size);
        format.size = smaller;
    }
    // Reached at the smallest size, or straight away by a font that starts there. The text is now
    // limited to the lines that the box can hold.
    return {_markup, format, {.width = box.x, .lines = std::max(1, static_cast<int>(box.y / format.lineHeight()))}};
}

Vector2 Label::Measure(const Vector2& wanted) const {
    const Overflow mode = CurrentRequest().overflow;
    if (mode == Overflow::ResizeFreely) return glm::ceil(layout().size());
    if (mode == Overflow::ResizeHeight) return {wanted.x, std::ceil(layout().size().y)};
    return wanted;
}

Rect Label::textRect() const {
    const Rect box = localRect();
    const Vector2 extent = layout().size();
    const Vector2 share(static_cast<float>(alignment()) / 2, PivotFraction(pivot()).y);
    // The share divides the spare room: 120 units of text in a box of 200 at 0.5 begin 40 from its
    // left edge. Text larger than the box makes the room negative and sticks out by the same
    // shares.
    const Vector2 corner = box.min() + (box.size() - extent) * share;
    return RectBetween(corner, corner + extent);
}

bool Label::overflows() const {
    return layout().isCut() || !Fits(layout(), size());
}

}  // namespace vantrel
