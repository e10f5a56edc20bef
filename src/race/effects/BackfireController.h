#pragma once

// An exhaust flame. Once activated it flashes a few times at random sizes, and goes dark by itself.

#include "engine/routine/Routine.h"
#include "race/effects/RendererSwitch.h"

namespace vantrel {

class BackfireController : public RendererSwitch {
public:
    static constexpr int SHOW_MIN_COUNT = 3;
    static constexpr int SHOW_MAX_COUNT = 6;  ///< Excluded.
    static constexpr float SHOW_MIN_DELAY = 0.01f;
    static constexpr float SHOW_MAX_DELAY = 0.015f;

    void Describe(Fields& fields) override;
    void Created() override;
    void Started() override;

    Vector3 randomMinScale{0.5f, 0.5f, 0.5f};
    Vector3 randomMaxScale{1, 1, 2.5f};

private:
    Routine Process();
};

}  // namespace vantrel
