// A value from 0 to 1, shown by how much of the foreground sprite is drawn and by the place of an optional thumb. With
// a thumb the player can set it; without one it is a bar that lets touches through.
#pragma once

#include "engine/assets/BoundHandler.h"
#include "engine/widgets/TouchArea.h"

namespace vantrel {

class Sprite;

class Slider : public TouchArea {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void Describe(Fields& fields) override;

    float value() const { return _value; }
    /// Clamps and rounds to a step. `onChange` hears of the first value that is set, and of every change.
    void setValue(float value);

    Sprite& foreground() const;
    /// The sprite on the slider's own object, or null.
    Sprite* background() const;

    bool catchesTouches() const override { return _thumb != nullptr; }
    bool keepsDrags() const override { return true; }
    void OnPress(const Ray& ray) override { OnDrag(ray); }
    void OnDrag(const Ray& ray) override;

    BoundHandler onChange;
    int numberOfSteps = 0;  ///< How many values there are, both ends included; below 2 there are no steps.
    Direction direction = Direction::LeftToRight;

protected:
    void Enabled() override { ShowValue(); }
    virtual void ShowValue();
    /// How far along the foreground a ray points: 0 at its start and 1 at its end.
    std::optional<float> ShareAt(const Ray& ray) const;
    /// The stretch between two shares, in fractions of the foreground's rectangle.
    Rect PartBetween(float from, float to) const;

private:
    float _value = 0;
    bool _wasSet = false;
    Ref<Sprite> _foreground;
    Ref<Transform> _thumb;
};

}  // namespace vantrel
