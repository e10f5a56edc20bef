// Rendered pixels into a texture, and a texture into a file.
#pragma once

#include <memory>
#include <string>

namespace vantrel {

class Camera;
class GameObject;
class Texture;

namespace CameraTool {

/// Frames the target's renderer without perspective, in a viewport of that many pixels (0: the screen's).
void Pose(Camera& camera, const GameObject& target, int width, int height, float nearClipPlane, float farClipPlane);

/// Reads a rectangle of the screen, in the pixels of a touch; a width or height of 0 is the screen's. The texture is
/// opaque, except that with a camera and `alphaBackground` the pixels of the camera's background colour are clear.
std::shared_ptr<Texture> Capture(const Camera* camera, int left, int top, int width, int height,
                                 bool alphaBackground = false);

}  // namespace CameraTool

/// Both replace any file, and return whether it was written.
namespace TextureTool {

[[nodiscard]] bool SavePNGImage(const Texture& texture2D, const std::string& path);
/// `quality` is 1..100.
[[nodiscard]] bool SaveJPEGImage(const Texture& texture2D, const std::string& path, int quality);

}  // namespace TextureTool

}  // namespace vantrel
