/*
 * Builds the basic solids by laying out rows of points and handing them to Loft, which skins them,
 * smooths the normals and closes the seam of a ring. Lathe and Tube make rings for it, Rod and
 * Ellipsoid are profiles for Lathe, Box joins six small lofts, and RoundedBox and Slab put flat
 * caps on a lofted ring. The order of the rows and of the points within them settles which side is
 * the front, so reversing either one turns a skin inside out. Where exact normals are known, they
 * overwrite the smoothed ones once Loft has run.
 */
#include "content/shapes/Shapes.h"

#include <algorithm>
#include <cmath>

#include "content/shapes/Curves.h"

namespace vantrel::Shapes {

namespace {

constexpr float FULL_TURN = 360;

/// A ring's first and last vertex differ only in the texture, so they share one normal.
void CloseSeam(Shape& shape, std::size_t columns) {
    for (std::size_t first = 0; first < shape.vertices.size(); first += columns) {
        Shape::Vertex& start = shape.vertices[first];
        Shape::Vertex& end = shape.vertices[first + columns - 1];
        // A point doubled at the seam stands for a sharp edge, and a ring shrunk to a single point
        // has no seam to smooth. Both show as neighbours in the same place, and both keep their
        // normals.
        const bool sharp = end.position == shape.vertices[first + columns - 2].position ||
                           start.position == shape.vertices[first + 1].position;
        const Vector3 sum = start.normal + end.normal;
        if (!sharp && glm::length(sum) > 0) start.normal = end.normal = glm::normalize(sum);
    }
}

/// The outline moved inward by a distance, as seen along x.
std::vector<Vector3> Inset(const std::vector<Vector3>& outline, float distance) {
    constexpr float LONGEST_MITRE = 2;
    const int count = static_cast<int>(outline.size());
    const auto inwardOfEdge = [&](int from, int step) {
        int to = (from + step + count) % count;
        while (outline[to] == outline[from] && to != from) to = (to + step + count) % count;
        // Multiplying by the step makes both edges run in outline order, so that a quarter turn to
        // the left points inward if the outline is counterclockwise in (y, z). The x of the result
        // is 0, which leaves the bend of an outline as it is.
        const Vector3 edge = (outline[to] - outline[from]) * static_cast<float>(step);
        return glm::normalize(Vector3(0, -edge.z, edge.y));
    };
    std::vector<Vector3> inset;
    for (int i = 0; i < count; ++i) {
        const Vector3 before = inwardOfEdge(i, -1), after = inwardOfEdge(i, 1);
        // Dividing the sum of the normals by 1 plus their dot product keeps both edges at the full
        // distance: at a right angle the dot is 0, and a distance of 0.1 moves the corner by 0.1
        // along each normal. The floor of 1/2 stops a sharp corner from shooting away, at no more
        // than twice the distance.
        const float spread = std::max(1 + glm::dot(before, after), 1 / LONGEST_MITRE);
        inset.push_back(outline[i] + (before + after) * (distance / spread));
    }
    return inset;
}

// With y first and z second, an outline that is counterclockwise in the plane has its front toward
// +x.
std::vector<Vector2> SeenAlongX(const std::vector<Vector3>& points) {
    std::vector<Vector2> flat;
    flat.reserve(points.size());
    for (const Vector3& point : points) flat.emplace_back(point.y, point.z);
    return flat;
}

Shape Fill(std::vector<Vector3> outline) {
    // Doubled points matter to the rim, but a flat face needs each corner once, also where the
    // last point meets the first.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back()) outline.pop_back();
    Shape face;
    for (const Vector3& point : outline) face.vertices.push_back({.position = point, .normal = {1, 0, 0}});
    for (const auto& [a, b, c] : Curves::Triangulate(SeenAlongX(outline))) face.AddTriangle(a, b, c);
    return face.SmoothNormals();
}

std::vector<Vector3> ShiftedAlongX(std::vector<Vector3> points, float distance) {
    for (Vector3& point : points) point.x += distance;
    return points;
}

}  // namespace

Shape Loft(const Rows& rows, bool closed) {
    Shape shape;
    if (rows.size() < 2 || rows[0].size() < 2) return shape;
    // A ring gets one column more than it has points, because its first point needs u = 0 at the
    // start and u = 1 at the end: four points make five columns, 0.25 apart.
    const std::size_t columns = rows[0].size() + (closed ? 1 : 0);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns - 1, rows.size() - 1);
            shape.vertices.push_back({.position = rows[row][column % rows[row].size()], .uv = uv});
        }
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(row * columns + column);
            const auto next = static_cast<std::uint32_t>(here + columns);
            // The doubled points of a sharp edge give quads of no area, which AddTriangle leaves
            // out. The two vertices then share no triangle, and smoothing gives each the normal of
            // its own side.
            shape.AddTriangle(here, next, next + 1);
            shape.AddTriangle(here, next + 1, here + 1);
        }
    }
    shape.SmoothNormals();
    if (closed) CloseSeam(shape, columns);
    return shape;
}

Shape Lathe(const std::vector<Vector2>& profile, int sides) {
    const std::vector<Vector2> circle = Curves::Arc(1, 0, FULL_TURN, sides);
    Rows rows;
    for (const Vector2& point : profile) {
        auto& ring = rows.emplace_back();
        for (int i = 0; i < sides; ++i) ring.emplace_back(circle[i].x * point.x, point.y, circle[i].y * point.x);
    }
    Shape shape = Loft(rows, true);

    // The profile gives exact normals, which the triangles only approach.
    for (std::size_t row = 0; row < profile.size(); ++row) {
        // The slope runs from the point before to the point after. In (0, 0), (1, 0), (1, 0), (1,
        // 2) the second point thus takes the floor's normal, (0, -1), and the third the wall's,
        // (1, 0).
        const Vector2 along = profile[std::min(row + 1, profile.size() - 1)] - profile[row == 0 ? 0 : row - 1];
        // A rod with a `toRadius` of 0 ends in three equal points, which have no slope; Loft's
        // normals stay there.
        if (along == Vector2(0)) continue;
        const Vector2 normal = glm::normalize(Vector2(along.y, -along.x));
        for (int i = 0; i <= sides; ++i) {
            shape.vertices[row * (sides + 1) + i].normal = {circle[i].x * normal.x, normal.y, circle[i].y * normal.x};
        }
    }
    return shape;
}

Shape Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, int sides) {
    const std::vector<Vector2> circle = Curves::Arc(1, 0, FULL_TURN, sides);
    Quaternion frame(1, 0, 0, 0);
    Rows rows;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Each frame starts from the last one and turns only from the old direction to the new, so
        // that the sides line up from ring to ring. Without a direction the frame stays as it is.
        if (along != Vector3(0)) frame = FromToRotation(frame * Vector3(0, 1, 0), along) * frame;
        // The last radius serves all points beyond the list, which must hold at least one.
        const float radius = radii[std::min(i, radii.size() - 1)];
        auto& ring = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            ring.push_back(path[i] + frame * Vector3(circle[side].x, 0, circle[side].y) * radius);
        }
    }
    return Loft(rows, true);
}

Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides) {
    return Rod(from, to, radius, radius, sides);
}

Shape Rod(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    const Vector2 bottom(fromRadius, 0), top(toRadius, length);
    return Lathe({{0, 0}, bottom, bottom, top, top, {0, length}}, sides)
        .Turn(FromToRotation({0, 1, 0}, to - from))
        .Move(from);
}

Shape Box(const Vector3& size) {
    Shape box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 out(0), up(0), across(0);
            out[axis] = side;
            // `up` takes the sign of the side as `out` does, so cross(up, across) equals `out` on
            // negative faces too: for -x, cross((0, -1, 0), (0, 0, 1)) is (-1, 0, 0).
            up[(axis + 1) % 3] = side;
            across[(axis + 2) % 3] = 1;
            box.Add(Loft({{out - up - across, out - up + across}, {out + up - across, out + up + across}}));
        }
    }
    for (Shape::Vertex& vertex : box.vertices) vertex.position *= size * 0.5f;
    return box;
}

Shape RoundedBox(const Vector3& size, float radius, int steps) {
    constexpr float QUARTER = 90;
    // The corners of an inner box, each of which carries an eighth of a sphere. The tiny minimum
    // keeps them apart when the radius reaches half the size; otherwise the lids would have no
    // area.
    const Vector3 core = glm::max(size * 0.5f - radius, Vector3(1e-4f));
    Rows directions, rows;
    for (const float half : {-1.0f, 1.0f}) {
        // Both halves hold a row at latitude 0, one at the foot of the core and one at its top,
        // and the straight walls span the gap between them.
        for (const Vector2& latitude : Curves::Arc(1, (half - 1) * QUARTER / 2, (half + 1) * QUARTER / 2, steps)) {
            directions.emplace_back();
            rows.emplace_back();
            for (int quarter = 0; quarter < 4; ++quarter) {
                const Vector3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half, quarter < 2 ? 1 : -1);
                for (const Vector2& longitude : Curves::Arc(1, quarter * QUARTER, (quarter + 1) * QUARTER, steps)) {
                    directions.back().emplace_back(longitude.x * latitude.x, latitude.y, longitude.y * latitude.x);
                    rows.back().push_back(corner * core + directions.back().back() * radius);
                }
            }
        }
    }
    Shape box = Loft(rows, true);
    const std::size_t ring = rows[0].size();
    for (std::size_t i = 0; i < box.vertices.size(); ++i) {
        // Loft's extra column wraps back to the first direction of its ring: with 8 points in a
        // ring, vertex 8 reads column 0 of row 0, and vertex 9 column 0 of row 1.
        box.vertices[i].normal = directions[i / (ring + 1)][i % (ring + 1) % ring];
    }
    const float top = core.y + radius;
    const std::vector<Vector3> lid{
        {core.x, top, core.z}, {core.x, top, -core.z}, {-core.x, top, -core.z}, {-core.x, top, core.z}};
    return box.AddFace(lid).Add(Shape().AddFace(lid).Scale({1, -1, 1}));
}

Shape Ellipsoid(const Vector3& radii, int sides) {
    // With a single step the profile would hold only the two poles, whose radius is 0.
    return Lathe(Curves::Arc(1, -90, 90, std::max(2, sides / 2)), sides).Scale(radii);
}

Shape Slab(const std::vector<Vector3>& outline, float thickness, float bevel) {
    std::vector<Vector3> edge = outline;
    // Inset moves to the left of each edge and Loft's rows run from front to back, so both need a
    // counterclockwise outline.
    if (Curves::SignedArea(SeenAlongX(edge)) < 0) std::ranges::reverse(edge);
    const std::vector<Vector3> face = ShiftedAlongX(Inset(edge, bevel), bevel);
    const std::vector<Vector3> back = ShiftedAlongX(edge, -thickness);
    return Loft({face, edge, back}, true).Add(Fill(face)).Add(Fill(back).Flip());
}

}  // namespace vantrel::Shapes
