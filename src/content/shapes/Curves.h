#pragma once

// Smooth lines through a few control points, and the cutting of flat outlines into triangles.
// Throughout the modelling library, a point given twice in a row is a sharp corner.

#include <algorithm>
#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel::Curves {

/// The point at t (0..1) between b and c, on the curve through a, b, c and d.
template <typename Point>
Point Between(const Point& a, const Point& b, const Point& c, const Point& d, float t) {
    const Point leaving = a == b ? c - b : (c - a) * 0.5f;
    const Point arriving = c == d ? c - b : (d - b) * 0.5f;
    const float ease = t * t * (3 - 2 * t);
    return b + (c - b) * ease + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
}

/// A curve through the points with `steps` segments between neighbours. A span between two corners stays one straight
/// segment. A closed curve does not repeat its first point.
template <typename Point>
std::vector<Point> Spline(const std::vector<Point>& points, int steps, bool closed = false) {
    const int count = static_cast<int>(points.size());
    if (count < 3) return points;
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        curve.push_back(at(i));
        const bool straight = at(i) == at(i + 1) || (at(i - 1) == at(i) && at(i + 1) == at(i + 2));
        for (int step = 1; step < steps && !straight; ++step) {
            curve.push_back(Between(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

/// `segments` + 1 points of a circle about the origin; angles in degrees, from +x toward +y.
std::vector<Vector2> Arc(float radius, float fromAngle, float toAngle, int segments);

/// Positive when the outline runs from +x toward +y.
float SignedArea(const std::vector<Vector2>& outline);

/// The triangles, as indices in the outline's own direction, that fill an outline which does not cross itself.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vector2>& outline);

}  // namespace vantrel::Curves
