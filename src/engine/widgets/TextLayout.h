// One text, shaped and broken into lines. It is measured in widget units without hinting, so its size and its line
// breaks are the same at every window size; only `Rasterise` knows about pixels. Every line is equally high, whichever
// fonts its glyphs come from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

struct _PangoLayout;
struct _cairo;

namespace vantrel {

class Image;
struct Markup;

enum class TextAlignment { Left, Center, Right };

/// What sets text off from a busy background. Both are black.
enum class TextEffect { None, Shadow, Outline };

struct TextFormat {
    std::string families;  ///< Font families, separated by commas, the preferred one first.
    float size = 24;
    int weight = 400;  ///< 400 is regular and 700 bold.
    bool italic = false;
    float letterSpacing = 0;
    float lineSpacing = 0;  ///< Added to the height of every line.
    TextAlignment alignment = TextAlignment::Center;
    TextEffect effect = TextEffect::None;

    float lineHeight() const;
};

struct TextLimits {
    float width = 0;         ///< Lines wrap at this width; 0 for no wrapping.
    bool breakWords = true;  ///< A word wider than a line is broken, where it would otherwise stick out.
    int lines = 0;           ///< What does not fit in this many lines gives way to an ellipsis; 0 for no limit.
};

class TextLayout {
public:
    /// Where a character starts.
    struct Caret {
        int line = 0;
        float x = 0;  ///< From the left edge of the text.
    };

    /// The work done since the process began.
    struct Statistics {
        int layouts = 0;
        int rasters = 0;
    };

    TextLayout(const Markup& markup, const TextFormat& format, const TextLimits& limits = {});

    static const Statistics& statistics();

    /// The widest line by all the lines.
    Vector2 size() const { return _size; }
    const TextFormat& format() const { return _format; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    int characterCount() const;
    Caret CaretAt(int character) const;
    /// An ellipsis stands for a part of the text.
    bool isCut() const;
    bool lacksGlyph() const;

    /// The margin of the raster on every side, in pixels: room for accents, slanted letters and the effect.
    int Padding(float pixelsPerUnit) const;
    /// Paints the text in `color` wherever the markup gives none.
    Image Rasterise(float pixelsPerUnit, const Color& color) const;

private:
    struct Line {
        float x = 0;
        float width = 0;
    };
    struct Release {
        void operator()(_PangoLayout* layout) const;
    };

    void PlaceLines(int limit);
    void MoveToLine(_cairo* context, int line, float pixelsPerUnit) const;
    void PaintEffect(_cairo* context, float pixelsPerUnit) const;

    TextFormat _format;
    std::unique_ptr<_PangoLayout, Release> _layout;
    std::vector<Line> _lines;
    Vector2 _size{0, 0};
};

}  // namespace vantrel
