#pragma once

#include <functional>

#include "foundation/tools/Average.h"
#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

/// Counts the frames of each period against real time.
class FPS final : public SingletonMonoBehaviour<FPS> {
public:
    /// Null only while the application quits.
    static FPS* instance() { return CachedInstance(); }

    int value = 0;  ///< frames a second, in the last period
    int averageValue = 0;
    intAverage averageBuffer{50};
    std::function<void()> onChanged;
    float frequency = 1;  ///< seconds between two measurements

    void Reset() { averageBuffer.Reset(); }
    /// "60/58": the last value and the average.
    std::string text() const;

private:
    void Started() override;
    Routine Measure();
};

}  // namespace vantrel
