// Pictures of single models.
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ViewPlanner.h"

namespace vantrel::Graphics {
namespace {

constexpr float FLAT_SHOT_DISTANCE = 2;   ///< In diameters of the model.
constexpr float NEAR_PLANE_SHARE = 0.5f;  ///< Of the distance to the nearest vertex.
constexpr float FILL_LIGHT_SHARE = 0.3f;
const Vector3 FILL_LIGHT_ANGLES{10, -110, 0};

/// Every vertex, along the axes of a camera that stands at the origin.
std::vector<Vector3> VerticesSeenAlong(const Quaternion& rotation, std::span<Renderer* const> renderers) {
    const Viewpoint viewpoint{
        {}, rotation * Vector3(1, 0, 0), rotation * Vector3(0, 1, 0), rotation * Vector3(0, 0, 1)};
    std::vector<DrawItem> items;
    for (Renderer* renderer : renderers) renderer->Submit(viewpoint, items);

    std::vector<Vector3> points;
    for (const DrawItem& item : items) {
        // Only the rotation is undone, not a position, because the camera has no place yet. Frame
        // picks one along these same axes.
        const Matrix4 toCamera = Compose({}, Inverse(rotation)) * item.localToWorld;
        for (const Vector3& vertex : item.mesh->vertices) points.push_back(MultiplyPoint(toCamera, vertex));
    }
    return points;
}

/// The nearest place from which all points lie within `slope` (sideways per metre ahead), centred.
Vector3 NearestPlaceSeeing(std::span<const Vector3> points, const Vector2& slope) {
    Vector2 high(-INFINITY);
    Vector2 low(INFINITY);
    for (const Vector3& point : points) {
        // A camera at c sees a point when |x - c.x| <= slope * (z - c.z). Split by side, this says
        // that x - slope * z may not exceed c.x - slope * c.z, and x + slope * z may not fall
        // below c.x + slope * c.z. So only the extremes of the two sums matter.
        high = glm::max(high, Vector2(point) - slope * point.z);
        low = glm::min(low, Vector2(point) + slope * point.z);
    }
    // Both limits met exactly give the depth. With slope 0.5 and points at x = -1 and x = 1, z =
    // 0, high is 1 and low is -1, so depth is -2: two metres back, where half the width seen is 1.
    const Vector2 depth = (low - high) / (2.0f * slope);
    // The axis that needs the camera farther back decides; the other then has room to spare.
    return {(high + low) / 2.0f, std::min(depth.x, depth.y)};
}

/// Sets the view's matrices so that the points fill it.
void Frame(ViewPlan& view, std::span<const Vector3> points, const Quaternion& rotation, const ModelShot& shot) {
    const float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
    // The margin is taken from both sides, so 0.04 leaves 0.92 of the picture for the model.
    const float filled = 1 - 2 * shot.margin;
    Bounds bounds;
    for (const Vector3& point : points) bounds.Encapsulate(point);
    const float diameter = glm::length(bounds.size());

    // Without perspective the distance does not change the size. The box lies 1.5 to 2.5 diameters
    // ahead, well inside the depth range of 0 to 3 diameters set below.
    Vector3 place = bounds.center() - Vector3(0, 0, diameter * FLAT_SHOT_DISTANCE);
    if (shot.fieldOfView > 0) {
        const float slope = std::tan(shot.fieldOfView * DEGREES_TO_RADIANS / 2) * filled;
        place = NearestPlaceSeeing(points, {slope * aspect, slope});
        // The near plane follows the nearest vertex, so it cuts nothing off, and depth precision
        // suits a tiny model as well as a huge one.
        view.projection =
            Camera::PerspectiveMatrix(shot.fieldOfView, aspect, (bounds.min.z - place.z) * NEAR_PLANE_SHARE);
    } else {
        // Half the height to show. A model wider than the picture's shape is limited by its width,
        // hence the division by aspect.
        const float size = std::max(bounds.extents().y, bounds.extents().x / aspect) / filled;
        view.projection = Camera::OrthographicMatrix(size, aspect, 0, diameter * (FLAT_SHOT_DISTANCE + 1));
    }
    // The place was found along the camera's axes; the rotation takes it into the world.
    view.eye = rotation * place;
    view.worldToView = Camera::ViewMatrix(view.eye, rotation);
}

DirectionalLight LightFrom(const Vector3& angles, const Vector3& color, const ModelShot& shot) {
    // Only the camera's heading is added, not its pitch, so the light keeps its height when the
    // camera tilts. A light shines along its z axis, so -z points back to it.
    return {Euler(angles + Vector3(0, shot.cameraAngles.y, 0)) * Vector3(0, 0, -1), color};
}

}  // namespace

Image DrawModel(GameObject& model, const ModelShot& shot) {
    const Vector3 lightColor(shot.lightColor);
    FramePlan plan{.width = shot.width,
                   .height = shot.height,
                   .transparentBackground = true,
                   .quality = {.smoothEdges = true, .smoothMipmaps = true, .still = true},
                   .atmosphere = shot.atmosphere,
                   .lights = {LightFrom(shot.lightAngles, lightColor, shot),
                              LightFrom(FILL_LIGHT_ANGLES, lightColor * FILL_LIGHT_SHARE, shot)}};
    ViewPlan& view = plan.views.emplace_back();
    view.clearFlags = ClearFlags::SolidColor;
    view.backgroundColor = shot.backgroundColor;

    const std::vector<Renderer*> renderers = Renderer::ShownBelow(model);
    const Quaternion rotation = Euler(shot.cameraAngles);
    const std::vector<Vector3> points = VerticesSeenAlong(rotation, renderers);
    // Without a vertex there are no bounds to frame, and the picture is plain background.
    // Otherwise Frame has to set the eye and matrices before the view is given its items.
    if (!points.empty()) {
        Frame(view, points, rotation, shot);
        AddVisibleItems(view, renderers, LayerMask::All(), INFINITY);
    }
    return DrawImage(plan);
}

}  // namespace vantrel::Graphics
