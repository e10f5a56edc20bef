// A widget that shows a sprite of the atlas, sharp at any size. A sprite with a border is sliced: its edges keep their
// size and its middle stretches. Where the authored size is 0, the sprite's own size or proportions stand in. A missing
// sprite is logged once and draws nothing.
#pragma once

#include "engine/widgets/Widget.h"

namespace vantrel {

struct SpriteSource;

class Sprite : public Widget {
public:
    enum class Aspect {
        Free,
        FromHeight,  ///< The width follows the height.
        FromWidth,
        Fit,  ///< The size stays, and the picture is the largest that fits in it.
    };
    /// How `fillAmount` uncovers the sprite.
    enum class Fill { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    void Describe(Fields& fields) override;

    const std::string& spriteName() const { return _spriteName; }
    void setSpriteName(const std::string& name);
    /// The atlas holds the sprite.
    bool hasSprite() const;

    Aspect aspect() const { return _aspect; }
    void setAspect(Aspect aspect);
    /// Takes the sprite's own size, with a free aspect.
    void SetNativeSize();
    /// Takes this height, with the width following the sprite's proportions from now on.
    void FitHeight(float height);

    Fill fill() const { return _fill; }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void setFillAmount(float amount);
    /// Draws the whole sprite in this part of the widget, given in fractions of it. Bars grow with it.
    void setDrawnPart(const Rect& part);

    std::string atlasName() const override { return "Sprites"; }

protected:
    Vector2 Measure(const Vector2& wanted) const override;
    std::shared_ptr<Texture> Build(Mesh& mesh, float pixelsPerUnit) override;

private:
    Rect DrawnRect(const SpriteSource& source) const;
    Rect UncoveredPart(const Rect& rect) const;

    std::string _spriteName;
    Aspect _aspect = Aspect::Free;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    float _fillStart = 0;  ///< Where a radial fill begins: degrees clockwise from the top.
    Rect _drawnPart{0, 0, 1, 1};
    mutable const SpriteSource* _source = nullptr;  ///< Set by `hasSprite`.
};

}  // namespace vantrel
