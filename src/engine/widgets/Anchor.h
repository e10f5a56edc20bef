// Two ways for an object to keep its place when what surrounds it changes size.
#pragma once

#include "engine/widgets/Widget.h"

namespace vantrel {

/// Keeps the object's distance from a side or corner of the screen. Its position is authored for the 1280 × 720 layout,
/// and moves outward by as much as the screen is larger. Put it on a group, and let code move the group's children.
class Anchor : public Component {
public:
    void Describe(Fields& fields) override;

    Pivot side = Pivot::Center;

private:
    void Enabled() override { Follow(); }
    void AfterFrame() override { Follow(); }
    void Follow();

    Vector2 _shift{0, 0};  ///< What has been added to the position.
};

/// Keeps the object at a side or corner of its parent's widget.
class Attach : public Component {
public:
    void Describe(Fields& fields) override;

    Pivot side = Pivot::Center;
    Vector2 offset{0, 0};

private:
    void Enabled() override { Follow(); }
    void AfterFrame() override { Follow(); }
    void Follow();
};

}  // namespace vantrel
