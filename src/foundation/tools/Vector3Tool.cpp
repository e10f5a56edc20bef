/*
 * Carries the plane geometry of `Vector2Tool` over to space by dropping one coordinate, and draws
 * random vectors. The plain functions project with `XY` and those ending in `Z` with `XZ`, so both
 * families share the same sign and edge rules. The intersections also put the plane result back
 * into a space vector.
 */
#include "foundation/tools/Vector3Tool.h"

#include <limits>

#include "engine/math/Random.h"

namespace vantrel::Vector3Tool {

namespace {

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

// The z coordinate becomes the plane's y, which is why `IntersectionZ` reads z back from
// `point.y`.
Vector2 XZ(const Vector3& v) {
    return {v.x, v.z};
}

}  // namespace

Vector3 random() {
    const Vector3 largest(std::numeric_limits<float>::max());
    return Random(-largest, largest, false);
}

Vector3 Random(const Vector3& minVector, const Vector3& maxVector, bool sameX) {
    const float x = vantrel::Random::Range(minVector.x, maxVector.x);
    // The y and z ranges are ignored here, and only one number is taken from the generator instead
    // of three.
    if (sameX) return Vector3(x);
    return {x, vantrel::Random::Range(minVector.y, maxVector.y), vantrel::Random::Range(minVector.z, maxVector.z)};
}

// Twice the signed area of the triangle, positive when the corners run counterclockwise: (1, 0),
// (0, 1), (0, 0) gives 1.
float Sign(const Vector3& v1, const Vector3& v2, const Vector3& v3) {
    return Vector2Tool::Sign(XY(v1), XY(v2), XY(v3));
}

float SignZ(const Vector3& v1, const Vector3& v2, const Vector3& v3) {
    return Vector2Tool::Sign(XZ(v1), XZ(v2), XZ(v3));
}

bool IsLeft(const Vector3& v, const Vector3& v1, const Vector3& v2) {
    return Vector2Tool::IsLeft(XY(v), XY(v1), XY(v2));
}

// Looking along +z from the origin, a point at x = -1 is on the left. A point on the line itself
// is not.
bool IsLeftZ(const Vector3& v, const Vector3& v1, const Vector3& v2) {
    return Vector2Tool::IsLeft(XZ(v), XZ(v1), XZ(v2));
}

// The corners may run either way round. A point exactly on an edge counts as inside only when they
// run counterclockwise.
bool InTriangle(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3) {
    return Vector2Tool::InTriangle(XY(v), XY(v1), XY(v2), XY(v3));
}

bool InTriangleZ(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3) {
    return Vector2Tool::InTriangle(XZ(v), XZ(v1), XZ(v2), XZ(v3));
}

// The shape is split along the diagonal from `v1` to `v3`, so the corners must follow one another
// around the outline.
bool InRectangle(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3, const Vector3& v4) {
    return Vector2Tool::InRectangle(XY(v), XY(v1), XY(v2), XY(v3), XY(v4));
}

bool InRectangleZ(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3, const Vector3& v4) {
    return Vector2Tool::InRectangle(XZ(v), XZ(v1), XZ(v2), XZ(v3), XZ(v4));
}

bool Intersection(const Vector3& line1_v1, const Vector3& line1_v2, const Vector3& line2_v1, const Vector3& line2_v2,
                  Vector3& vr) {
    // A separate result keeps `vr` unchanged when the segments don't meet.
    Vector2 point;
    if (!Vector2Tool::Intersection(XY(line1_v1), XY(line1_v2), XY(line2_v1), XY(line2_v2), point)) return false;
    vr = {point.x, point.y, vr.z};
    return true;
}

bool IntersectionZ(const Vector3& line1_v1, const Vector3& line1_v2, const Vector3& line2_v1, const Vector3& line2_v2,
                   Vector3& vr) {
    Vector2 point;
    if (!Vector2Tool::Intersection(XZ(line1_v1), XZ(line1_v2), XZ(line2_v1), XZ(line2_v2), point)) return false;
    // A crossing at x 2, z 5 with `vr.y` at 7 gives (2, 7, 5).
    vr = {point.x, vr.y, point.y};
    return true;
}

}  // namespace vantrel::Vector3Tool
