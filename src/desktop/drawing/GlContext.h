// An OpenGL ES 3 context that is current on the main thread for as long as it lives, and the display behind it.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/graphics/Image.h"
#include "engine/host/DrawingDevice.h"

namespace vantrel {

/// The machine cannot show or draw the game. The message, in English, is for the log.
class DisplayError : public std::runtime_error {
public:
    enum class Lack {
        Display,  ///< no X11 or Wayland display
        OpenGl,   ///< no driver with OpenGL ES 3, or one that refuses the game's shaders
    };

    DisplayError(Lack lack, const std::string& message) : std::runtime_error(message), _lack(lack) {}

    Lack lack() const { return _lack; }

private:
    Lack _lack;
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
