// An OpenGL ES 3 context that is current on the main thread for as long as it lives, and the display behind it.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/graphics/Image.h"
#include "engine/host/DrawingDevice.h"

namespace vantrel {

/// The machine cannot show or draw the game. The message is one sentence for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GlContext {
public:
    virtual ~GlContext() = default;

    /// In pixels; empty when there is no display.
    virtual PixelRect displayArea() const = 0;
    virtual void ShowFrame() = 0;
};

/// The largest rectangle of the picture's shape that fits in the middle of `display`.
PixelRect FitPicture(int width, int height, const PixelRect& display);

/// A device that draws through `context`.
std::unique_ptr<DrawingDevice> CreateGlDevice(std::unique_ptr<GlContext> context);

}  // namespace vantrel
