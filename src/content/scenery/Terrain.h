#pragma once

// The land and the water round a circuit, out to the horizon: heights on a grid that is even near the circuit and
// ever wider beyond. Beside the road it is level and lies just below it, so it never pokes through.

#include <vector>

#include "content/scenery/CircuitLook.h"

namespace vantrel {

class SceneryMeshes;
class ShadowMap;

class Terrain {
public:
    Terrain(const CircuitLayout& layout, const CircuitLook& look);

    /// Places are world x and z.
    float HeightAt(const Vector2& place) const { return Interpolate(place, &Point::height); }
    /// About how many metres it is to the nearest wall.
    float ClearanceAt(const Vector2& place) const { return Interpolate(place, &Point::clearance); }
    /// Water, or a beach that it washes.
    bool IsWet(const Vector2& place) const;

    /// The land, shaded by what stands on it, with its water and quays.
    void AddTo(SceneryMeshes& meshes, const ShadowMap& shadows) const;

private:
    struct Point {
        float height = 0;
        float clearance = 0;  ///< Negative between the walls.
        float inland = 0;     ///< Metres from the water's outline; negative within it.
    };

    Point Survey(const Vector2& place) const;
    float InlandAt(const Vector2& place) const;
    Vector2Int CellOf(const Vector2& place) const;
    float Interpolate(const Vector2& place, float Point::*value) const;

    int columns() const { return static_cast<int>(_xs.size()); }
    int rows() const { return static_cast<int>(_zs.size()); }
    const Point& point(const Vector2Int& at) const { return _points[at.y * columns() + at.x]; }
    Vector3 PositionOf(const Vector2Int& at) const { return {_xs[at.x], point(at).height, _zs[at.y]}; }
    /// Whether a cell is water between quays.
    bool IsBasin(const Vector2Int& cell) const;
    Vector2 HeightsOf(const Vector2Int& cell) const;

    Shape::Vertex LandVertex(const Vector2Int& at, const ShadowMap& shadows) const;
    Shape::Vertex WaterVertex(const Vector2Int& at) const;
    void AddQuays(SceneryMeshes& meshes, const Vector2Int& cell) const;

    const CircuitLayout& _layout;
    const CircuitLook& _look;
    std::vector<float> _xs, _zs;
    std::vector<Point> _points;
};

}  // namespace vantrel
