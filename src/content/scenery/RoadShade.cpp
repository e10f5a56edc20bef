/*
 * Cuts the road into stretches and bakes a picture of shadow and lamplight for each, which is then
 * drawn as a see-through layer on the road. A stretch sizes its picture when it is constructed,
 * `Bake` fills it, `BuildOverlay` reads it to choose the bands worth drawing, and `TakeTexture`
 * moves it out, so they must run in that order. Pixels are addressed by offset and distance, not
 * by world position, so a bend is unrolled into a straight strip. Baking runs in parallel; the
 * objects and meshes are made afterwards, one stretch at a time.
 */
#include "content/scenery/RoadShade.h"

#include <span>

#include "content/scenery/Faces.h"
#include "content/scenery/InParallel.h"
#include "content/scenery/Roadway.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/ShadowMap.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"

namespace vantrel {
namespace {

constexpr float STRETCH_LENGTH = 110;
constexpr float PIXEL = 0.2f;  // Metres.
constexpr float MARGIN = 1;    // Metres of picture round a stretch, for the filter to read.
constexpr float REACH = 260;

/// Places on it are an offset from the centre and a distance from the finish line.
class ShadedStretch {
public:
    // Keeps a reference to the roadway and a view of its stations, so the roadway must outlive the
    // stretch.
    ShadedStretch(const Roadway& roadway, std::span<const int> stations) : _roadway(roadway), _stations(stations) {
        Vector2 across(0);
        for (const int station : stations) {
            const Roadway::Offsets offsets = roadway.OffsetsAt(station);
            across = {std::min(across.x, offsets.front()), std::max(across.y, offsets.back())};
            for (const float wall : {offsets.front(), offsets.back()}) {
                const Vector3 foot = roadway.layout().section(station).At(wall);
                // The picture's margin follows the road, which may run at any angle to the axes: a
                // corner 1 m aside and 1 m along is 1.41 m from the foot, within the 2 m allowed
                // here.
                _bounds.Encapsulate(Bounds{foot - 2 * MARGIN, foot + 2 * MARGIN});
            }
        }
        _origin = Vector2(across.x, roadway.DistanceOf(stations.front())) - MARGIN;
        const Vector2Int pixels = PixelOf(Vector2(across.y, roadway.DistanceOf(stations.back())) + MARGIN);
        _image = Image(pixels.x, pixels.y);
        _image.premultiplied = true;  // So a pixel can add light, as well as take it away.
    }

    void Bake(const Color& shade, const ShadowCasters& casters, std::vector<LampGlow> glows) {
        const ShadowMap shadows(casters, _bounds, PIXEL);
        const Color fullShade(Vector3(shade) * shade.a, shade.a);
        // `glows` is this stretch's own copy, so lamps whose boxes miss it can be dropped while
        // other stretches bake.
        std::erase_if(glows, [&](const auto& glow) {
            return !_bounds.Intersects({glow.at - glow.radius, glow.at + glow.radius});
        });
        for (int y = 0; y < _image.height(); ++y) {
            const float distance = _origin.y + (y + 0.5f) * PIXEL;
            // Each row is taken as a straight line across the road, stepped from its first two
            // pixel centres, so the layout is asked twice a row and not once a pixel.
            const Vector3 left = _roadway.layout().PointAt(distance, _origin.x + PIXEL / 2);
            const Vector3 step = _roadway.layout().PointAt(distance, _origin.x + PIXEL * 1.5f) - left;
            for (int x = 0; x < _image.width(); ++x) {
                const Vector3 point = left + step * static_cast<float>(x);
                Color color = fullShade * shadows.ShadeAt(point);
                for (const LampGlow& glow : glows) {
                    // Falls smoothly to nothing at the radius: halfway out it is 1 - 0.25 = 0.75,
                    // and cubed about 0.42. Alpha 0 makes it purely added light.
                    const float nearness = 1 - LengthSquared(point - glow.at) / (glow.radius * glow.radius);
                    if (nearness > 0) color += Color(Vector3(glow.color) * (nearness * nearness * nearness), 0);
                }
                if (color != Color(0)) _image.at(x, y) = Pixel::From(color);
            }
        }
    }

    /// It has the road's own triangles, so the two never cut each other.
    Shape BuildOverlay() const {
        Shape overlay;
        Roadway::ForEachBand(_stations, [&](const Roadway::Band& band) { AddBand(overlay, band); });
        return overlay;
    }

    std::shared_ptr<Texture> TakeTexture() {
        auto texture = std::make_shared<Texture>(std::move(_image));
        texture->wrap = Texture::Wrap::Clamp;
        return texture;
    }

private:
    Vector2Int PixelOf(const Vector2& place) const { return (place - _origin) / PIXEL; }

    bool IsClear(const Vector2Int& first, const Vector2Int& last) const {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (_image.at(x, y) != Pixel{}) return false;
            }
        }
        return true;
    }

    void AddBand(Shape& overlay, const Roadway::Band& band) const {
        const Vector2 size = Vector2(_image.width(), _image.height()) * PIXEL;
        Faces::Corners corners;
        Faces::Uvs uvs;
        Vector2 least(INFINITY), greatest(-INFINITY);
        for (int i = 0; i < 4; ++i) {
            const Vector2 place(_roadway.OffsetsAt(band[i].y)[band[i].x], _roadway.DistanceOf(band[i].y));
            corners[i] = _roadway.layout().section(band[i].y).At(place.x);
            // The picture's first row holds the least distance and gets v = 1, so v falls along
            // the road.
            uvs[i] = (place - _origin) / size * Vector2(1, -1) + Vector2(0, 1);
            least = glm::min(least, place);
            greatest = glm::max(greatest, place);
        }
        // Two more pixels on each side catch shade that filtering would draw in from next door.
        // The margin is five pixels wide, so the wider box stays inside the image.
        if (!IsClear(PixelOf(least) - 2, PixelOf(greatest) + 2)) Faces::Add(overlay, corners, uvs, Color(1));
    }

    const Roadway& _roadway;
    std::span<const int> _stations;
    Bounds _bounds;
    Vector2 _origin;
    Image _image;
};

}  // namespace

void AddRoadShade(GameObject& parent, const Roadway& roadway, const CircuitLook& look, const SceneryMeshes& meshes,
                  const ShadowCasters& casters) {
    const std::span<const int> stations = roadway.stations();
    std::vector<ShadedStretch> stretches;
    // Neighbours share a station, so no gap opens between them. With stations at 0, 50, 100 and
    // 150 m the first stretch ends at 150, as 100 is still short of 110.
    for (std::size_t first = 0, last = 0; last + 1 < stations.size(); first = last) {
        while (last + 1 < stations.size() && roadway.DistanceOf(stations[last] - stations[first]) < STRETCH_LENGTH)
            ++last;
        stretches.emplace_back(roadway, stations.subspan(first, last - first + 1));
    }
    InParallel(stretches.size(), [&](std::size_t i) { stretches[i].Bake(look.shade, casters, meshes.glows()); });

    for (ShadedStretch& stretch : stretches) {
        auto& renderer = GameObject::Create("Shade", &parent.transform()).AddComponent<MeshRenderer>();
        // The overlay is built first, since it reads the image that `TakeTexture` moves away.
        renderer.mesh = ToMesh(stretch.BuildOverlay());
        renderer.setSharedMaterial(std::make_shared<Material>(Material{.shader = Shader::Unlit,
                                                                       .blend = Blend::Alpha,
                                                                       .mainTexture = stretch.TakeTexture(),
                                                                       .fog = 0,
                                                                       .depthOffset = 1}));
        renderer.sortingOrder = -1;
        renderer.drawDistance = REACH;
    }
}

}  // namespace vantrel
