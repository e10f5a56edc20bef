// A rectangle on a screen, and the base of all that the widget kit draws. Its size is in whole widget units, and its
// pivot is the point of it that lies on the object's origin. A plain widget draws nothing: it is a frame for its
// children to follow, or a group that fades together.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

class Material;
class Mesh;
class Texture;

/// A point of a rectangle, or of the screen.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The pivot as fractions of a rectangle, from its bottom left corner.
Vector2 PivotFraction(Pivot pivot);

class Widget : public Component {
public:
    /// The directions in which a widget grows by as much as the screen is larger than the layout.
    enum class Stretch { None, Width, Height, Both };

    Widget();
    ~Widget() override;
    void Describe(Fields& fields) override;

    Vector2 size() const;
    int width() const { return static_cast<int>(size().x); }
    int height() const { return static_cast<int>(size().y); }
    /// Truncates to whole units. From then on the widget no longer follows `inset` or `stretch`.
    void setSize(const Vector2& size);
    void setWidth(float width) { setSize({width, size().y}); }
    void setHeight(float height) { setSize({size().x, height}); }
    /// In the object's own space.
    Rect localRect() const;

    Pivot pivot() const { return _pivot; }
    void setPivot(Pivot pivot) { _pivot = pivot; }
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    /// Within a panel, higher is drawn later. Without one it is the depth of the widget above in the tree, or 0.
    std::optional<int> depth;
    float opacity = 1;           ///< 0..1; fades this widget and all below it.
    bool fadesChildren = false;  ///< The colour's alpha fades all below it too.
    Color tint{1, 1, 1, 1};      ///< Multiplies the colour. A button shows its state with it.

    /// What this widget draws with. The root keeps it up to date.
    struct Drawing;
    /// Brings the drawing up to date for this many pixels a unit; null when there is nothing to draw.
    Drawing* Prepare(float pixelsPerUnit);
    /// The colour that multiplies the texture.
    virtual Color drawColor() const { return _color * tint; }
    /// Widgets of one name could be drawn in one batch.
    virtual std::string atlasName() const { return {}; }

protected:
    /// The size of the content, given the size that was asked for.
    virtual Vector2 Measure(const Vector2& wanted) const { return wanted; }
    /// Fills the empty mesh in the object's own space, and returns its texture.
    virtual std::shared_ptr<Texture> Build(Mesh& mesh, float pixelsPerUnit);
    /// Notices changes that no setter reported.
    virtual void Refresh() {}

    /// The size that was authored or set, or that `inset` or `stretch` gives.
    Vector2 wantedSize() const;
    bool wasResized() const { return _wasResized; }
    void MarkChanged() const { _hasChanged = true; }

private:
    /// The rectangle of the parent's widget, less the inset.
    std::optional<Rect> InsetRect() const;

    Vector2 _size{0, 0};
    Pivot _pivot = Pivot::Center;
    Color _color{1, 1, 1, 1};
    Stretch _stretch = Stretch::None;
    /// Margins inside the parent's widget, which this one then fills along the directions in which its size is 0:
    /// [all], [x, y] or [left, top, right, bottom].
    std::optional<std::vector<float>> _inset;
    bool _wasResized = false;
    mutable bool _hasChanged = true;
    std::unique_ptr<Drawing> _drawing;
};

}  // namespace vantrel
