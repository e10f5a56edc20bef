/*
 * Cuts a flat outline out of a shape by splitting the outline into convex pieces once, then
 * clipping each triangle of the surface against the edges of each piece. Project drops the axis
 * along the view, and Facing decides how far round a surface may turn; CutFrom, EraseFrom and
 * Covers share both, so they agree on what is in view. Depth along the view is not compared, so a
 * layer that faces the viewer is cut even if it lies behind another. The tests for convexity and
 * for lying inside rely on counterclockwise pieces, which the constructor sees to.
 */
#include "content/shapes/Stencil.h"

#include <algorithm>

#include "content/shapes/Curves.h"

namespace vantrel {

namespace {

/// Surfaces a little past the horizon still take paint, so that it wraps over a rounded edge.
constexpr float HORIZON = -0.25f;

// Positive if the point is to the left of the line, negative to the right, 0 on it. The value
// grows with the length of the edge, so only its sign and ratios along one edge mean anything:
// from (0, 0) to (2, 0), the point (1, 3) gives 6.
float LeftOf(const Vector2& from, const Vector2& to, const Vector2& point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool IsConvex(const std::vector<Vector2>& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Three points in a line give 0 and still pass, so straight corners do not split an
        // outline.
        if (LeftOf(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) < 0) return false;
    }
    return true;
}

/// Whether the point lies in a convex outline.
bool Holds(const std::vector<Vector2>& outline, const Vector2& point) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (LeftOf(outline[i], outline[(i + 1) % outline.size()], point) < 0) return false;
    }
    return true;
}

/// Adds a convex outline to another if they share an edge and stay convex together.
bool Absorb(std::vector<Vector2>& outline, const std::vector<Vector2>& other) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = 0; j < other.size(); ++j) {
            // Two counterclockwise outlines run along a shared edge in opposite directions, hence
            // the crossed comparison. It is exact, which works because the corners of all pieces
            // are copies of the same points.
            if (outline[i] != other[(j + 1) % other.size()] || outline[(i + 1) % outline.size()] != other[j]) continue;
            std::vector<Vector2> joined;
            // Each loop leaves out the corner that its outline starts the shared edge with, so
            // both shared corners appear once: two triangles join into four corners, not six.
            for (std::size_t k = 1; k < outline.size(); ++k) joined.push_back(outline[(i + k) % outline.size()]);
            for (std::size_t k = 1; k < other.size(); ++k) joined.push_back(other[(j + k) % other.size()]);
            if (!IsConvex(joined)) return false;
            outline = std::move(joined);
            return true;
        }
    }
    return false;
}

// The tag and texture coordinates stay those of `a`; CutFrom works out the latter anew.
Shape::Vertex Mix(Shape::Vertex a, const Shape::Vertex& b, float t) {
    a.position = glm::mix(a.position, b.position, t);
    a.normal = glm::normalize(glm::mix(a.normal, b.normal, t));
    a.color = glm::mix(a.color, b.color, t);
    return a;
}

/// Keeps the part of a convex polygon where `depthOf` is not negative.
template <class Depth>
void Clip(std::vector<Shape::Vertex>& polygon, const Depth& depthOf) {
    if (std::ranges::all_of(polygon, [&](const Shape::Vertex& vertex) { return depthOf(vertex) >= 0; })) return;
    std::vector<Shape::Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Shape::Vertex& here = polygon[i];
        const Shape::Vertex& next = polygon[(i + 1) % polygon.size()];
        const float depth = depthOf(here), nextDepth = depthOf(next);
        if (depth >= 0) kept.push_back(here);
        // One depth is negative and the other is not, so the divisor cannot be 0. Depths of 3 and
        // -1 put the new vertex 3/4 of the way along.
        if ((depth >= 0) != (nextDepth >= 0)) kept.push_back(Mix(here, next, depth / (depth - nextDepth)));
    }
    polygon = std::move(kept);
}

}  // namespace

// `_max` copies `_min`, which is declared before it and so is already set. An outline without
// points throws here.
Stencil::Stencil(View view, const std::vector<Vector2>& outline) : _view(view), _min(outline.at(0)), _max(_min) {
    std::vector<Vector2> points = outline;
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (Curves::SignedArea(points) < 0) std::ranges::reverse(points);
    for (const Vector2& point : points) {
        _min = glm::min(_min, point);
        _max = glm::max(_max, point);
    }
    if (IsConvex(points)) {
        _pieces.push_back(points);
        return;
    }
    // The fewer the pieces, the fewer triangles a cut has.
    for (const auto& [a, b, c] : Curves::Triangulate(points)) {
        std::vector<Vector2> piece{points[a], points[b], points[c]};
        // The new piece grows with each earlier one that it absorbs, and that one leaves the list.
        // Each is tried once, against the piece as it is by then.
        std::erase_if(_pieces, [&](const std::vector<Vector2>& earlier) { return Absorb(piece, earlier); });
        _pieces.push_back(std::move(piece));
    }
}

Shape Stencil::CutFrom(const Shape& surface) const {
    Shape cut;
    std::vector<Shape::Vertex> polygon;
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        const Shape::Vertex& a = surface.vertices[surface.indices[i]];
        const Shape::Vertex& b = surface.vertices[surface.indices[i + 1]];
        const Shape::Vertex& c = surface.vertices[surface.indices[i + 2]];
        const Vector2 low = glm::min(Project(a.position), glm::min(Project(b.position), Project(c.position)));
        const Vector2 high = glm::max(Project(a.position), glm::max(Project(b.position), Project(c.position)));
        // A cheap test of bounds first, since most of the work lies in the clipping below.
        const bool apart = low.x > _max.x || low.y > _max.y || high.x < _min.x || high.y < _min.y;
        if (apart) continue;

        for (const std::vector<Vector2>& piece : _pieces) {
            polygon = {a, b, c};
            Clip(polygon, [&](const Shape::Vertex& vertex) { return Facing(vertex); });
            for (std::size_t edge = 0; edge < piece.size() && !polygon.empty(); ++edge) {
                const Vector2& from = piece[edge];
                const Vector2& to = piece[(edge + 1) % piece.size()];
                Clip(polygon, [&](const Shape::Vertex& vertex) { return LeftOf(from, to, Project(vertex.position)); });
            }
            const auto first = static_cast<std::uint32_t>(cut.vertices.size());
            cut.vertices.insert(cut.vertices.end(), polygon.begin(), polygon.end());
            // Clipping a triangle by straight edges leaves it convex, so a fan from its first
            // vertex fills it. Corners keep their order from the surface, and so the cut keeps its
            // front.
            for (std::uint32_t k = 2; k < polygon.size(); ++k) cut.AddTriangle(first, first + k - 1, first + k);
        }
    }
    // This has to wait until `cut` is complete, as clipping makes new vertices. An outline from 2
    // to 4 gives a point at 3 the coordinate 0.5.
    for (Shape::Vertex& vertex : cut.vertices) vertex.uv = (Project(vertex.position) - _min) / (_max - _min);
    return cut;
}

void Stencil::EraseFrom(Shape& surface) const {
    std::vector<std::uint32_t> kept;
    for (auto corner = surface.indices.begin(); corner != surface.indices.end(); corner += 3) {
        const Shape::Vertex &a = surface.vertices[corner[0]], &b = surface.vertices[corner[1]],
                            &c = surface.vertices[corner[2]];
        const auto holdsTriangle = [&](const std::vector<Vector2>& piece) {
            return Holds(piece, Project(a.position)) && Holds(piece, Project(b.position)) &&
                   Holds(piece, Project(c.position));
        };
        // All three corners must face the viewer and lie in the same piece, which, being convex,
        // then holds the whole triangle. One that straddles two pieces stays.
        const bool faces = std::min({Facing(a), Facing(b), Facing(c)}) >= 0;
        if (!faces || std::ranges::none_of(_pieces, holdsTriangle)) kept.insert(kept.end(), corner, corner + 3);
    }
    // Only the indices change. The vertices remain, so that their numbers stay valid, even if no
    // triangle uses them any more.
    surface.indices = std::move(kept);
}

bool Stencil::Covers(const Vector3& position, const Vector3& normal) const {
    const Vector2 point = Project(position);
    if (Facing({.position = position, .normal = normal}) < 0) return false;
    return std::ranges::any_of(_pieces, [&](const std::vector<Vector2>& piece) { return Holds(piece, point); });
}

// Seen from +x, z runs to the left, and so does x from -z. These mirrored pictures do no harm to
// the winding, which comes from the surface's own triangles.
Vector2 Stencil::Project(const Vector3& point) const {
    switch (_view) {
        case View::Side: return {point.z, point.y};
        case View::Top: return {point.z, point.x};
        default: return {point.x, point.y};
    }
}

// The part of the normal that points at the viewer, raised by 0.25: a normal with -0.1 there gives
// 0.15 and takes paint, one with -0.4 gives -0.15 and does not. The normal must be of unit length.
float Stencil::Facing(const Shape::Vertex& vertex) const {
    switch (_view) {
        case View::Side: return vertex.normal.x - HORIZON;
        case View::Top: return vertex.normal.y - HORIZON;
        case View::Front: return vertex.normal.z - HORIZON;
        default: return -vertex.normal.z - HORIZON;
    }
}

}  // namespace vantrel
