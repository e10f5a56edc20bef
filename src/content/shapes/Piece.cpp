/*
 * Builds a piece's mesh from its drawn form. Build takes the one form that BuildForm finds and
 * lays out the copies. Points go from centimetres to metres before they reach the mesh makers, and
 * the detail level sets how much is spent on curve steps, sides and bevels. A loft yields just its
 * right half, so its section and normals are fitted at the centre line to meet a mirrored half.
 */
#include "content/shapes/Piece.h"

#include <algorithm>
#include <glm/ext/matrix_float2x3.hpp>
#include <stdexcept>

#include "content/shapes/Curves.h"
#include "content/shapes/Shapes.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr float UNSEEN_BEVEL = 4.5f;  ///< Centimetres, at the middle detail level.
constexpr float PANEL_THICKNESS = 0.005f;

/// A rib's two ends in the model's space, each with its half width as x.
using Rib = glm::mat2x3;

Rib RibOf(const Piece::Numbers& numbers) {
    if (numbers.size() != 5 && numbers.size() != 6) throw std::runtime_error("a rib has five or six numbers");
    // With five numbers `back()` is the same width again. [10, 50, 10, 90, 30] gives the ends
    // (0.3, 0.5, 0.1) and (0.3, 0.9, 0.1).
    return {FromDrawing({numbers[0], numbers[1], numbers[4]}), FromDrawing({numbers[2], numbers[3], numbers.back()})};
}

std::vector<Vector3> FromDrawing(std::vector<Vector3> points) {
    // Qualified, since the bare name finds this overload alone.
    for (Vector3& point : points) point = vantrel::FromDrawing(point);
    return points;
}

/// The section as a curve that crosses the centre line level, so that the two halves meet without a ridge.
std::vector<Vector2> SmoothSection(std::vector<Vector2> section, int steps) {
    const Vector2 reflect(-1, 1);
    const Vector2 first = section.front(), last = section.back();
    // A curve needs a neighbour beyond each end. At the centre line it is the mirrored next point,
    // (-0.8, 0.7) for (0.8, 0.7); elsewhere the end is doubled.
    section.insert(section.begin(), first.x == 0 ? section[1] * reflect : first);
    section.push_back(last.x == 0 ? section[section.size() - 2] * reflect : last);
    std::vector<Vector2> curve{first};
    for (std::size_t i = 1; i + 2 < section.size(); ++i) {
        // A point written twice makes a corner: no steps go between the twins, nor between two
        // twinned points, which join by a straight line.
        const bool straight =
            section[i] == section[i + 1] || (section[i - 1] == section[i] && section[i + 1] == section[i + 2]);
        for (int step = 1; step < steps && !straight; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(Curves::Between(section[i - 1], section[i], section[i + 1], section[i + 2], t));
        }
        curve.push_back(section[i + 1]);
    }
    return curve;
}

/// About `count` of the points, the first and the last among them.
template <typename Point>
std::vector<Point> Thinned(std::vector<Point> points, std::size_t count) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() <= count) return points;
    std::vector<Point> kept;
    // Rounds to the nearest even spacing: five of seven points are 0, 2, 3, 5 and 6. `count` must
    // be at least 3.
    for (std::size_t i = 0; i < count; ++i) kept.push_back(points[(i * (points.size() - 1) + count / 2) / (count - 1)]);
    kept.back() = points.back();
    return kept;
}

/// Closes both ends with a flat face.
void Cap(Shapes::Rows& rows) {
    const auto flattened = [](std::vector<Vector3> row) {
        for (Vector3& point : row) point.x = 0;
        return row;
    };
    // Copies, as inserting rows would invalidate references to them. Three rows become seven: each
    // end gains a repeat of itself and one pressed onto the centre line.
    const std::vector<Vector3> first = rows.front(), last = rows.back();
    rows.insert(rows.begin(), {flattened(first), first});
    rows.insert(rows.end(), {last, flattened(last)});
}

}  // namespace

void Piece::Section::Read(const Node& node) {
    const Node* points = node.isScalar() ? Resources::LoadNode("Models/Sections").Find(node.text()) : &node;
    if (!points) node.Fail("there is no section of that name");
    vantrel::Read<std::vector<Vector2>>(*this, *points);
}

void Piece::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("coat", coat);
    fields.Add("mount", mount);
    fields.Add("side", side);
    fields.Add("upTo", upTo);
    fields.Add("ribs", ribs);
    fields.Add("section", section);
    fields.Add("slab", slab);
    fields.Add("thickness", thickness);
    fields.Add("round", round);
    fields.Add("tube", tube);
    fields.Add("radius", radius);
    fields.Add("lathe", lathe);
    fields.Add("to", to);
    fields.Add("flatten", flatten);
    fields.Add("hollow", hollow);
    fields.Add("box", box);
    fields.Add("tilt", tilt);
    fields.Add("at", at);
    fields.Add("bevel", bevel);
    fields.Add("count", count);
    fields.Add("step", step);
}

Shape Piece::Build(Detail detail) const {
    Shape form = BuildForm(detail);
    Shape copies = form;
    // Move changes `form` itself, so offsets add up: four copies 5 cm apart stand at 0, 5, 10 and
    // 15.
    for (int i = 1; i < count; ++i) copies.Add(form.Move(vantrel::FromDrawing(step)));
    return copies;
}

Shape Piece::BuildLining(Detail detail) const {
    if (ribs.empty() || detail.level > 1 || section.closed()) return {};
    // The shell is drawn in along its normals by the panel's thickness, then turned to face
    // inward.
    return BuildLoft(1, 1).Inflate(-PANEL_THICKNESS).Flip();
}

bool Piece::centred() const {
    // `z` is the outward distance in drawing order, though that becomes x in the model.
    return ribs.empty() && slab.empty() && tube.empty() && at.z == 0 && to.z == 0;
}

Shape Piece::BuildForm(Detail detail) const {
    if (!ribs.empty()) return BuildLoft(detail.pick(2, 1, 0), detail.pick(2, 1, 0));
    if (!slab.empty()) {
        if (slab.size() < 3) throw std::runtime_error("a slab needs three points");
        const auto outline = Curves::Spline(FromDrawing(slab), round ? detail.steps() : 1, true);
        return Shapes::Slab(outline, thickness * CENTIMETRE, detail.level == 0 ? bevel * CENTIMETRE : 0);
    }
    if (!tube.empty()) {
        const float metres = radius * CENTIMETRE;
        return Shapes::Tube(Curves::Spline(FromDrawing(tube), detail.steps()), {metres}, detail.sides(metres));
    }
    if (!lathe.empty()) return BuildLathe(detail);
    if (box == Vector3(0)) throw std::runtime_error("it has no ribs, slab, tube, lathe or box");
    const Vector3 size = vantrel::FromDrawing(box);
    // Any bevel counts at the finest level, only one above 4.5 cm at the middle, none at the
    // coarsest.
    const bool rounded = bevel > detail.pick(0.0f, UNSEEN_BEVEL, INFINITY);
    Shape block = rounded ? Shapes::RoundedBox(size, bevel * CENTIMETRE) : Shapes::Box(size);
    return block.Turn(tilt, {1, 0, 0}).Move(vantrel::FromDrawing(at));
}

Shape Piece::BuildLathe(Detail detail) const {
    const Color SOOT(0.06f, 0.06f, 0.06f, 1);
    if (lathe.size() < 2) throw std::runtime_error("a lathe needs two points");
    std::vector<Vector2> profile = detail.level == 0 ? lathe : Thinned(lathe, detail.pick(0, 5, 4));
    float widest = 0;
    for (Vector2& point : profile) widest = std::max(widest, (point *= CENTIMETRE).x);
    const int sides = detail.sides(widest);
    Shape turned = Shapes::Lathe(profile, sides);
    if (hollow) {
        // The last two rings of `sides + 1` vertices: 26 of them with 12 sides.
        for (auto vertex = turned.vertices.end() - 2 * (sides + 1); vertex != turned.vertices.end(); ++vertex)
            vertex->color = SOOT;
    }
    const Vector3 from = vantrel::FromDrawing(at);
    // Flattened while the axis still runs up y, then swung toward `to`, then moved; another order
    // would squeeze or swing it about the wrong line.
    return turned.Scale({flatten, 1, 1}).Turn(FromToRotation({0, 1, 0}, vantrel::FromDrawing(to) - from)).Move(from);
}

/// With 0 steps only a few of the ribs and of the section's points are used.
Shape Piece::BuildLoft(int ribSteps, int sectionSteps) const {
    constexpr std::size_t FEWEST = 5;
    if (ribs.size() < 2 || section.size() < 2) throw std::runtime_error("a loft needs two ribs and a section");
    std::vector<Rib> given;
    given.reserve(ribs.size());
    for (const Numbers& numbers : ribs) given.push_back(RibOf(numbers));
    const auto profile = sectionSteps > 0 ? SmoothSection(section, sectionSteps) : Thinned(section, FEWEST);

    Shapes::Rows rows;
    for (const Rib& rib : ribSteps > 0 ? Curves::Spline(given, ribSteps) : Thinned(given, FEWEST)) {
        auto& row = rows.emplace_back();
        // A rib from (0.3, 0.5, 0.1) to (0.3, 0.9, 0.1) and a point (0.5, 0.25) give (0.15, 0.6,
        // 0.1).
        for (const Vector2& point : profile) row.push_back(glm::mix(rib[0], rib[1], point.y) * Vector3(point.x, 1, 1));
    }
    // The middle of the middle rib, put on the centre line, tells the loft's inner side from its
    // outer.
    const Vector3 inside = (given[given.size() / 2][0] + given[given.size() / 2][1]) * Vector3(0, 0.5f, 0.5f);
    if (section.closed() && ribSteps > 0) Cap(rows);

    Shape half = Shapes::Loft(rows);
    half.FaceAwayFrom(inside);
    for (Shape::Vertex& vertex : half.vertices) {
        const Vector3 level(0, vertex.normal.y, vertex.normal.z);
        // Without its sideways part the normal matches the mirrored half's. A purely sideways one
        // is left, as nothing would remain to normalise.
        if (vertex.position.x == 0 && level != Vector3(0)) vertex.normal = glm::normalize(level);
    }
    return half;
}

}  // namespace vantrel
