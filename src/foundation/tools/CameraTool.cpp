/*
 * Works in three separate steps: Pose aims an orthographic camera at a renderer, Capture reads the
 * finished screen into a new texture, and the save functions encode a texture's image to disk.
 * Pose and Capture resolve sizes by the same rule, so one width and height can serve both. Capture
 * uses its camera only for the background colour and draws nothing itself.
 */
#include "foundation/tools/CameraTool.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Screen.h"

namespace vantrel {
namespace {

constexpr float POSE_MARGIN = 1.01f;

Vector2Int SizeOrScreen(int width, int height) {
    return {width != 0 ? width : Screen::width(), height != 0 ? height : Screen::height()};
}

void ClearBackground(Image& image, const Color& backgroundColor) {
    const Pixel background = Pixel::From({Vector3(backgroundColor), 1});
    std::ranges::replace(image.pixels(), background, Pixel());
}

}  // namespace

void CameraTool::Pose(Camera& camera, const GameObject& target, int width, int height, float nearClipPlane,
                      float farClipPlane) {
    const Vector2 share = Vector2(SizeOrScreen(width, height)) / Screen::size();
    camera.rect = {0, 0, share.x, share.y};
    camera.orthographic = true;

    const Renderer* renderer = target.GetComponent<Renderer>();
    const Bounds bounds = renderer ? renderer->bounds() : Bounds();
    // Without a renderer there is nothing to frame: the viewport and projection are already
    // changed, but position, clip planes and size stay as they were.
    if (bounds.isEmpty()) return;
    camera.transform().setPosition(bounds.center());
    camera.nearClipPlane = nearClipPlane;
    // The camera stands at the centre of the bounds, so the far plane has to cover their half
    // depth first.
    camera.farClipPlane = bounds.extents().z + farClipPlane;
    // The larger half extent decides: 3 by 2 gives 3.03, which leaves a thin margin.
    camera.orthographicSize = std::max(bounds.extents().x, bounds.extents().y) * POSE_MARGIN;
}

std::shared_ptr<Texture> CameraTool::Capture(const Camera* camera, int left, int top, int width, int height,
                                             bool alphaBackground) {
    const Vector2Int size = SizeOrScreen(width, height);
    // `top` counts down from the upper edge, while the crop is given its lower edge: on a screen
    // 1080 high, top 100 and height 200 start at 780.
    Image image = Graphics::CaptureScreen().Crop({left, Screen::height() - top - size.y, size.x, size.y});
    // Must come before ClearBackground, which compares whole pixels, alpha included, with an
    // opaque background.
    for (Pixel& pixel : image.pixels()) pixel.a = 255;
    if (camera && alphaBackground) ClearBackground(image, camera->backgroundColor);

    auto texture = std::make_shared<Texture>(std::move(image));
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

bool TextureTool::SavePNGImage(const Texture& texture2D, const std::string& path) {
    return texture2D.image().SavePNG(path);
}

bool TextureTool::SaveJPEGImage(const Texture& texture2D, const std::string& path, int quality) {
    return texture2D.image().SaveJPEG(path, quality);
}

}  // namespace vantrel
