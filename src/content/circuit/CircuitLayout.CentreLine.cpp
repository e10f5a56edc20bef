/*
 * Turns the plan's corner polygon into a ring of evenly spaced sections. TraceCentreLine walks one
 * lap from the finish line, laying straights and arcs as pieces and adding up _length and _bends
 * on the way, then samples the pieces and smooths the points. SetDirections afterwards compares
 * each section with its neighbours to get its forward, right and curvature. Both work in the
 * ground plane, where the y of a Vector2 holds world z.
 */
#include <fmt/format.h>

#include <cmath>

#include "content/circuit/CircuitLayout.h"

namespace vantrel {
namespace {

constexpr float STRAIGHT_ANGLE = 0.01f;  // Degrees; a corner that turns less is a point on a straight.
constexpr int EASING_PASSES = 8;         // Eases each bend in and out over about ten metres.

/// A stretch of constant curvature in the ground plane. The heading is in radians, clockwise from +z.
struct Piece {
    Vector2 start;
    float heading;
    float curvature;
    float length;

    // Integrates the heading along the piece; a straight has its own branch because the arc
    // formula divides by the curvature. Heading 0, curvature 0.02 and 78.54 m along make a quarter
    // turn, which ends at start + (50, 50).
    Vector2 At(float along) const {
        if (curvature == 0) return start + Vector2(std::sin(heading), std::cos(heading)) * along;
        const float turned = heading + curvature * along;
        return start + Vector2(std::cos(heading) - std::cos(turned), std::sin(turned) - std::sin(heading)) / curvature;
    }
};

float Heading(const Vector2& direction) {
    return std::atan2(direction.x, direction.y);
}

/// Radians turned at a corner, positive to the right.
float Turn(const std::vector<CircuitPlan::Corner>& corners, size_t index) {
    const size_t count = corners.size();
    const Vector2 in = corners[index].at - corners[(index + count - 1) % count].at;
    const Vector2 out = corners[(index + 1) % count].at - corners[index].at;
    const float turn = std::atan2(in.y * out.x - in.x * out.y, glm::dot(in, out));
    // Tiny turns become exactly 0, the value that later code compares with to tell a point on a
    // straight from a bend.
    return std::abs(turn) < STRAIGHT_ANGLE * DEGREES_TO_RADIANS ? 0 : turn;
}

/// How much of each neighbouring straight the bend takes.
float Tangent(const std::vector<CircuitPlan::Corner>& corners, size_t index) {
    // A quarter turn of radius 50 takes 50 * tan(45 degrees) = 50 m from each side.
    return corners[index].radius * std::tan(std::abs(Turn(corners, index)) / 2);
}

std::vector<Vector2> Sample(const std::vector<Piece>& pieces, int count, float spacing) {
    std::vector<Vector2> points;
    size_t piece = 0;
    float pieceBegin = 0;
    for (int i = 0; i < count; ++i) {
        const float distance = spacing * static_cast<float>(i);
        // Distances only grow, so the search never steps back. It loops because a piece can be
        // shorter than the spacing, and the last piece takes whatever rounding leaves over.
        while (piece + 1 < pieces.size() && distance > pieceBegin + pieces[piece].length) {
            pieceBegin += pieces[piece++].length;
        }
        points.push_back(pieces[piece].At(distance - pieceBegin));
    }
    return points;
}

}  // namespace

void CircuitLayout::TraceCentreLine() {
    const auto& corners = _plan.corners;
    const Vector2 finishDirection = glm::normalize(corners.front().at - corners.back().at);
    // This point can fall inside a bend or beyond a corner; addStraight then finds a negative
    // length and refuses the plan.
    const Vector2 finish = corners.back().at - finishDirection * glm::dot(corners.back().at, finishDirection);

    std::vector<Piece> pieces;
    Vector2 cursor = finish;
    Vector2 direction = finishDirection;
    const auto addStraight = [&](const Vector2& to, const std::string& target) {
        const float length = glm::dot(to - cursor, direction);
        // Negative when the bends at both ends claim more than the straight has. Rounding up keeps
        // the message from saying 0 m.
        if (length < 0) Refuse(fmt::format("the straight before {} is {:.0f} m too short", target, std::ceil(-length)));
        pieces.push_back({cursor, Heading(direction), 0, length});
        _length += length;
    };

    for (size_t i = 0; i < corners.size(); ++i) {
        const float turn = Turn(corners, i);
        const float radius = corners[i].radius;
        if (turn != 0 && radius <= 0) Refuse(fmt::format("corner {} needs a radius", i + 1));
        const Vector2 entry = corners[i].at - direction * Tangent(corners, i);
        addStraight(entry, fmt::format("corner {}", i + 1));

        const float arc = radius * std::abs(turn);
        if (turn != 0) pieces.push_back({entry, Heading(direction), std::copysign(1 / radius, turn), arc});
        _bends.push_back({_length, _length + arc, turn * RADIANS_TO_DEGREES, radius});
        _length += arc;
        direction = glm::normalize(corners[(i + 1) % corners.size()].at - corners[i].at);
        cursor = corners[i].at + direction * Tangent(corners, i);
    }
    addStraight(finish, "the finish line");

    // An even count, so that a cross line on every second section closes the ring.
    _sections.resize(2 * std::lround(_length / SECTION_SPACING / 2));
    // count() and spacing() are usable only now that the ring has its size: a lap of 1000 m gets
    // 334 sections, 2.994 m apart.
    std::vector<Vector2> points = Sample(pieces, count(), spacing());
    // Eight passes reach eight sections each way, about 24 m. Even points on a straight average to
    // themselves, so section 0 stays on the finish line as long as CheckShape keeps bends further
    // away than that.
    SmoothRing(points, EASING_PASSES);
    for (int i = 0; i < count(); ++i) {
        _sections[i].centre = {points[i].x, 0, points[i].y};
        _sections[i].distance = spacing() * static_cast<float>(i);
    }
}

void CircuitLayout::SetDirections() {
    for (int i = 0; i < count(); ++i) {
        Section& each = _sections[i];
        const Vector3 in = each.centre - section(i - 1).centre;
        const Vector3 out = section(i + 1).centre - each.centre;
        each.forward = glm::normalize(in + out);
        each.right = {each.forward.z, 0, -each.forward.x};
        // The signed angle between the steps in and out, over one spacing: 0.06 radians in 3 m is
        // a curvature of 0.02, a radius of 50 m.
        each.curvature = std::atan2(in.z * out.x - in.x * out.z, glm::dot(in, out)) / spacing();
    }
}

}  // namespace vantrel
