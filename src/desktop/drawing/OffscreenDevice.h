// Drawing with no window and no X server: for screenshots, tests and pictures made by the build.
#pragma once

#include <memory>

#include "engine/host/DrawingDevice.h"

namespace vantrel {

/// A device without a display. Throws `DisplayError` when there is no OpenGL ES 3. Keep one device at a time.
std::unique_ptr<DrawingDevice> CreateOffscreenDevice();

}  // namespace vantrel
