#pragma once

// Tells where the sun reaches. Everything is slid along the sun's rays onto the plane y = 0, and each cell of that
// plane keeps the height of the highest thing that lands on it.

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Image;
class SceneryMeshes;

/// The triangles of all that stands and is not see-through, as the sun sees them.
class ShadowCasters {
public:
    struct Triangle {
        std::array<Vector3, 3> corners;  ///< Slid.
        std::array<Vector2, 3> uvs;
        const Image* holes;  ///< Lets the sun through where it is clear; null for a solid.
        Bounds bounds;
    };

    ShadowCasters(const SceneryMeshes& meshes, const Vector3& toSun);

    /// Moves x and z to where the point's shadow meets y = 0, and keeps its height.
    Vector3 Slide(const Vector3& point) const { return point - _slope * point.y; }
    const std::vector<Triangle>& triangles() const { return _triangles; }

private:
    Vector3 _slope;
    std::vector<Triangle> _triangles;
};

class ShadowMap {
public:
    /// Answers for the points within `receivers`, in cells of so many metres.
    ShadowMap(const ShadowCasters& casters, const Bounds& receivers, float cell);

    /// 0 in the sun .. 1 in full shade.
    float ShadeAt(const Vector3& point) const;

private:
    void Draw(const ShadowCasters::Triangle& triangle);

    const ShadowCasters& _casters;
    float _cell;
    Vector2 _origin;
    Vector2Int _size;
    std::vector<float> _heights;
};

}  // namespace vantrel
