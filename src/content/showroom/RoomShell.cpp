/*
 * Builds the floor, wall and stripes of a room as shapes, and paints a picture each for floor and
 * wall with the light multiplied in. Wall and wall picture both walk the closed line from Outline,
 * so their stretches agree in number and direction. The floor's mesh stays a rectangle, and
 * DistanceToWall brings the rounded corners into its shading. Shapes and pictures meet only in
 * their texture coordinates, so a change to one mapping needs the same change in its partner.
 */
#include "content/showroom/RoomShell.h"

#include "content/shapes/Shapes.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Texture.h"

namespace vantrel {

namespace {

constexpr Vector3 UP{0, 1, 0};
constexpr int FLOOR_PIXELS = 160;
constexpr int WALL_ROWS = 40;
constexpr int COLUMNS_PER_SEGMENT = 8;
/// The longest stretch of the outline, metres.
constexpr float SEGMENT = 1;
constexpr float BAND_PROUD = 0.02f;

/// The light that is left where floor and wall meet, and the metres over which it comes back.
constexpr float CREASE_LIGHT = 0.5f;
constexpr float CREASE_WIDTH = 0.7f;

// Serves both sides of the crease: the floor passes its distance to the wall, the wall its height.
// At 0 m half the light is left, at 0.35 m 0.75, and from 0.7 m on all of it; negative distances
// count as 0.
float CreaseShade(float distance) {
    return glm::mix(CREASE_LIGHT, 1.0f, glm::smoothstep(0.0f, CREASE_WIDTH, distance));
}

/// Cloudy, in about -1..1.
float Blotches(const Vector2& point) {
    // The weights 0.6 and 0.4 add up to 1, which bounds the sum. Points are in metres, so a larger
    // room shows more blotches, not larger ones.
    return 0.6f * std::sin(1.3f * point.x + 2 * std::sin(0.9f * point.y)) * std::sin(1.7f * point.y + point.x) +
           0.4f * std::sin(4.3f * point.x - 2.1f * point.y) * std::sin(3.7f * point.y + 1.9f * point.x);
}

/// An upright strip over a line, seen from the middle of the room.
Shape Strip(const std::vector<Vector3>& line, float from, float to) {
    Shapes::Rows rows(2);
    for (const Vector3& point : line) {
        rows[0].push_back(point + UP * from);
        rows[1].push_back(point + UP * to);
    }
    // Turned away from a point on the room's axis and then flipped, the faces look inward
    // whichever way the line runs.
    return Shapes::Loft(rows).FaceAwayFrom(UP * from).Flip();
}

std::shared_ptr<Texture> ToTexture(Image image) {
    image.FlipVertically();
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    return texture;
}

}  // namespace

void RoomShell::Band::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("color", color);
    fields.Add("glow", glow);
}

void RoomShell::Describe(Fields& fields) {
    fields.Add("size", size);
    fields.Add("corner", corner);
    fields.Add("wallColor", wallColor);
    fields.Add("floorColor", floorColor);
    fields.Add("mottle", mottle);
    fields.Add("bands", bands);
}

std::vector<Vector3> RoomShell::Outline(float inset) const {
    constexpr float QUARTER_TURN = 90;
    constexpr std::array<Vector3, 4> QUARTERS{{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};
    // An inset line needs a smaller radius to keep an even distance from the wall; an inset beyond
    // the corner leaves sharp bends.
    const float radius = std::max(corner - inset, 0.0f);
    // At least one step, because the count divides below even when the radius is 0. A radius of 4
    // m has arcs of 6.28 m and gets 7 steps.
    const int arcSteps = std::max(static_cast<int>(std::ceil(radius * PI / 2 / SEGMENT)), 1);

    std::vector<Vector3> bends;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vector3 center = QUARTERS[quarter] * (size / 2.0f - inset - radius);
        for (int step = 0; step <= arcSteps; ++step) {
            const float bearing = QUARTER_TURN * (static_cast<float>(quarter) + static_cast<float>(step) / arcSteps);
            bends.push_back(center + AngleAxis(bearing, UP) * Vector3(0, 0, radius));
        }
    }
    // Starting with the last bend closes the line, since the walk ends there too.
    std::vector<Vector3> outline{bends.back()};
    for (const Vector3& bend : bends) {
        // A copy and not a reference, because push_back below may move the points.
        const Vector3 start = outline.back();
        // Sharp corners give the same point twice, and a stretch without length would have no
        // direction for PaintWall's normal.
        if (NearlyEqual(start, bend)) continue;
        // A 16 m square room with sharp corners gets 16 stretches a side, which makes 65 points
        // with the repeated one.
        const int steps = static_cast<int>(std::ceil(glm::distance(start, bend) / SEGMENT));
        for (int step = 1; step <= steps; ++step) {
            outline.push_back(glm::mix(start, bend, static_cast<float>(step) / steps));
        }
    }
    return outline;
}

float RoomShell::DistanceToWall(const Vector2& point) const {
    // Measured against the rectangle that remains inside the corner radius. For a 16 by 16 m room
    // with a corner of 2, the point (5, 0) gives (-1, -6) and so 2 - 0 + 1 = 3 m, while (7, 7)
    // gives (1, 1) and so 2 - 1.41 = 0.59 m. Beyond the wall the result is negative.
    const Vector2 beyond = glm::abs(point) - Vector2(size.x, size.z) / 2.0f + corner;
    return corner - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

Shape RoomShell::BuildFloor() const {
    const Vector3 half = size / 2.0f;
    Shape floor;
    floor.AddFace({{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}});
    for (Shape::Vertex& vertex : floor.vertices) {
        vertex.uv = Vector2(vertex.position.x / size.x, vertex.position.z / size.z) + 0.5f;
    }
    return floor;
}

Shape RoomShell::BuildWall(float height) const {
    // A lower wall shows the lower part of the same picture: 2.1 m in a room 5 m high ends at v =
    // 0.42.
    return Strip(Outline(0), 0, height).MapInto({0, 0}, {1, height / size.y});
}

Shape RoomShell::BuildBands() const {
    const std::vector<Vector3> line = Outline(BAND_PROUD);
    Shape stripes;
    for (const Band& band : bands) {
        // The tag decides during baking whether a stripe keeps its full colour or is multiplied by
        // the light falling on it.
        const auto surface = band.glow ? Furnishing::Surface::Glowing : Furnishing::Surface::Lit;
        stripes.Add(Strip(line, band.from, band.to).Tint(band.color).Tag(surface));
    }
    return stripes;
}

std::shared_ptr<Texture> RoomShell::PaintFloor(const RoomLight& light, const std::vector<FloorShadow>& shadows) const {
    Image image(FLOOR_PIXELS, FLOOR_PIXELS);
    for (int row = 0; row < FLOOR_PIXELS; ++row) {
        for (int column = 0; column < FLOOR_PIXELS; ++column) {
            const Vector2 uv = (Vector2(column, row) + 0.5f) / static_cast<float>(FLOOR_PIXELS);
            const Vector2 point = (uv - 0.5f) * Vector2(size.x, size.z);
            float shade = CreaseShade(DistanceToWall(point));
            if (mottle > 0) shade *= 1 + mottle * Blotches(point);
            for (const FloorShadow& shadow : shadows) shade *= shadow.LightAt(point);
            image.at(column, row) = Pixel::From(floorColor * Color(light.At({point.x, 0, point.y}, UP) * shade, 1));
        }
    }
    return ToTexture(std::move(image));
}

std::shared_ptr<Texture> RoomShell::PaintWall(const RoomLight& light) const {
    const std::vector<Vector3> outline = Outline(0);
    Image image(static_cast<int>(outline.size() - 1) * COLUMNS_PER_SEGMENT, WALL_ROWS);
    for (int column = 0; column < image.width(); ++column) {
        const Vector3& start = outline[column / COLUMNS_PER_SEGMENT];
        const Vector3& end = outline[column / COLUMNS_PER_SEGMENT + 1];
        const Vector3 foot = glm::mix(start, end, (column % COLUMNS_PER_SEGMENT + 0.5f) / COLUMNS_PER_SEGMENT);
        // Relies on the direction in which Outline runs: from (-8, 0, 8) to (8, 0, 8) it gives (0,
        // 0, -1), into the room. A reversed outline would be lit from behind.
        const Vector3 inward = Normalized(glm::cross(end - start, -UP));
        for (int row = 0; row < WALL_ROWS; ++row) {
            const float height = (static_cast<float>(row) + 0.5f) / WALL_ROWS * size.y;
            // The top of the wall is lost in the dark, so the room needs no ceiling.
            const float shade = CreaseShade(height) * glm::smoothstep(0.0f, size.y / 3, size.y - height);
            image.at(column, row) = Pixel::From(wallColor * Color(light.At(foot + UP * height, inward) * shade, 1));
        }
    }
    return ToTexture(std::move(image));
}

}  // namespace vantrel
