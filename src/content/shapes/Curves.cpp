/*
 * Makes arcs, and fills flat outlines with triangles by cutting off ears. `Triangulate` takes one
 * corner at a time off the outline, choosing the shortest cut among those that `IsEar` allows. The
 * sign of the outline's area says which way it runs, and multiplying by it lets both directions
 * pass the same tests.
 */
#include "content/shapes/Curves.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <limits>
#include <numeric>

#include "foundation/tools/Vector2Tool.h"

namespace vantrel::Curves {

namespace {

using Vector2Tool::Cross;

/// Whether the corner can be cut off: it is convex and no other point of the outline lies in it.
bool IsEar(const std::vector<Vector2>& outline, const std::vector<int>& left, const std::array<int, 3>& corner,
           float direction) {
    const Vector2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A straight corner, with a cross product of zero, passes, so points along an edge get used up
    // too.
    if (Cross(b - a, c - b) * direction < 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vector2& p = outline[index];
        // Compares places, not indices: a sharp corner is a point given twice, and its twin must
        // not block the ear.
        if (p == a || p == b || p == c) return false;
        // A point on the cut from c to a blocks the ear; one on the two outer edges does not.
        return Cross(b - a, p - a) * direction > 0 && Cross(c - b, p - b) * direction > 0 &&
               Cross(a - c, p - c) * direction >= 0;
    });
}

}  // namespace

std::vector<Vector2> Arc(float radius, float fromAngle, float toAngle, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(glm::mix(fromAngle, toAngle, static_cast<float>(i) / segments));
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

// The unit square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2 and gives 1; listed backwards it gives
// -1.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vector2>& outline) {
    const float direction = SignedArea(outline) < 0 ? -1 : 1;
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // The ear with the shortest cut goes first, which avoids slivers.
        std::size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto corner = cornerAt(i);
            const float cut = glm::distance(outline[corner[0]], outline[corner[2]]);
            if (cut >= shortest || !IsEar(outline, left, corner, direction)) continue;
            shortest = cut;
            best = i;
        }
        // If no corner passed, `best` is still 0 and the first corner goes, so each round removes
        // a point and the loop ends.
        triangles.push_back(cornerAt(best));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

}  // namespace vantrel::Curves
