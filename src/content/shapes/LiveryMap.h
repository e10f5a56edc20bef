#pragma once

// A far model's livery as a small picture. Close up, markings are cut into the surface as paint of their own; far off
// that would cost more triangles than the whole model has, so each triangle that a marking touches takes a patch of
// this picture instead, and keeps its shape. The picture holds coats, and takes a colour scheme's colours only when a
// material is made of it, so all the colours of a model share one map.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/shapes/Coat.h"

namespace vantrel {

class LiveryMap {
public:
    /// Metres of surface that a texel covers.
    static constexpr float TEXEL = 0.02f;
    /// Texels across the picture.
    static constexpr int WIDTH = 128;

    /// The coat that shows at a point of a surface with that normal.
    using CoatAt = std::function<Coat(const Vector3& position, const Vector3& normal)>;

    /// Gives each triangle of `surface` on which `coatAt` shows another coat than its own a patch of the picture, and
    /// vertices of its own tagged `Coat::Livery`. The others stay as they are.
    void Paint(Shape& surface, const CoatAt& coatAt);

    bool empty() const { return _rows == 0; }
    /// Texels up the picture.
    int height() const { return _rows; }
    /// The coat at a texel of the picture; texel (0, 0) is its top left one.
    std::optional<Coat> CoatOf(int x, int y) const;

    /// As `Coats::MeshOf`, with the plain vertices on a white texel when the map is not empty.
    std::shared_ptr<Mesh> MeshOf(const Shape& shape, const ColorScheme& scheme,
                                 std::optional<Finish> finish = {}) const;
    /// The paint material with the picture in the scheme's colours.
    std::shared_ptr<Material> MaterialOf(const ColorScheme& scheme) const;

private:
    struct Patch {
        int width;
        int height;
        std::vector<std::uint8_t> coats;
    };

    /// Where a patch goes, with its top left corner.
    std::pair<int, int> Place(const Patch& patch);

    std::vector<std::uint8_t> _coats;  ///< `WIDTH` in a row; `PLAIN` where the vertex colour shows.
    int _rows = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace vantrel
