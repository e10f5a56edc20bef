#pragma once

#include <memory>

#include "desktop/sound/OpenAlOutput.h"

namespace vantrel {

/// The one sound output that the cases of a process hear through. Clips, once loaded, stay with the output that they
/// were made for, so that a case after another cannot have an output of its own.
inline std::shared_ptr<OpenAlOutput> SharedLoopback() {
    static const std::shared_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback();
    return output;
}

}  // namespace vantrel
