/*
 * Turns standing scenery into a grid of heights on the plane y = 0 and reads shade back from it.
 * The ShadowCasters constructor slides the triangles along the sun's rays once, and a ShadowMap
 * then rasterises those that can matter to its receivers. ShadeAt slides the asked point in the
 * same way, so a point and whatever shades it share a place and only their heights need comparing.
 * A ShadowMap keeps a reference to its casters, which must outlive it.
 */
#include "content/scenery/ShadowMap.h"

#include "content/scenery/Faces.h"
#include "content/scenery/SceneryMeshes.h"
#include "engine/graphics/Texture.h"

namespace vantrel {
namespace {

constexpr float LEAST_HEIGHT = 0.25f;  // Metres above a point from which a thing shades it.

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

bool IsClear(const Image& image, const Vector2& uv) {
    const Vector2Int size(image.width(), image.height());
    // Texture v grows upwards while image rows count downwards, hence the minus: in 256 rows, v =
    // 0.25 reads row 192. The fraction makes the picture repeat, and the minimum catches a
    // fraction that rounds up to 1.
    const Vector2Int pixel = glm::min(Vector2Int(glm::fract(Vector2(uv.x, -uv.y)) * Vector2(size)), size - 1);
    return image.at(pixel.x, pixel.y).a < 128;
}

/// The least and the greatest x at which a row crosses a triangle.
Vector2 SpanOf(const std::array<Vector2, 3>& corners, float y) {
    Vector2 span(INFINITY, -INFINITY);
    for (int i = 0; i < 3; ++i) {
        const Vector2& from = corners[i];
        const Vector2& to = corners[(i + 1) % 3];
        // Counting an end on the row as above it lets a corner shared by two edges count
        // consistently. It also skips level edges, which would divide by zero below. A row that
        // misses the triangle keeps the inverted span, which Draw passes over.
        if ((from.y <= y) == (to.y <= y)) continue;
        const float x = glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y));
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

}  // namespace

// The sun must be above the horizon, as its height is the divisor. With toSun (1, 2, 0) the slope
// is 0.5 along x, so a point at x = 20 and height 10 slides to x = 15.
ShadowCasters::ShadowCasters(const SceneryMeshes& meshes, const Vector3& toSun)
    : _slope(toSun.x / toSun.y, 0, toSun.z / toSun.y) {
    for (const SceneryMeshes::Batch& batch : meshes.batches()) {
        const bool cutout = batch.surface->blend == Blend::Cutout;
        if (batch.kind != SceneryMeshes::Kind::Standing || (!cutout && batch.surface->blend != Blend::Opaque)) continue;
        const Shape& shape = batch.shape;
        for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
            Triangle triangle{.holes = cutout ? &batch.surface->texture()->image() : nullptr};
            for (int i = 0; i < 3; ++i) {
                const Shape::Vertex& vertex = shape.vertices[shape.indices[first + i]];
                triangle.corners[i] = Slide(vertex.position);
                triangle.uvs[i] = vertex.uv;
                triangle.bounds.Encapsulate(triangle.corners[i]);
            }
            _triangles.push_back(triangle);
        }
    }
}

ShadowMap::ShadowMap(const ShadowCasters& casters, const Bounds& receivers, float cell)
    : _casters(casters), _cell(cell) {
    Bounds area;
    for (const float y : {receivers.min.y, receivers.max.y}) {
        // Points of one height all slide by the same amount, so two opposite corners at the least
        // and the greatest height bound every receiver's landing place.
        area.Encapsulate(casters.Slide({receivers.min.x, y, receivers.min.z}));
        area.Encapsulate(casters.Slide({receivers.max.x, y, receivers.max.z}));
    }
    _origin = Faces::Level(area.min) - cell;
    // The spare cells cover the margin taken off the origin, the fraction lost in rounding and the
    // neighbours that ShadeAt reads. An area 10 cells wide gets 14 columns, and its receivers lie
    // at 1 to 11.
    _size = Vector2Int(Faces::Level(area.size()) / cell) + 4;
    _heights.assign(static_cast<std::size_t>(_size.x) * _size.y, -INFINITY);

    // A caster far above the receivers can still shade them, so only those wholly below the lowest
    // receiver or landing beside the area are left out.
    area.max.y = INFINITY;
    for (const ShadowCasters::Triangle& triangle : casters.triangles()) {
        if (area.Intersects(triangle.bounds)) Draw(triangle);
    }
}

void ShadowMap::Draw(const ShadowCasters::Triangle& triangle) {
    std::array<Vector2, 3> corners;
    std::array<Vector3, 3> values;  // The height, then the texture coordinates.
    for (int i = 0; i < 3; ++i) {
        corners[i] = (Faces::Level(triangle.corners[i]) - _origin) / _cell;
        values[i] = {triangle.corners[i].y, triangle.uvs[i]};
    }
    const Vector2 second = corners[1] - corners[0], third = corners[2] - corners[0];
    const float area = Cross(second, third);
    // A triangle edge-on to the sun collapses to a line and would divide by zero.
    if (std::abs(area) < 1e-3f) return;
    // Height and texture coordinates change evenly over the triangle. For corners (0, 0), (4, 0),
    // (0, 2) with heights 0, 8, 6 the area term is 8, and height grows by 2 per column and 3 per
    // row.
    const Vector3 perColumn = ((values[1] - values[0]) * third.y - (values[2] - values[0]) * second.y) / area;
    const Vector3 perRow = ((values[2] - values[0]) * second.x - (values[1] - values[0]) * third.x) / area;

    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    for (int y = std::max(static_cast<int>(std::ceil(top)), 0); y < _size.y && y < bottom; ++y) {
        const Vector2 span = SpanOf(corners, static_cast<float>(y));
        if (span.x > span.y) continue;
        const Vector3 rowStart = values[0] + perRow * (y - corners[0].y) - perColumn * corners[0].x;
        for (int x = std::max(static_cast<int>(std::ceil(span.x)), 0); x < _size.x && x <= span.y; ++x) {
            const Vector3 value = rowStart + perColumn * static_cast<float>(x);
            float& height = _heights[y * _size.x + x];
            // Keeping the greatest height makes the drawing order irrelevant. A clear pixel leaves
            // the cell to whatever else lands there.
            if (value.x > height && !(triangle.holes && IsClear(*triangle.holes, {value.y, value.z}))) height = value.x;
        }
    }
}

float ShadowMap::ShadeAt(const Vector3& point) const {
    const Vector2 place = (Faces::Level(_casters.Slide(point)) - _origin) / _cell;
    if (place.x < 0 || place.y < 0 || place.x >= _size.x - 1 || place.y >= _size.y - 1) return 0;
    const Vector2Int cell(place);
    const Vector2 within = place - Vector2(cell);
    // Each corner is judged before blending, since a mean of heights would invent a caster between
    // a roof and the empty cell beside it. With only the two left corners shaded, a point a
    // quarter of the way across gets 0.75.
    const auto shade = [&](int right, int down) {
        return _heights[(cell.y + down) * _size.x + cell.x + right] > point.y + LEAST_HEIGHT ? 1.0f : 0.0f;
    };
    return glm::mix(glm::mix(shade(0, 0), shade(1, 0), within.x), glm::mix(shade(0, 1), shade(1, 1), within.x),
                    within.y);
}

}  // namespace vantrel
