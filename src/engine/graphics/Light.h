// Light from far away that shines along its transform's z axis. The brightest enabled one is the sun, which also
// makes highlights and stands in the sky; the second brightest is a fill light. Others are not used.
#pragma once

#include <array>

#include "engine/graphics/FramePlan.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Light : public Component {
public:
    /// The sun and the fill light; a missing one is black.
    static std::array<DirectionalLight, 2> Brightest();

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 0.75f;  ///< With the ambient light, a sum near 1.2 shows colours as they are authored.
};

}  // namespace vantrel
