// Lists the keys of a race, centred on its object. The throttle's is left out where the chosen scheme opens the
// throttle by itself.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Widget;

class KeyLegend final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Transform>> entries;
    Ref<Transform> throttle;  ///< One of the entries.
    Ref<Widget> plate;        ///< Authored to fit them all.
    Vector2 step{0};          ///< From one entry to the next, in widget units.

private:
    void Enabled() override;
};

}  // namespace vantrel
