/*
 * Builds each mark from straight lines: points go through DrawThrough, and rectangles are four
 * calls of the flat DrawLine, which puts the second coordinate into z.
 */
#include "foundation/tools/GizmosTool.h"

#include "engine/graphics/Gizmos.h"

namespace vantrel::GizmosTool {
namespace {

// Directions are not normalised, so `reach` scales each component rather than the line's length.
void DrawThrough(const Vector3& v, std::initializer_list<Vector3> directions, float reach) {
    for (const Vector3& direction : directions) {
        Gizmos::DrawLine(v - direction * reach, v + direction * reach, DEFAULT_COLOR);
    }
}

}  // namespace

void DrawPoint(const Vector3& v, float length) {
    DrawThrough(v, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, length);
}

void DrawPointX(const Vector3& v, float length) {
    // The diagonals have components of 1, so a length of 2 reaches 1 along x and z, and each arm
    // is about 1.41 long.
    DrawThrough(v, {{1, 0, 1}, {1, 0, -1}}, length / 2);
}

void DrawLine(float sx, float sy, float ex, float ey, const Color& color) {
    Gizmos::DrawLine({sx, 0, sy}, {ex, 0, ey}, color);
}

void DrawRectangle(float xMin, float yMin, float xMax, float yMax, const Color& color) {
    DrawLine(xMin, yMin, xMax, yMin, color);
    DrawLine(xMax, yMin, xMax, yMax, color);
    DrawLine(xMax, yMax, xMin, yMax, color);
    DrawLine(xMin, yMax, xMin, yMin, color);
}

void DrawRectangle(const Rect& rect, const Color& color) {
    DrawRectangle(rect.x, rect.y, rect.max().x, rect.max().y, color);
}

}  // namespace vantrel::GizmosTool
