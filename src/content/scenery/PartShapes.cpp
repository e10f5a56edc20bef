/*
 * Turns one scenery part into a white mesh with texture coordinates. `Body` picks a builder by the
 * form the part carries: boxes, arches and cards are put together from flat faces, while lathes,
 * beams and fronds start from general shapes. Boxes, lathes, beams and arches repeat their texture
 * by their size, so that the picture keeps its scale. A box whose ends have their own surface
 * needs both `Body` and `Ends` for its full mesh.
 */
#include "content/scenery/PartShapes.h"

#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"
#include "content/shapes/Curves.h"
#include "content/shapes/Shapes.h"

namespace vantrel::PartShapes {
namespace {

using Part = SceneryModel::Part;

constexpr Color WHITE{1};

/// A face whose bottom and top are parallel, with the texture upright and undistorted on it.
void AddWall(Shape& shape, const Surface& surface, const Faces::Corners& corners) {
    // Corners run bottom left, top left, top right, bottom right. A bottom of 4 and a top of 2
    // give an inset of 0.25, so the top edge takes the middle half of the texture and the picture
    // is not squeezed with the wall.
    const float width = glm::distance(corners[0], corners[3]);
    const float height = glm::distance(corners[0] + corners[3], corners[1] + corners[2]) / 2;
    // A lid tapered to no width ends here, before the division below.
    if (width <= 0) return;
    const float inset = (1 - glm::distance(corners[1], corners[2]) / width) / 2;
    const Vector2 far = surface.RepeatsOver({width, height});
    Faces::Add(shape, corners, {{{0, 0}, {far.x * inset, far.y}, {far.x * (1 - inset), far.y}, {far.x, 0}}}, WHITE);
}

/// `corner` runs round the box from its front left.
Vector3 BoxCorner(const Part& part, int corner, bool top) {
    // The base is centred on the origin and just the top is tapered. The modulo lets side 3 end at
    // corner 0.
    constexpr Vector2 SIGNS[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Vector2 place = SIGNS[corner % 4] * Faces::Level(*part.box) * 0.5f * (top ? part.taper : Vector2(1));
    return {place.x, top ? part.box->y : 0, place.y};
}

Shape BoxSides(const Part& part, const Surface& surface, int first) {
    Shape shape;
    for (const int side : {first, first + 2}) {
        AddWall(shape, surface,
                {BoxCorner(part, side, false), BoxCorner(part, side, true), BoxCorner(part, side + 1, true),
                 BoxCorner(part, side + 1, false)});
    }
    return shape;
}

Shape Box(const Part& part) {
    const Surface& surface = *part.surface;
    Shape shape = BoxSides(part, surface, 0);
    if (!part.ends) shape.Add(BoxSides(part, surface, 1));
    // The second and fourth corners swap between top and bottom, which reverses the winding so
    // that one lid faces up and the other down.
    const auto lid = [&](bool top, int second, int fourth) {
        AddWall(shape, surface,
                {BoxCorner(part, 0, top), BoxCorner(part, second, top), BoxCorner(part, 2, top),
                 BoxCorner(part, fourth, top)});
    };
    const std::size_t walls = shape.vertices.size();
    lid(true, 3, 1);
    if (part.closed) lid(false, 1, 3);
    // A roof has no windows: it takes the colour of the texture's corner.
    for (std::size_t i = walls; i < shape.vertices.size() && surface.bays.x > 0; ++i)
        shape.vertices[i].uv = Vector2(0.002f);
    return shape;
}

/// Pushes the points about, and gives each triangle a flat face of its own.
Shape Roughened(Shape smooth, float depth) {
    constexpr float BUMPS = 5;
    const Vector3 size = smooth.bounds().size();
    for (Shape::Vertex& vertex : smooth.vertices) {
        const Vector3 place = vertex.position / size * BUMPS;
        // Height leans into both noise coordinates, so the bumps change up the rock as well as
        // round it. The push depends on position alone: points that coincide move together and
        // open no crack.
        const Vector2 flat(place.x + place.y * 0.45f, place.z - place.y * 0.6f);
        const float swell = 1 + depth * Noise::Rolling(flat, 0);
        vertex.position *= Vector3(swell, 1 + depth * 0.4f * Noise::Smooth(flat, 7), swell);
    }
    Shape rock;
    for (const std::uint32_t index : smooth.indices) {
        rock.indices.push_back(static_cast<std::uint32_t>(rock.vertices.size()));
        rock.vertices.push_back(smooth.vertices[index]);
    }
    return rock.SmoothNormals();
}

Shape Lathe(const Part& part) {
    Shape shape = Shapes::Lathe(part.lathe, part.sides);
    const Vector3 size = shape.bounds().size();
    Vector2 repeats = part.surface->RepeatsOver({PI * size.x, size.y});
    // A whole number of repeats lets the texture meet itself at the seam: 2.3 becomes 3.
    if (part.surface->bays.x == 0) repeats.x = std::ceil(repeats.x);
    for (Shape::Vertex& vertex : shape.vertices) {
        vertex.uv = repeats * Vector2(vertex.uv.x, (vertex.position.y - part.lathe.front().y) / size.y);
    }
    return part.rough > 0 ? Roughened(shape, part.rough) : shape;
}

Shape Beam(const Part& part) {
    // No tip means an even beam. From a thickness of 1 to a tip of 0.5 over three points, the
    // radii are 0.6, 0.45 and 0.3.
    const float last = part.tip > 0 ? part.tip : part.thick;
    std::vector<float> radii;
    float length = 0;
    for (std::size_t i = 0; i < part.beam.size(); ++i) {
        radii.push_back(glm::mix(part.thick, last, i / (part.beam.size() - 1.0f)) * 0.6f);
        if (i > 0) length += glm::distance(part.beam[i - 1], part.beam[i]);
    }
    return Shapes::Tube(part.beam, radii, part.sides).MapInto({0, 0}, {1, length / part.surface->size.y});
}

Shape Arch(const Part& part) {
    const Vector3 size = *part.arch;
    const Vector2 tile = part.surface->size;
    const std::vector<Vector2> curve = Curves::Arc(1, 180, 0, part.sides);
    const Vector3 back(0, 0, size.z);
    Shape shape;
    // Texture used along the underside so far, so that each strip goes on where the last one
    // stopped.
    float run = 0;
    for (int i = 0; i < part.sides; ++i) {
        const Vector3 left(curve[i].x * size.x / 2, curve[i].y * part.rise, -size.z / 2);
        const Vector3 right(curve[i + 1].x * size.x / 2, curve[i + 1].y * part.rise, -size.z / 2);
        const Faces::Corners front{left, {left.x, size.y, left.z}, {right.x, size.y, left.z}, right};
        Faces::Uvs uvs;
        // Coordinates come straight from position, so neighbouring strips match at their shared
        // edge.
        std::ranges::transform(front, uvs.begin(), [&](const Vector3& corner) { return Vector2(corner) / tile; });
        Faces::Add(shape, front, uvs, WHITE);
        Faces::Add(shape, {front[3] + back, front[2] + back, front[1] + back, front[0] + back},
                   {uvs[3], uvs[2], uvs[1], uvs[0]}, WHITE);

        const float span = glm::distance(left, right) / tile.y;
        Faces::Add(shape, {left, right, right + back, left + back}, Faces::Over({0, run, size.z / tile.x, span}),
                   WHITE);
        run += span;
    }
    return shape;
}

/// Leaves face the sky whichever way their card stands, so that a tree has no dark side.
Shape LitFromAbove(Shape shape) {
    for (Shape::Vertex& vertex : shape.vertices) vertex.normal = {0, 1, 0};
    return shape;
}

Shape Card(const Part& part) {
    const float half = part.card->x / 2;
    const float top = half * part.taper.x;
    const Rect row = part.surface->Row(part.row);
    Faces::Uvs uvs = Faces::Over(row);
    // With a taper of 0.5 the top corners take the row from 0.25 to 0.75 of its width, which cuts
    // the picture instead of squeezing it.
    uvs[1].x = row.x + row.width * (1 - part.taper.x) / 2;
    uvs[2].x = row.x + row.width * (1 + part.taper.x) / 2;
    Shape shape;
    Faces::Add(shape, {{{-half, 0, 0}, {-top, part.card->y, 0}, {top, part.card->y, 0}, {half, 0, 0}}}, uvs, WHITE);
    return part.surface->foliage ? LitFromAbove(shape) : shape;
}

Shape Frond(const Part& part) {
    // Both edges hang below the middle line: a thickness of 0.4 puts them 0.2 out and 0.1 down.
    const Vector3 edge(part.thick / 2, -part.thick / 4, 0);
    Shapes::Rows rows;
    for (const Vector3& point : part.frond) rows.push_back({point + edge * Vector3(-1, 1, 1), point, point + edge});
    return LitFromAbove(Shapes::Loft(rows));
}

}  // namespace

Shape Body(const Part& part) {
    // The first form found wins. The point lists need at least two points, which also keeps `Beam`
    // from dividing by zero.
    if (part.box) return Box(part);
    if (part.arch) return Arch(part);
    if (part.card) return Card(part);
    if (part.lathe.size() > 1) return Lathe(part);
    if (part.beam.size() > 1) return Beam(part);
    if (part.frond.size() > 1) return Frond(part);
    throw AssetError(std::string(SceneryModel::FOLDER) + ": a part has no form");
}

Shape Ends(const Part& box) {
    // Needs a part with both a box and a surface for its ends.
    return BoxSides(box, *box.ends, 1);
}

}  // namespace vantrel::PartShapes
