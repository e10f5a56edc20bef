/*
 * Surrounds the circuit with mountains whose light is painted into their textures. AddMountains
 * cuts each range into sectors, paints their pictures in parallel, and then makes the scene
 * objects one by one on the calling thread. A sector's coarse mesh and its finer picture both come
 * from PointAt, so the painted slopes lie where the mesh has them.
 */
#include "content/scenery/Mountains.h"

#include "content/scenery/CircuitLook.h"
#include "content/scenery/Faces.h"
#include "content/scenery/InParallel.h"
#include "content/scenery/Noise.h"
#include "content/shapes/ShapeMesh.h"
#include "content/shapes/Shapes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"

namespace vantrel {
namespace {

using Range = CircuitLook::Range;

constexpr float SECTOR_DEGREES = 45;
constexpr Vector2Int SECTOR_CELLS{32, 8};  // Round, and outward.
constexpr Vector2Int SECTOR_PIXELS{256, 160};
constexpr float FOOT_DEPTH = 8;   // Metres below the ground, so that no edge shows.
constexpr float END_SLOPE = 18;   // Degrees over which an arc sinks at its ends.
constexpr int SORTING_ORDER = 2;  // After the land, when most of it is hidden.
constexpr Color SNOW{1, 1, 1, 1};

/// A slice of a range. Places on it run 0..1 clockwise, and 0..1 from the foot to behind the crest.
class Sector {
public:
    // The range is held by reference, so a sector must not outlive the look it came from.
    Sector(const Range& range, const Vector2& middle, const Vector2& bearings, int seed)
        : _range(range), _middle(middle), _bearings(bearings), _seed(seed) {}

    Shape BuildShape() const {
        Shapes::Rows rows(SECTOR_CELLS.y + 1);
        for (int y = 0; y <= SECTOR_CELLS.y; ++y) {
            for (int x = 0; x <= SECTOR_CELLS.x; ++x) rows[y].push_back(PointAt(Vector2(x, y) / Vector2(SECTOR_CELLS)));
        }
        return Shapes::Loft(rows);
    }

    Image Paint(const CircuitLook& look) const {
        // One row and one column more than there are pixels, since each normal needs the next
        // point outward and the next one round.
        Shapes::Rows points(SECTOR_PIXELS.y + 1);
        for (int y = 0; y <= SECTOR_PIXELS.y; ++y) {
            for (int x = 0; x <= SECTOR_PIXELS.x; ++x)
                points[y].push_back(FinePointAt(Vector2(x, y) / Vector2(SECTOR_PIXELS)));
        }
        const Vector3 toSun = look.sun.direction();
        Image image(SECTOR_PIXELS.x, SECTOR_PIXELS.y);
        for (int y = 0; y < SECTOR_PIXELS.y; ++y) {
            for (int x = 0; x < SECTOR_PIXELS.x; ++x) {
                const Vector3& point = points[y][x];
                // Outward crossed with clockwise points up; the other order would turn the normals
                // into the ground.
                const Vector3 normal = glm::normalize(glm::cross(points[y + 1][x] - point, points[y][x + 1] - point));
                const Color light = look.sky.ambientSky * (0.7f + 0.25f * normal.y) +
                                    look.sun.color * (look.sun.intensity * std::max(glm::dot(normal, toSun), 0.0f));
                const Color color = ColorAt(point, normal, Noise::AtLattice(x, y, _seed)) * light;
                // Row 0 is the foot of the range, but images start at the top, so the rows are
                // flipped: 0 goes to 159.
                image.at(x, SECTOR_PIXELS.y - 1 - y) = Pixel::From({Vector3(color), 1});
            }
        }
        return image;
    }

private:
    Vector3 PointAt(const Vector2& share) const {
        const float bearing = glm::mix(_bearings.x, _bearings.y, share.x);
        const Vector2 away(std::sin(bearing * DEGREES_TO_RADIANS), std::cos(bearing * DEGREES_TO_RADIANS));
        const Vector2 place = _middle + away * (_range.distance + _range.depth * share.y);

        const bool ring = _range.bearings.y - _range.bearings.x >= 360;
        // A full circle has no ends, so it keeps its height all the way round. Other arcs sink
        // over their last 18 degrees, and stand at half height 9 degrees from an end.
        const float fromEnd = ring ? END_SLOPE : std::min(bearing - _range.bearings.x, _range.bearings.y - bearing);
        // The sine is 0 at the foot, peaks at a share of about 0.85 and falls to 0.91 at the back,
        // which puts the crest a little before the far edge.
        const float envelope = std::sin(2 * share.y * std::sqrt(share.y)) * glm::smoothstep(0.0f, END_SLOPE, fromEnd);
        // The noise is read at places in the world and with one seed per range, so neighbouring
        // sectors meet without a step.
        return {place.x, _range.height * HeightAt(place / _range.spacing, envelope) - FOOT_DEPTH, place.y};
    }

    /// As a share of the range's height.
    float HeightAt(const Vector2& place, float envelope) const {
        if (!_range.mesas) return envelope * (0.15f + 0.95f * Noise::Ridged(place, _seed));
        const float mass = envelope * (0.52f + 0.6f * Noise::Rolling(place, _seed));
        // Two steps make the mesa: a broad slope and then a cliff. With a full envelope, a mass of
        // 0.46 gives 0.43 of the height and one of 0.58 already 0.92; from 0.7 on the top is flat
        // at 0.95.
        return 0.15f * envelope + 0.38f * glm::smoothstep(0.0f, 0.7f, mass) +
               0.42f * glm::smoothstep(0.46f, 0.58f, mass);
    }

    // Adds gullies that are only painted, as BuildShape does not use them. They fade toward the
    // foot: in a range 200 metres high, the lowest points at -8 get 0.21 of the depth, and those
    // from 150 up get all of it.
    Vector3 FinePointAt(const Vector2& share) const {
        constexpr float GULLY_SPACING = 38, GULLY_DEPTH = 16;
        Vector3 point = PointAt(share);
        const float gully = std::abs(Noise::Smooth(Faces::Level(point) / GULLY_SPACING, _seed));
        point.y -= gully * GULLY_DEPTH * Clamp01(0.25f + point.y / _range.height);
        return point;
    }

    Color ColorAt(const Vector3& point, const Vector3& normal, float speck) const {
        constexpr float STRATUM = 7, WOOD_SPACING = 70;  // Metres.
        const float steepness = 1 - normal.y;
        const float height = point.y / _range.height + 0.02f * speck;
        // Mesas read the noise by height alone, which gives level bands of rock; other ranges read
        // it by place, which gives patches on the slopes.
        const float patch = _range.mesas ? Noise::Smooth({point.y / STRATUM, 0}, _seed) * 0.5f
                                         : Noise::Smooth(Faces::Level(point) / WOOD_SPACING, _seed) + 0.5f * speck;
        // Steep ground turns to rock lower down: level ground begins to at 0.38 of the height, a
        // vertical wall at 0.03.
        const float bare = glm::smoothstep(0.38f, 0.5f, height + 0.35f * steepness);
        const Color color = glm::mix(Faces::Shaded(_range.foot, 0.88f + 0.2f * std::clamp(3 * patch, -0.6f, 0.6f)),
                                     Faces::Shaded(_range.rock, 1 + (_range.mesas ? 0.3f : 0.08f) * patch), bare);
        // Snow needs more height on steep ground. With a snow line of 0.6, a slope whose normal.y
        // is 0.8 is half white at 0.6 + 0.124 = 0.724.
        return glm::mix(color, SNOW, glm::smoothstep(-0.02f, 0.02f, height - 0.62f * steepness - _range.snowLine));
    }

    const Range& _range;
    Vector2 _middle;
    Vector2 _bearings;
    int _seed;
};

void AddRenderer(GameObject& parent, const Sector& sector, Image picture, const CircuitLook& look) {
    auto texture = std::make_shared<Texture>(std::move(picture));
    // Repeating would blend the foot and the crest into each other at the picture's edges.
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;  // It is never seen from much farther than it was painted for.
    auto& renderer = GameObject::Create("Mountains", &parent.transform()).AddComponent<MeshRenderer>();
    renderer.mesh = ToMesh(sector.BuildShape());
    // Unlit, because Paint has already put in the light of sun and sky.
    renderer.setSharedMaterial(
        std::make_shared<Material>(Material{.shader = Shader::Unlit, .mainTexture = texture, .fog = look.haze}));
    renderer.backdrop = true;
    renderer.sortingOrder = SORTING_ORDER;
}

}  // namespace

void AddMountains(GameObject& parent, const CircuitLayout& layout, const CircuitLook& look) {
    std::vector<Sector> sectors;
    // Taken from the name, so a circuit gets the same mountains each time. The name must not be
    // empty.
    int seed = static_cast<unsigned char>(layout.plan().name.front());
    for (const Range& range : look.ranges) {
        // An arc of 100 degrees makes 3 sectors of 33.3 each, a full circle 8 of 45. An arc whose
        // end is not beyond its start makes none.
        const float count = std::ceil((range.bearings.y - range.bearings.x) / SECTOR_DEGREES);
        for (float i = 0; i < count; ++i) {
            const Vector2 bearings =
                range.bearings.x + (range.bearings.y - range.bearings.x) * Vector2(i, i + 1) / count;
            sectors.emplace_back(range, Faces::Level(layout.bounds().center()), bearings, seed);
        }
        seed += 10;
    }
    // Sized beforehand, so that each job writes only to its own element and needs no lock.
    std::vector<Image> pictures(sectors.size());
    InParallel(sectors.size(), [&](std::size_t i) { pictures[i] = sectors[i].Paint(look); });
    for (std::size_t i = 0; i < sectors.size(); ++i) AddRenderer(parent, sectors[i], std::move(pictures[i]), look);
}

}  // namespace vantrel
