/*
 * Turns a camera into lists of things to draw. PlanCameraView resets the view and sets its
 * matrices, which AddVisibleItems needs to build the frustum; that culls the renderers, collects
 * their items and sorts them. The camera's enabled image effects add their part last.
 */
#include "engine/graphics/ViewPlanner.h"

#include <glm/matrix.hpp>
#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"

namespace vantrel {
namespace {

/// The four sides and the near plane of what a view shows.
class Frustum {
public:
    // A point is inside when -w <= x <= w, and likewise for y, so each side is the sum or
    // difference of two matrix rows. The transpose is needed because glm indexes by column. There
    // is no far plane here: IsWithinReach checks that, as backdrops are exempt.
    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = glm::transpose(worldToClip);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
    }

    bool Meets(const Bounds& bounds) const {
        return std::ranges::all_of(_planes, [&](const Vector4& plane) {
            const Vector3 normal(plane);
            // Tests the box corner farthest along the normal. With normal (1, 0, 0), plane.w 0,
            // centre x -1 and half size 2 this gives 1, so the box meets the plane. Only the sign
            // matters, so the planes need no normalising.
            return glm::dot(normal, bounds.center()) + glm::dot(glm::abs(normal), bounds.extents()) + plane.w >= 0;
        });
    }

private:
    std::array<Vector4, 5> _planes;
};

Viewpoint ViewpointOf(const ViewPlan& view) {
    // The rows of the view rotation are the camera's axes in the world. The view looks along its
    // negative z axis, hence the minus on the third.
    const glm::mat3 axes = glm::transpose(glm::mat3(view.worldToView));
    return {view.eye, axes[0], axes[1], -axes[2]};
}

bool IsWithinReach(const Renderer& renderer, const Bounds& bounds, const Viewpoint& from, float farClipPlane) {
    // Clamping gives the viewpoint itself when it lies inside the box, so the distance is then 0.
    const Vector3 nearestPoint = glm::clamp(from.position, bounds.min, bounds.max);
    if (renderer.drawDistance > 0 && glm::distance(nearestPoint, from.position) > renderer.drawDistance) return false;
    // Depth is measured along the view direction, to the nearest part of the box: a centre 50 deep
    // with a reach of 10 starts at 40 and passes a far plane of 45.
    const float nearestDepth =
        glm::dot(from.forward, bounds.center() - from.position) - glm::dot(glm::abs(from.forward), bounds.extents());
    return renderer.backdrop || nearestDepth <= farClipPlane;
}

/// Near things first spare the shading of what they hide. Cutouts come last, as they cannot be rejected early.
auto OpaqueOrder(const DrawItem& item) {
    // False sorts before true, which puts cutouts behind the rest.
    return std::tuple(item.material->blend == Blend::Cutout, item.sortingOrder, item.distance, item.sequence);
}

/// Decals lie on solid things, so they go under all other see-through things, the lowest first.
auto PaintingOrder(const DrawItem& item) {
    const int offset = item.material->depthOffset;
    // Within one sorting order, offsets 2, 0 and 1 are painted as 1, 2, 0. Equal offsets go from
    // far to near, so that nearer things blend over farther ones.
    return std::tuple(item.sortingOrder, offset <= 0, offset, -item.distance, item.sequence);
}

}  // namespace

void PlanCameraView(ViewPlan& view, const Camera& camera, float aspect) {
    view.opaque.clear();
    view.transparent.clear();
    view.flares.clear();
    view.bloom.reset();
    view.blur = 0;

    view.viewport = camera.rect;
    view.clearFlags = camera.clearFlags;
    view.backgroundColor = camera.backgroundColor;
    view.worldToView = camera.worldToViewMatrix();
    view.projection = camera.projectionMatrix(aspect);
    view.eye = camera.transform().position();
    view.fog = RenderSettings::fog() && !camera.orthographic;
    view.fogEnd = std::min(RenderSettings::atmosphere().fogEnd, camera.farClipPlane);

    AddVisibleItems(view, Renderer::all(), camera.cullingMask, camera.farClipPlane);
    for (const Component* component : camera.gameObject().components()) {
        const auto* effect = dynamic_cast<const ImageEffect*>(component);
        if (effect && effect->enabled()) effect->AddTo(view);
    }
}

void AddVisibleItems(ViewPlan& view, std::span<Renderer* const> renderers, LayerMask layers, float farClipPlane) {
    const Frustum frustum(view.projection * view.worldToView);
    const Viewpoint viewpoint = ViewpointOf(view);
    // Shared by all calls to save allocations, so a renderer's Submit must not lead back into this
    // function.
    static std::vector<DrawItem> submitted;
    int sequence = 0;

    for (Renderer* renderer : renderers) {
        if (!layers.Contains(renderer->gameObject().layer())) continue;
        const Bounds bounds = renderer->bounds();
        // Culling comes before Submit, which may be costly, as with skinning.
        if (bounds.isEmpty() || !frustum.Meets(bounds)) continue;
        if (!IsWithinReach(*renderer, bounds, viewpoint, farClipPlane)) continue;

        submitted.clear();
        renderer->Submit(viewpoint, submitted);
        // Without depth testing, the order given is all that counts.
        const float distance = glm::distance(bounds.center(), viewpoint.position);
        for (DrawItem& item : submitted) {
            // Endless bounds can give a distance that is infinite or not a number; the latter
            // would break the ordering that the sort relies on.
            item.distance = item.material->depthTest && std::isfinite(distance) ? distance : 0;
            item.sequence = sequence++;
            (item.material->transparent() ? view.transparent : view.opaque).push_back(item);
        }
    }
    // The sort is not stable, so `sequence` as the last key keeps equal items in the order
    // submitted.
    std::ranges::sort(view.opaque, {}, OpaqueOrder);
    std::ranges::sort(view.transparent, {}, PaintingOrder);
}

}  // namespace vantrel
