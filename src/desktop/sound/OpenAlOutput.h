#pragma once

#include <memory>
#include <vector>

#include "engine/host/SoundOutput.h"

namespace vantrel {

/// Sound through OpenAL. Clips are rendered on a thread of its own, so no frame waits for one.
class OpenAlOutput : public SoundOutput {
public:
    /// The default sound device, or null when there is none.
    static std::shared_ptr<OpenAlOutput> OpenDevice();
    /// An output that is heard only through `Capture`, and that waits for its clips.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    /// Mixes the next `seconds` of a loopback output, as interleaved left and right samples.
    virtual std::vector<float> Capture(float seconds) = 0;
};

}  // namespace vantrel
