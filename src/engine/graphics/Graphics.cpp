/*
 * Turns the live scene into a FramePlan and hands it to the host's DrawingDevice, which is looked
 * up anew at each call. PlanFrame lets renderers prepare, then plans a view for each camera whose
 * rectangle has an area, and puts the overlay last. DrawCamera plans one camera into a plan of its
 * own. Images go through DrawImage, which makes a blank one when there is no device.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ViewPlanner.h"
#include "engine/host/DrawingDevice.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/scene/Time.h"

namespace vantrel::Graphics {
namespace {

void DescribeScene(FramePlan& plan, int width, int height) {
    plan.width = width;
    plan.height = height;
    plan.quality = QualitySettings::drawQuality();
    plan.atmosphere = RenderSettings::atmosphere();
    plan.lights = Light::Brightest();
    plan.time = static_cast<float>(Time::time());
}

}  // namespace

bool hasDevice() {
    return Host::Find<DrawingDevice>() != nullptr;
}

float pixelScale() {
    const DrawingDevice* device = Host::Find<DrawingDevice>();
    return device ? device->DisplayScale(Screen::width(), Screen::height()) : 1;
}

const FramePlan& PlanFrame() {
    // By index: preparing may enable and disable other renderers.
    for (std::size_t i = 0; i < Renderer::all().size(); ++i) Renderer::all()[i]->Prepare();

    static FramePlan plan;
    DescribeScene(plan, Screen::width(), Screen::height());
    std::size_t viewCount = 0;
    for (const Camera* camera : Camera::all()) {
        if (camera->rect.width <= 0 || camera->rect.height <= 0) continue;
        // Views of the last frame are reused to save allocations, so PlanCameraView has to replace
        // whatever they still hold.
        if (viewCount == plan.views.size()) plan.views.emplace_back();
        ViewPlan& view = plan.views[viewCount++];
        PlanCameraView(view, *camera, camera->aspect());
        // Added after the camera's own items, so that the lines are painted over them.
        if (camera == Camera::main()) Gizmos::AddTo(view);
    }
    // Drops what the last frame had beyond this one's cameras, its overlay included, before the
    // new overlay is appended.
    plan.views.resize(viewCount);
    if (std::optional<ViewPlan> overlay = Overlay::PlanView()) plan.views.push_back(std::move(*overlay));
    return plan;
}

void DrawFrame() {
    DrawingDevice* device = Host::Find<DrawingDevice>();
    // The display is checked first, so no frame is planned when none can be shown.
    if (device && device->hasDisplay()) device->Present(PlanFrame());
}

void UploadAhead(const Texture& texture) {
    if (DrawingDevice* device = Host::Find<DrawingDevice>()) device->Upload(texture);
}

Image DrawImage(const FramePlan& plan) {
    DrawingDevice* device = Host::Find<DrawingDevice>();
    if (device && plan.width > 0 && plan.height > 0) return device->DrawImage(plan);
    return Image(plan.width, plan.height, plan.transparentBackground ? Pixel() : Pixel{0, 0, 0, 255});
}

Image CaptureScreen() {
    return DrawImage(PlanFrame());
}

Image DrawCamera(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    FramePlan plan;
    DescribeScene(plan, width, height);
    plan.quality.still = true;
    // Alpha is kept only if the camera itself clears to a see-through colour.
    plan.transparentBackground = camera.clearFlags == ClearFlags::SolidColor && camera.backgroundColor.a < 1;
    PlanCameraView(plan.views.emplace_back(), camera, static_cast<float>(width) / static_cast<float>(height));
    // The camera may own just a part of the screen; here its view fills the image, which is also
    // why the aspect comes from the image's size.
    plan.views.back().viewport = {0, 0, 1, 1};
    return DrawImage(plan);
}

}  // namespace vantrel::Graphics
