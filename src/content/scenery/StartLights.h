#pragma once

// The lamps on the start gantry: they light and go out with the start lights on the screen, red, yellow and green.
// The unlit lenses are part of the gantry; these are drawn over them only while they shine.

#include <array>

#include "engine/scene/Component.h"

namespace vantrel {

class GameObject;
class MeshRenderer;

class StartLights : public Component {
public:
    /// The model of the lit lamps, one part for each light, in the gantry's space.
    static constexpr const char* MODEL = "Start Lights";

    /// Adds the lamps to the scenery, for the gantry placed with `toWorld`.
    static StartLights& AddTo(GameObject& scenery, const Matrix4& toWorld, float haze);

    /// The screen's red, yellow and green lights. Until they are set, it looks for them on the race screen.
    std::array<Ref<GameObject>, 3> signals;
    std::array<Ref<MeshRenderer>, 3> lamps;

private:
    void EveryFrame() override;

    bool _started = false;  ///< It has its signals.
};

}  // namespace vantrel
