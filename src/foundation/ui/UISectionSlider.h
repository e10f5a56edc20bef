// A bar of section sprites, of which the first `value` are lit. Author the sections in the unlit colour.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class Sprite;

class UISectionSlider final : public Component {
public:
    void Describe(Fields& fields) override;

    int value() const { return _value; }
    /// Clamped to the number of sections.
    void setValue(int value);

    std::vector<Ref<Sprite>> sections;
    Color onColor{1, 1, 1, 1};
    Color offColor{0, 0, 0, 1};
    bool updateSections = false;  ///< Asks the authoring pass to take the sprites of the children, sorted by name.

private:
    void OnDrawGizmos() override;

    int _value = 0;
};

}  // namespace vantrel
