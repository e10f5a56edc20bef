// Marks for the authoring pass. Points of the plane lie on the ground, as (x, 0, y).
#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace vantrel::GizmosTool {

inline constexpr Color DEFAULT_COLOR{1, 0, 0, 1};

/// Three lines along the axes, reaching `length` to each side.
void DrawPoint(const Vector3& v, float length);
/// A level X whose arms reach `length` / 2 along x and along z.
void DrawPointX(const Vector3& v, float length);
void DrawLine(float sx, float sy, float ex, float ey, const Color& color = DEFAULT_COLOR);
void DrawRectangle(float xMin, float yMin, float xMax, float yMax, const Color& color = DEFAULT_COLOR);
void DrawRectangle(const Rect& rect, const Color& color = DEFAULT_COLOR);
/// Only an editor shows text in the scene.
inline void DrawText(const Vector3& /*position*/, std::string_view /*text*/) {}

}  // namespace vantrel::GizmosTool
