/*
 * Supplies circuit pictures by sprite name and bakes the costly ones ahead of time. Find draws
 * mini maps as SVG from the layout, while titles come from a baked file or, without one, from the
 * same track outline over a sky gradient. BakeTitles builds each circuit's scenery, photographs it
 * at both title sizes and writes the files under the names that Title looks for, so the two must
 * agree on prefix, map name and extension.
 */
#include "content/pictures/CircuitPictures.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "content/circuit/CircuitBuilder.h"
#include "content/scenery/CircuitLook.h"
#include "content/scenery/CircuitScenery.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/Light.h"

namespace vantrel::CircuitPictures {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view MINI_MAP_PREFIX = "Mini Map - ";
constexpr std::string_view CIRCUITS = "Circuits/";
// Both kinds of title have this size as widgets, whatever their pixels. It shares their 16:9
// shape, so neither is distorted.
constexpr Vector2 TITLE_SIZE{640, 360};
constexpr int TITLE_QUALITY = 92;

struct TitleKind {
    std::string_view prefix;
    Vector2Int pixels;
};

/// The race selection decodes six at once, so its pictures are small.
constexpr TitleKind TITLE_KINDS[] = {{"Race - Map Title Image - ", {480, 270}},
                                     {"Loading - Map Image - ", {1280, 720}}};

std::string Hex(const Color& color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// The centre line as a white road with a dark edge, over the mini map's size.
std::string TrackElements(const CircuitLayout& layout) {
    const Bounds area = CircuitBuilder::MiniMapArea(layout);
    // One scale serves both axes, which keeps the circuit's proportions. If 400 metres of depth
    // fill a map 200 units high, it is 0.5.
    const float scale = CircuitBuilder::MiniMapSize(layout).y / area.size().z;
    std::string points;
    // Every other section is enough at this size, and the polygon closes the loop by itself.
    for (int i = 0; i < layout.count(); i += 2) {
        const Vector3& centre = layout.section(i).centre;
        // SVG's y runs down while z runs up the map, so z is measured from the far edge: at a
        // scale of 0.5, a point 100 metres short of it lands at y = 50.
        points += fmt::format("{:.2f},{:.2f} ", (centre.x - area.min.x) * scale, (area.max.z - centre.z) * scale);
    }
    // The same outline is stroked twice. The white one comes second and is half as wide, which
    // leaves 2.25 units of dark edge on either side.
    return fmt::format(R"(<g fill="none" stroke-linejoin="round">)"
                       R"(<polygon points="{0}" stroke="#0b0e14" stroke-opacity="0.7" stroke-width="9"/>)"
                       R"(<polygon points="{0}" stroke="#fff" stroke-width="4.5"/></g>)",
                       points);
}

std::optional<SpriteSource> Svg(const Vector2& size, const std::string& elements) {
    return SpriteSource::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", size.x, size.y, elements));
}

std::optional<SpriteSource> PlainTitle(const CircuitLayout& layout) {
    constexpr float TRACK_SCALE = 1.4f;
    const Atmosphere& sky = CircuitLook::Of(layout).sky;
    // Centres the enlarged track: a map of 200 by 200 grows to 280 by 280, and its corner goes to
    // (180, 40).
    const Vector2 corner = (TITLE_SIZE - CircuitBuilder::MiniMapSize(layout) * TRACK_SCALE) / 2.0f;
    return Svg(TITLE_SIZE, fmt::format(R"svg(<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{}"/>)svg"
                                       R"svg(<stop offset="1" stop-color="{}"/></linearGradient>)svg"
                                       R"svg(<rect width="100%" height="100%" fill="url(#sky)"/>)svg"
                                       R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg",
                                       Hex(sky.zenithColor), Hex(sky.horizonColor), corner.x, corner.y, TRACK_SCALE,
                                       TrackElements(layout)));
}

std::shared_ptr<CircuitLayout> CircuitOf(const std::string& sprite, std::string_view prefix) {
    // The map's name follows the sprite's prefix, so "Mini Map - X" loads "Circuits/X". Callers
    // have to check for null.
    return Resources::Load<CircuitLayout>(std::string(CIRCUITS) + sprite.substr(prefix.size()));
}

/// A baked picture is found and shown without reading its circuit, which would take longer than a frame.
std::optional<SpriteSource> Title(const std::string& name, const TitleKind& kind) {
    // The name is copied because this may run long after Title has returned. The kind can stay a
    // reference, since it lives in a constant table.
    const auto plain = [name, &kind] {
        const auto layout = CircuitOf(name, kind.prefix);
        return layout ? PlainTitle(*layout) : std::nullopt;
    };
    const fs::path file = fs::path(Resources::bakedFolder()) / (name + ".jpg");
    if (std::error_code error; !fs::exists(file, error)) return plain();
    return SpriteSource::FromPicture(TITLE_SIZE, [file, plain, &kind] {
        std::optional<Image> picture = Image::Load(file);
        if (picture) return std::move(*picture);
        const std::optional<SpriteSource> standIn = plain();
        // A baked file that fails to load is replaced by the plain title at the kind's own pixel
        // size. One blank pixel is the last resort when the circuit cannot be had either.
        return standIn ? standIn->Rasterise(kind.pixels) : Image(1, 1);
    });
}

/// The circuit's scenery, with a camera where its portrait is taken.
Camera& SetUpPortrait(GameObject& stage, const std::shared_ptr<CircuitLayout>& layout) {
    // The stage stays inactive until the scenery has its circuit and light, so that nothing
    // started by activation finds them unset.
    stage.SetActive(false);
    auto& scenery = stage.AddComponent<CircuitScenery>();
    scenery.circuit = layout;
    scenery.light = GameObject::Create("Sun", &stage.transform()).AddComponent<Light>();
    stage.SetActive(true);
    scenery.Build();

    const CircuitLook::Portrait& portrait = CircuitLook::Of(*layout).portrait;
    const float distance = portrait.at.On(*layout);
    auto& camera = GameObject::Create("Camera", &stage.transform()).AddComponent<Camera>();
    camera.gameObject().AddComponent<Bloom>();
    camera.fieldOfView = 46;
    camera.farClipPlane = 2000;
    // The portrait's offset is relative to the track: x goes sideways from the centre line and y
    // straight up from the road.
    camera.transform().setPosition(layout->PointAt(distance, portrait.offset.x) + Vector3(0, portrait.offset.y, 0));
    // The order of the product matters: the portrait's angles are applied first, within the frame
    // of the road's direction, so they mean the same wherever the road heads.
    camera.transform().setRotation(LookRotation(layout->section(layout->IndexAt(distance)).forward) *
                                   Euler(Vector3(portrait.angles, 0)));
    return camera;
}

}  // namespace

std::optional<SpriteSource> Find(const std::string& name) {
    for (const TitleKind& kind : TITLE_KINDS) {
        if (name.starts_with(kind.prefix)) return Title(name, kind);
    }
    const auto layout = name.starts_with(MINI_MAP_PREFIX) ? CircuitOf(name, MINI_MAP_PREFIX) : nullptr;
    return layout ? Svg(CircuitBuilder::MiniMapSize(*layout), TrackElements(*layout)) : std::nullopt;
}

void BakeTitles(const fs::path& folder) {
    fs::create_directories(folder);
    for (const std::string& path : Resources::List(std::string(CIRCUITS))) {
        GameObject& stage = GameObject::Create("Stage");
        const Camera& camera = SetUpPortrait(stage, Resources::Load<CircuitLayout>(path));
        for (const TitleKind& kind : TITLE_KINDS) {
            const fs::path file = folder / (std::string(kind.prefix) + path.substr(CIRCUITS.size()) + ".jpg");
            // Both sizes are drawn from one stage, since building the scenery is the slow part.
            if (!Graphics::DrawCamera(camera, kind.pixels.x, kind.pixels.y).SaveJPEG(file, TITLE_QUALITY)) {
                throw std::runtime_error("Cannot write " + file.string());
            }
        }
        // The stage has to be gone before the next one is built, or two circuits would stand in
        // the same picture. The camera goes with it.
        DestroyImmediate(&stage);
    }
}

}  // namespace vantrel::CircuitPictures
