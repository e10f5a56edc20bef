/*
 * Gathers coloured lines during a pass and turns them into thin quads that face the camera.
 * RunPass empties the shared list, then lets components fill it again through DrawLine and
 * DrawSphere. The list stays as it is until the next pass, so AddTo can draw the same lines into
 * view after view.
 */
#include "engine/graphics/Gizmos.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/World.h"

namespace vantrel::Gizmos {
namespace {

constexpr int RING_SEGMENTS = 16;
constexpr float HALF_LINE_WIDTH = 0.003f;  ///< In halves of the viewport's height.

std::vector<Line> drawnLines;

}  // namespace

void RunPass() {
    drawnLines.clear();
    World::RunDrawGizmos();
}

void DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    drawnLines.push_back({from, to, color});
}

void DrawSphere(const Vector3& center, float radius, const Color& color) {
    // The ring in the xy plane, and the same ring turned about x and about y.
    for (const Quaternion& ring : {Quaternion(), Euler(90, 0, 0), Euler(0, 90, 0)}) {
        const auto point = [&](int step) {
            const float angle = 2 * PI * static_cast<float>(step) / RING_SEGMENTS;
            return center + ring * Vector3(std::cos(angle), std::sin(angle), 0) * radius;
        };
        for (int step = 0; step < RING_SEGMENTS; ++step) DrawLine(point(step), point(step + 1), color);
    }
}

std::span<const Line> lines() {
    return drawnLines;
}

void AddTo(ViewPlan& view) {
    if (drawnLines.empty()) return;
    static const std::shared_ptr<Material> material = Material::Flat();
    static Mesh mesh;

    const Matrix4 worldToClip = view.projection * view.worldToView;
    const auto halfWidthAt = [&](const Vector3& point) {
        // Clip w grows with distance under perspective, so the width in the world grows with it
        // and the line looks equally thick at both ends.
        return (worldToClip * Vector4(point, 1)).w * HALF_LINE_WIDTH / view.projection[1][1];
    };
    mesh.Clear();
    for (const Line& line : drawnLines) {
        // Square to both the line and the sight toward it, so the quad shows its full width to the
        // eye.
        const Vector3 side = Normalized(glm::cross(Normalized(line.to - line.from), line.from - view.eye));
        const Vector3 fromSide = side * halfWidthAt(line.from);
        const Vector3 toSide = side * halfWidthAt(line.to);
        mesh.AddQuad({line.from - fromSide, line.to - toSide, line.to + toSide, line.from + fromSide}, line.color);
    }
    // The item holds bare pointers, so both objects are static and outlive this call. The next
    // call rebuilds the same mesh.
    view.transparent.push_back({.mesh = &mesh, .material = material.get()});
}

}  // namespace vantrel::Gizmos
