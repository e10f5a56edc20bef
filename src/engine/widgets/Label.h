// A widget that shows text, with the markup of Markup.h. Its text is given, or looked up by a key in the player's
// language. It is laid out when its size is next asked for and rasterised when it is next drawn, and neither happens
// again until something changes. The pivot also places the text within the label.
#pragma once

#include <functional>

#include "engine/widgets/Markup.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace vantrel {

struct TextStyle;

class Label : public Widget {
public:
    enum class Overflow {
        Automatic,     ///< `ResizeFreely` without a size, `ResizeHeight` with a width alone, else `Shrink`.
        ResizeFreely,  ///< The label is as large as its text, which does not wrap.
        ResizeHeight,  ///< The text wraps, and the label is as high as its lines.
        Shrink,        ///< The text wraps, and its font gets smaller until it fits.
        Ellipsis,      ///< The text wraps, and what does not fit is cut.
    };

    /// Where labels find the player's language. The application connects it to the string table.
    struct Translator {
        std::function<std::string(const std::string& key)> text;
        std::function<std::string()> font;  ///< The family to try first for glyphs that a style's font lacks.
    };
    static void SetTranslator(Translator translator);
    /// The key's text in the player's language, as a label with that key shows it.
    static std::string Translated(const std::string& key);
    /// Lays a text out once in a style, which loads the fonts that its letters need before a label shows it.
    static void LoadFonts(const std::string& text, const TextStyle& look);
    /// Lays out and rasterises a sample in this label's own look and size, which loads and sizes the fonts and the
    /// glyphs that it needs before the label first shows a text such as it.
    void DrawAhead(const std::string& sample, float pixelsPerUnit) const;

    void Describe(Fields& fields) override;

    const std::string& text() const;
    /// The label no longer follows its key.
    void setText(const std::string& text);
    const std::string& key() const { return _key; }
    /// Shows the key's text in the player's language, now and after every change of language.
    void setKey(const std::string& key);
    /// The language has changed.
    void OnLocalize();
    /// The text without its markup.
    const std::string& plainText() const;

    Overflow overflow() const { return _overflow; }
    /// The label keeps its present size as far as the new mode allows.
    void setOverflow(Overflow overflow);
    /// Takes the size of its text at the full font size. A label that resizes by itself has it already.
    void SetNaturalSize();

    TextAlignment alignment() const;
    void setAlignment(TextAlignment alignment) { _alignment = alignment; }
    float fontSize() const;
    void setFontSize(float size) { _fontSize = size; }
    float lineSpacing() const;

    /// Shows only the first characters, without moving any; nothing shows them all.
    void setVisibleCharacters(std::optional<int> count);
    std::optional<int> visibleCharacters() const { return _visibleCharacters; }

    const TextLayout& layout() const;
    /// Where the lines lie, in the object's own space.
    Rect textRect() const;
    /// The text is cut, or larger than the label.
    bool overflows() const;

    Color drawColor() const override;
    std::string atlasName() const override { return "Text"; }

protected:
    Vector2 Measure(const Vector2& wanted) const override;
    std::shared_ptr<Texture> Build(Mesh& mesh, float pixelsPerUnit) override;
    void Refresh() override;

private:
    /// All that a layout depends on, but for the text.
    struct Request {
        Overflow overflow = Overflow::Automatic;
        Vector2 box{0, 0};
        TextAlignment alignment = TextAlignment::Center;
        float fontSize = 0;

        bool operator==(const Request&) const = default;
    };

    const TextStyle& style() const;
    Request CurrentRequest() const;
    static std::string FamiliesOf(const TextStyle& look);
    TextFormat Format(const Request& request) const;
    TextLayout LayOut(const Request& request) const;
    std::string KeyOf(const Request& request) const;
    TextLayout ShrinkToFit(TextFormat format, const Vector2& box) const;
    void ForgetLayout() const;
    /// The colour that is painted into the raster: white, unless the markup has colours of its own.
    Color InkColor() const;

    mutable std::string _text;
    std::string _key;
    mutable std::shared_ptr<TextStyle> _style;
    Overflow _overflow = Overflow::Automatic;
    std::optional<TextAlignment> _alignment;  ///< By default the pivot's side.
    std::optional<float> _fontSize;           ///< These three override the style.
    std::optional<float> _lineSpacing;
    std::optional<TextEffect> _effect;
    std::optional<int> _visibleCharacters;

    mutable bool _isTranslated = false;
    mutable Markup _markup;
    mutable Request _request;
    /// Shared with the labels that show the same text in the same look and box, such as the many "0%" of a list.
    mutable std::shared_ptr<const TextLayout> _layout;
    mutable std::string _layoutKey;  ///< Empty while the label keeps a layout and raster of its own.
    /// How many texts it has laid out. A label whose text keeps changing, such as a clock, stops sharing, and lays out
    /// and paints into its own, as often as it changes.
    mutable int _textsLaidOut = 0;
    mutable std::shared_ptr<TextLayout> _ownLayout;
    std::shared_ptr<Texture> _raster;
    std::shared_ptr<Texture> _ownRaster;
    mutable bool _rasterIsStale = true;
    float _rasterScale = 0;  ///< Pixels a unit.
    Color _rasterInk{1, 1, 1, 1};
};

}  // namespace vantrel
