// Spins its object clockwise, once a second. All busy icons share one angle, and each of them advances it.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class BusyIcon final : public Component {
private:
    void EveryFrame() override;

    static inline float _rotation_z = 0;  ///< Degrees, 0..360.
};

}  // namespace vantrel
