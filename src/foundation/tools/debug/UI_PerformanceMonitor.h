#pragma once

#include "engine/scene/Component.h"
#include "foundation/tools/Average.h"

namespace vantrel {

class Label;

/// Shows the process's memory, the frame rate and the frame times in a label.
class UI_PerformanceMonitor final : public Component {
public:
    Ref<Label> UI_label;

    void Describe(Fields& fields) override;

private:
    void Started() override;
    void EveryFrame() override;

    double _realtimeSinceStartup = 0;  ///< of the last frame
    floatAverage _updateTimeAverage{20};
};

}  // namespace vantrel
