// All that a drawing device needs to draw one picture: plain data, already culled and in drawing order. It points
// into the scene's meshes and materials, so it is good only until the scene next changes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/Atmosphere.h"
#include "engine/math/Math.h"

namespace vantrel {

class Material;
class Mesh;

/// What a camera does to its viewport before it draws.
enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A rectangle in the xy plane of a mesh's own space, outside which nothing of the mesh is drawn.
struct ClipRect {
    Rect area;
    Vector2 softness{0, 0};  ///< Width of the fade inside the edges, in the same units.
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 localToWorld{1};
    std::optional<ClipRect> clip;  ///< For see-through materials only.
    int sortingOrder = 0;          ///< Among items of one blend the lower number is drawn first, whatever the distance.
    float distance = 0;            ///< From the camera.
    int sequence = 0;              ///< Items that tie in all else keep the order that they were submitted in.
};

struct DirectionalLight {
    Vector3 toLight{0, 1, 0};
    Vector3 color{0, 0, 0};  ///< Times the intensity.
};

struct FlareItem {
    Vector4 position;  ///< In the world; w is 0 for a direction.
    Vector3 color;     ///< Times the brightness.
};

struct BloomSettings {
    float threshold = 0.8f;  ///< Brightness above which a pixel glows, 0..1.
    float intensity = 0.6f;
};

/// What one camera draws.
struct ViewPlan {
    Rect viewport{0, 0, 1, 1};  ///< Fractions of the picture, from its bottom left corner.
    ClearFlags clearFlags = ClearFlags::Depth;
    Color backgroundColor{0, 0, 0, 1};
    Matrix4 worldToView{1};
    Matrix4 projection{1};
    Vector3 eye{0, 0, 0};
    bool fog = false;
    float fogEnd = 0;  ///< Metres.

    std::vector<DrawItem> opaque;       ///< Nearest first.
    std::vector<DrawItem> transparent;  ///< In painting order.

    std::vector<FlareItem> flares;
    std::optional<BloomSettings> bloom;
    float blur = 0;  ///< Radius as a fraction of the picture's height; 0 for none.

    bool hasEffects() const { return blur > 0 || bloom || !flares.empty(); }
    /// Only see-through things, such as widgets. The last such views are drawn at the display's own pixels.
    bool flat() const {
        const bool standsAlone = clearFlags == ClearFlags::Depth || clearFlags == ClearFlags::SolidColor;
        return standsAlone && opaque.empty() && !hasEffects();
    }
};

/// What a quality level asks of the device.
struct DrawQuality {
    bool smoothEdges = false;
    bool smoothMipmaps = false;  ///< Blends between mipmaps, and keeps slanted textures sharp where that is cheap.
    bool still = false;          ///< A single picture, whose look counts for more than its time.
};

struct FramePlan {
    int width = 0;  ///< Pixels that the scene is drawn at, before it is scaled to fit the display.
    int height = 0;
    bool transparentBackground = false;  ///< An image keeps the alpha that was drawn.
    DrawQuality quality;
    Atmosphere atmosphere;
    std::array<DirectionalLight, 2> lights;  ///< The sun, then a fill light.
    float time = 0;                          ///< Seconds, for the drift of the clouds.
    std::vector<ViewPlan> views;
};

}  // namespace vantrel
