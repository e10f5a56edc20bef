/*
 * Paints the markings of a far model into a picture of coats, and makes the meshes and materials
 * that show it. `Paint` lays each triangle flat and asks for the coat at each texel of a patch
 * around it; if one differs from the triangle's own, `Place` packs the patch into the picture and
 * the triangle gets new vertices that point there. `MeshOf` divides by the picture's height, which
 * grows as patches are placed, so all painting has to come before it.
 */
#include "content/shapes/LiveryMap.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

namespace vantrel {

namespace {

/// Where the vertex colour shows alone.
constexpr std::uint8_t PLAIN = 0xFF;
/// Texels round a patch, painted as if its triangle went on, so that filtering never reaches a neighbour.
constexpr int BORDER = 1;
/// The white square in the top left corner, which the plain vertices point at.
constexpr int WHITE = 2;

/// The weights of a triangle's corners at a point of its plane, for the nearest point within it.
Vector3 WeightsAt(const Vector2& point, const Vector2& a, const Vector2& b, const Vector2& c) {
    const float whole = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    const float u = ((b.y - c.y) * (point.x - c.x) + (c.x - b.x) * (point.y - c.y)) / whole;
    const float v = ((c.y - a.y) * (point.x - c.x) + (a.x - c.x) * (point.y - c.y)) / whole;
    // Weights below zero belong to points outside the triangle. Cutting them off and scaling the
    // rest back to a sum of 1 moves the point onto an edge: (-0.2, 0.6, 0.6) becomes (0, 0.5,
    // 0.5).
    const Vector3 weights = glm::max(Vector3(u, v, 1 - u - v), Vector3(0));
    return weights / (weights.x + weights.y + weights.z);
}

}  // namespace

void LiveryMap::Paint(Shape& surface, const CoatAt& coatAt) {
    for (std::size_t corner = 0; corner < surface.indices.size(); corner += 3) {
        // Copies, because neighbours may share the originals, and because adding vertices below
        // can move the array.
        std::array<Shape::Vertex, 3> vertices{surface.vertices[surface.indices[corner]],
                                              surface.vertices[surface.indices[corner + 1]],
                                              surface.vertices[surface.indices[corner + 2]]};
        const auto& [a, b, c] = vertices;
        // The triangle laid flat: a at the origin, b along x, c above.
        const Vector3 along = b.position - a.position, across = glm::cross(along, c.position - a.position);
        const float length = glm::length(along);
        // A triangle without length or area has no plane to lie in, and would lead to divisions by
        // zero here and in `WeightsAt`.
        if (length < 1e-5f || glm::length(across) < 1e-9f) continue;
        const Vector3 x = along / length, y = glm::normalize(glm::cross(glm::normalize(across), x));
        const std::array<Vector2, 3> flat{
            Vector2(0), Vector2(length, 0),
            Vector2(glm::dot(c.position - a.position, x), glm::dot(c.position - a.position, y))};
        // The corner c may lie to the left of a or beyond b, so the patch has to span all three.
        const float left = std::min(0.0f, flat[2].x), right = std::max(length, flat[2].x);

        // Part texels are rounded up: 0.09 by 0.05 metres is 4.5 by 2.5 texels, and with the
        // border makes a patch of 7 by 5.
        Patch patch{static_cast<int>(std::ceil((right - left) / TEXEL)) + 2 * BORDER,
                    static_cast<int>(std::ceil(flat[2].y / TEXEL)) + 2 * BORDER,
                    {}};
        // No shelf can hold a patch wider than the picture, so such a triangle keeps its own coat.
        if (patch.width > WIDTH) continue;
        patch.coats.resize(static_cast<std::size_t>(patch.width) * patch.height);
        bool varied = false;
        for (int row = 0; row < patch.height; ++row) {
            for (int column = 0; column < patch.width; ++column) {
                // The middle of the texel. Column 0 is border, and lies half a texel, 0.01 metres,
                // outside `left`.
                const Vector2 point(left + (static_cast<float>(column - BORDER) + 0.5f) * TEXEL,
                                    (static_cast<float>(row - BORDER) + 0.5f) * TEXEL);
                const Vector3 weights = WeightsAt(point, flat[0], flat[1], flat[2]);
                const Vector3 position = a.position * weights.x + b.position * weights.y + c.position * weights.z;
                const Vector3 normal = a.normal * weights.x + b.normal * weights.y + c.normal * weights.z;
                const Coat coat = coatAt(position, glm::normalize(normal));
                // The first corner's tag stands for the whole triangle. Border texels count too.
                varied |= static_cast<int>(coat) != a.tag;
                patch.coats[static_cast<std::size_t>(row) * patch.width + column] = static_cast<std::uint8_t>(coat);
            }
        }
        if (!varied) continue;

        const auto [patchX, patchY] = Place(patch);
        for (int k = 0; k < 3; ++k) {
            vertices[k].tag = static_cast<int>(Coat::Livery);
            // Held in texels for now, as the picture's final height is not known yet; `MeshOf`
            // turns them into fractions.
            vertices[k].uv = Vector2(static_cast<float>(patchX + BORDER) + (flat[k].x - left) / TEXEL,
                                     static_cast<float>(patchY + BORDER) + flat[k].y / TEXEL);
            // Must come before the push, while the size is still the index of the new vertex.
            surface.indices[corner + k] = static_cast<std::uint32_t>(surface.vertices.size());
            surface.vertices.push_back(vertices[k]);
        }
    }
}

// Fills the picture in shelves from left to right. A patch that does not fit in the rest of a
// shelf opens a new one below the tallest patch of the last.
std::pair<int, int> LiveryMap::Place(const Patch& patch) {
    // The first patch brings the white square with it, and starts to the right of it at x = 2.
    if (_rows == 0) {
        _coats.assign(static_cast<std::size_t>(WIDTH) * WHITE, PLAIN);
        _rows = _shelfHeight = WHITE;
        _shelfX = WHITE;
    }
    if (_shelfX + patch.width > WIDTH) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, patch.height);
    _rows = std::max(_rows, _shelfY + _shelfHeight);
    // Rows are only added at the bottom, so the places already given out stay valid.
    _coats.resize(static_cast<std::size_t>(WIDTH) * _rows, PLAIN);
    for (int row = 0; row < patch.height; ++row) {
        std::ranges::copy_n(patch.coats.begin() + static_cast<std::ptrdiff_t>(row) * patch.width, patch.width,
                            _coats.begin() + static_cast<std::ptrdiff_t>(_shelfY + row) * WIDTH + _shelfX);
    }
    const std::pair corner{_shelfX, _shelfY};
    _shelfX += patch.width;
    return corner;
}

std::optional<Coat> LiveryMap::CoatOf(int x, int y) const {
    const std::uint8_t coat = _coats.at(static_cast<std::size_t>(y) * WIDTH + x);
    return coat == PLAIN ? std::nullopt : std::optional(static_cast<Coat>(coat));
}

std::shared_ptr<Mesh> LiveryMap::MeshOf(const Shape& shape, const ColorScheme& scheme,
                                        std::optional<Finish> finish) const {
    // An empty map has no rows to divide by.
    if (empty()) return Coats::MeshOf(shape, scheme, finish);
    const Vector2 size(WIDTH, _rows);
    Shape mapped = shape;
    for (Shape::Vertex& vertex : mapped.vertices) {
        // Plain vertices point at (1, 1), where the four white texels meet, so filtering finds
        // only white around them.
        const Vector2 texel = vertex.tag == static_cast<int>(Coat::Livery) ? vertex.uv : Vector2(0.5f * WHITE);
        // Rows count down from the top of the picture, but v counts up from the bottom.
        vertex.uv = {texel.x / size.x, 1 - texel.y / size.y};
    }
    return Coats::MeshOf(mapped, scheme, finish);
}

std::shared_ptr<Material> LiveryMap::MaterialOf(const ColorScheme& scheme) const {
    Image picture(WIDTH, _rows);
    for (int y = 0; y < _rows; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::optional<Coat> coat = CoatOf(x, y);
            Color color = coat ? Coats::ColorOf(*coat, scheme) : Color(1);
            // The shine comes from the vertices' alpha, so the picture's alpha stays neutral.
            color.a = 1;
            picture.at(x, y) = Pixel::From(color);
        }
    }
    auto texture = std::make_shared<Texture>(std::move(picture));
    texture->name = "Livery " + scheme.name;
    texture->wrap = Texture::Wrap::Clamp;
    // A far model is drawn about as large as the picture was painted for.
    texture->mipmaps = false;
    // A copy, because the paint material is shared, and the picture belongs to this model and
    // scheme alone.
    auto material = std::make_shared<Material>(*Coats::MaterialOf(Finish::Paint));
    material->mainTexture = std::move(texture);
    return material;
}

}  // namespace vantrel
