// Draws the scene through the host's drawing device. Without a device nothing is drawn and images come out blank;
// nothing else in the game notices.
#pragma once

#include "engine/graphics/FramePlan.h"
#include "engine/graphics/Image.h"

namespace vantrel {

class Camera;
class GameObject;
class Texture;

/// How a model poses for its picture.
struct ModelShot {
    int width = 512;
    int height = 512;
    Vector3 cameraAngles{12, 240, 0};  ///< Euler angles of the camera in the world.
    float fieldOfView = 22;            ///< Degrees; 0 draws without perspective.
    float margin = 0.04f;              ///< Share of the picture left free on each side of the model.
    Color backgroundColor{0, 0, 0, 0};
    Atmosphere atmosphere;
    Vector3 lightAngles{40, 30, 0};  ///< Euler angles of the key light, relative to the camera's heading.
    Color lightColor{0.8f, 0.78f, 0.72f, 1};
};

namespace Graphics {

bool hasDevice();
/// Pixels of the display to one pixel of `Screen`; 1 without a display. Rasterise text and art at this scale.
float pixelScale();

/// What the enabled cameras see now, then the overlay. The next call plans into the same memory.
const FramePlan& PlanFrame();
/// Shows the frame on the display, if there is one. The frame loop calls it.
void DrawFrame();
/// Hands the device a texture that is about to be drawn, such as art painted ahead, while there is time for it.
void UploadAhead(const Texture& texture);

/// The plan at its own size.
Image DrawImage(const FramePlan& plan);
/// The whole picture as it is now, at the size of `Screen`.
Image CaptureScreen();
/// What one camera sees, enabled or not, with its effects, filling an image of this size.
Image DrawCamera(const Camera& camera, int width, int height);
/// The enabled renderers of `model` and of the active objects below it, alone and framed to fill the picture.
/// `model` itself may be inactive. The scene's lights and cameras have no part in it.
Image DrawModel(GameObject& model, const ModelShot& shot = {});

}  // namespace Graphics

}  // namespace vantrel
