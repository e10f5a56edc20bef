/*
 * Works out where a sprite's grid lines fall and which part of the texture each of them shows,
 * then writes triangles from that. The constructor picks a scale for the art and builds one axis
 * for each direction, which also fixes the texture's pixels. Both drawing methods then take their
 * texture coordinates from those axes through `AddVertex`, so cropping cuts the art and does not
 * squeeze it.
 */
#include "engine/widgets/SpriteShape.h"

#include "engine/graphics/Mesh.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel {
namespace {

// Limits the texture, not the sprite: longer art is laid out at full length with larger texels.
constexpr float MAX_PIXELS = 1024;

/// How much the art is scaled along each direction. A sliced direction keeps its scale unless the borders would not
/// fit; when only one is sliced it takes the other's scale, so that a slanted edge keeps its angle.
Vector2 ArtScale(const Vector2& native, const Vector4& border, const Vector2& size) {
    const Vector2 borders(border.x + border.z, border.y + border.w);
    const Vector2 stretched = size / native;
    // With borders of 8 on every side and a size of 10 by 40, the scale is 10 / 16 = 0.625, so the
    // left and right edges just meet. It does not rise above 1.
    if (borders.x > 0 && borders.y > 0) return Vector2(std::min({1.0f, size.x / borders.x, size.y / borders.y}));
    // Art of 30 by 10 with 5 left and right, shown at 100 by 20, is scaled by 2 both ways, which
    // makes each edge 10 wide.
    if (borders.x > 0) return {std::min(stretched.y, size.x / borders.x), stretched.y};
    if (borders.y > 0) return {stretched.x, std::min(stretched.x, size.y / borders.y)};
    return stretched;
}

}  // namespace

// `border` holds the edge at the low end, then the one at the high end. Lengths are rounded to
// whole pixels, at least one: 10.3 units at 2 pixels a unit become 21 pixels, or 10.5 units.
SpriteShape::Axis::Axis(float from, float length, float native, Vector2 border, float scale, float pixelsPerUnit,
                        bool hasMargin) {
    const auto wholePixels = [pixelsPerUnit](float units) { return std::max(1.0f, std::round(units * pixelsPerUnit)); };
    length = wholePixels(length) / pixelsPerUnit;
    const float artLength = wholePixels(native * scale) / pixelsPerUnit;
    const float texels = std::min(wholePixels(native * scale), MAX_PIXELS);
    pixels = static_cast<int>(texels);

    // One texel in widget units, to match the clear pixel around rasterised SVG art.
    const float margin = hasMargin ? artLength / texels : 0;
    // Neither edge may pass the middle, or the grid lines would cross.
    const Vector2 edge = glm::min(border * (artLength / native), length / 2);
    const float textureLength = artLength + 2 * margin;
    positions = {from - margin, from + edge.x, from + length - edge.y, from + length + margin};
    // The texture includes both margins. Art of 40 units at 1 pixel a unit with edges of 8 gives
    // 0, 9/42, 33/42 and 1.
    coordinates = {0, (margin + edge.x) / textureLength, 1 - (margin + edge.y) / textureLength, 1};
    // Without a border one cell spans everything; the other two have no width and are skipped
    // later.
    if (border == Vector2(0)) {
        positions[1] = positions[2] = positions[3];
        coordinates[1] = coordinates[2] = 1;
    }
}

float SpriteShape::Axis::CoordinateAt(float position) const {
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // Skipping cells without width also avoids a division by zero below.
        if (position > positions[i] || positions[i] <= positions[i - 1]) continue;
        const float share = (position - positions[i - 1]) / (positions[i] - positions[i - 1]);
        return glm::mix(coordinates[i - 1], coordinates[i], share);
    }
    return 1;
}

SpriteShape::SpriteShape(const SpriteSource& source, const Vector4& border, const Rect& rect, float pixelsPerUnit) {
    const Vector2 scale = ArtScale(source.size, border, rect.size());
    // Pictures are used as painted, without a margin.
    const bool hasMargin = !source.paint;
    _x = Axis(rect.x, rect.width, source.size.x, {border.x, border.z}, scale.x, pixelsPerUnit, hasMargin);
    // The bottom edge comes first, as y grows upwards.
    _y = Axis(rect.y, rect.height, source.size.y, {border.w, border.y}, scale.y, pixelsPerUnit, hasMargin);
}

int SpriteShape::AddVertex(Mesh& mesh, const Vector2& point) const {
    mesh.vertices.emplace_back(point, 0);
    mesh.uvs.emplace_back(_x.CoordinateAt(point.x), _y.CoordinateAt(point.y));
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void SpriteShape::AddTo(Mesh& mesh, const Rect& crop) const {
    // No triangle uses this vertex. It puts the low corner of the uncropped shape first in the
    // mesh, whatever the crop leaves.
    AddVertex(mesh, {_x.positions.front(), _y.positions.front()});
    for (std::size_t row = 0; row + 1 < _y.positions.size(); ++row) {
        for (std::size_t column = 0; column + 1 < _x.positions.size(); ++column) {
            const Vector2 low = glm::max(Vector2(_x.positions[column], _y.positions[row]), crop.min());
            const Vector2 high = glm::min(Vector2(_x.positions[column + 1], _y.positions[row + 1]), crop.max());
            if (low.x >= high.x || low.y >= high.y) continue;
            const int first = AddVertex(mesh, low);
            AddVertex(mesh, {low.x, high.y});
            AddVertex(mesh, high);
            AddVertex(mesh, {high.x, low.y});
            mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
}

// A triangle may reach across the whole shape, and its coordinates are blended evenly, which is
// right only while there are no sliced cells.
void SpriteShape::AddSectorTo(Mesh& mesh, float start, float sweep) const {
    const Vector2 low(_x.positions.front(), _y.positions.front());
    const Vector2 half = (Vector2(_x.positions.back(), _y.positions.back()) - low) / 2.0f;
    const auto addRimVertex = [&](float degrees) {
        const Vector2 direction(std::sin(degrees * DEGREES_TO_RADIANS), std::cos(degrees * DEGREES_TO_RADIANS));
        // Dividing by the larger part pushes the point out to the rectangle's edge: 45 degrees
        // lands on the corner, 0 on the middle of the top.
        return AddVertex(mesh, low + half + half * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    AddVertex(mesh, low);
    const int center = AddVertex(mesh, low + half);
    // A negative sweep runs the other way: start 0 and sweep -90 cover -90 to 0.
    const float end = std::max(start, start + sweep);
    float angle = std::min(start, start + sweep);
    int previous = addRimVertex(angle);
    while (angle < end) {
        // Each step stops at the next corner, or a straight side would cut it off. From 0 to 100
        // the stops are 45 and 100. From a corner itself the next is 90 further on, so the loop
        // moves on each time.
        const float nextCorner = std::floor((angle + 45) / 90) * 90 + 45;
        angle = std::min(nextCorner, end);
        const int next = addRimVertex(angle);
        mesh.triangles.insert(mesh.triangles.end(), {center, previous, next});
        previous = next;
    }
}

}  // namespace vantrel
