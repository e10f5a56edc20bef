// Turns frame plans into pixels. The engine runs with or without one, and one may be attached at any time: it
// takes its copies of meshes and textures when it first draws them.
#pragma once

#include <string>

namespace vantrel {

class Image;
class Texture;
struct FramePlan;

class DrawingDevice {
public:
    virtual ~DrawingDevice() = default;

    /// False for a device that only draws images; frames are then not planned at all.
    virtual bool hasDisplay() const = 0;
    /// Pixels of the display to one pixel of a picture of this size, once it is scaled to fit.
    virtual float DisplayScale(int width, int height) const = 0;
    /// Draws the picture in the middle of the display, as large as fits, and shows it.
    virtual void Present(const FramePlan& plan) = 0;
    /// Draws the picture at the plan's own size.
    virtual Image DrawImage(const FramePlan& plan) = 0;
    /// Draws as `DrawImage` does and waits until that is done, but reads nothing back.
    virtual void DrawUnseen(const FramePlan& plan) = 0;
    /// Takes its copy of a texture now, so that the frame that first draws it need not.
    virtual void Upload(const Texture&) {}
    /// The driver's name for the hardware.
    virtual std::string description() const = 0;
};

}  // namespace vantrel
