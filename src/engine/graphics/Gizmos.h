// The lines of the authoring pass. Components draw them from `OnDrawGizmos`; the main camera shows them over
// everything until the next pass.
#pragma once

#include <span>

#include "engine/graphics/FramePlan.h"

namespace vantrel::Gizmos {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
};

/// Forgets the last pass's lines, and calls `OnDrawGizmos` on the scene's active components.
void RunPass();

void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
/// As three rings.
void DrawSphere(const Vector3& center, float radius, const Color& color);

std::span<const Line> lines();
void AddTo(ViewPlan& view);

}  // namespace vantrel::Gizmos
