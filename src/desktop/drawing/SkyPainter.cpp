/*
 * Paints the sky as a polygon at the far plane, with gradient, sun, clouds and haze worked out for
 * each pixel. `MakeCloudMap` builds the cloud texture once, at construction. For each view,
 * `ClipToDirection` finds the world direction behind each point of the viewport, `SkyPolygon` uses
 * it to cut away what lies below the horizon, and the shaders use the same matrix to colour the
 * rest. The polygon's corners travel in a matrix uniform, so no vertex buffer is needed.
 */
#include "desktop/drawing/SkyPainter.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/matrix.hpp>

#include "desktop/drawing/DriverWarmUp.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

constexpr int CLOUD_MAP_SIZE = 512;
constexpr int CLOUD_OCTAVES = 6;
constexpr int LARGEST_CLOUD_CELLS = 6;
constexpr float CLOUD_DRIFT = 0.0012f;  ///< Of the map, in a second.

// Vertex 5, for instance, reads column 2 and takes its `zw`, which must match the packing in
// `SkyPolygon::Add`.
constexpr const char* VERTEX = R"(
uniform mat3 uClipToDirection;
uniform mat4 uCorners;  // of a convex polygon, two to a column
out vec3 vDirection;
void main() {
    vec4 pair = uCorners[gl_VertexID / 2];
    vec2 corner = gl_VertexID % 2 == 0 ? pair.xy : pair.zw;
    vDirection = uClipToDirection * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The horizon's share is (1 - height) to the fourth power, so at a height of 0.5 it is 0.0625.
// `offSun` is one minus the cosine of the angle to the sun: the disc is full up to 0.6 of
// `uSunEdge` and gone at the edge, and 1e-7 keeps the divisor above zero when the edge is 0.
// Clouds fade in up to a height of 1/7, while haze fades out by 1/9, which hides where the clouds
// end.
constexpr const char* FRAGMENT = R"(
uniform sampler2D uClouds;
uniform vec3 uZenith, uHorizon, uHaze, uCloudColor, uCloudShade, uToSun, uSunColor;
uniform float uSunEdge, uSunGlow, uCloudThreshold, uDrift;
in vec3 vDirection;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 color = mix(uZenith, uHorizon, low * low);

    float offSun = 1.0 - dot(direction, uToSun);
    float glow = uSunGlow * (0.004 / (offSun + 0.004) + 0.05 / (offSun + 0.12));
    float disc = clamp((uSunEdge - offSun) / (uSunEdge * 0.4 + 1e-7), 0.0, 1.0);
    color += (1.0 - color) * uSunColor * glow + disc * (uSunColor + 0.3);

    // The clouds lie on a shallow dome. Where there is more cloud just above, this one is in its shade.
    vec2 place = direction.xz * (0.2 / (height + 0.22));
    vec2 density = textureLod(uClouds, place + uDrift, 0.0).rg - uCloudThreshold;
    float above = textureLod(uClouds, place * 0.965 + uDrift, 0.0).g - uCloudThreshold;
    float cover = smoothstep(0.0, 0.14, density.r) * min(height * 7.0, 1.0);
    float shade = clamp(above * 2.6 + (density.g - density.r) * 2.0 + 0.1, 0.0, 1.0);
    vec3 cloud = mix(uCloudColor, uCloudShade, shade) + uSunColor * glow * 0.35;
    color = mix(color, cloud, cover * 0.96);

    float haze = 1.0 - min(height * 9.0, 1.0);
    oColor = vec4(mix(color, uHaze, haze * haze), 1.0);
}
)";

/// Adds smooth noise that repeats across the map, in `cells` × `cells` bumps.
void AddNoise(std::vector<float>& map, int cells, float amplitude, RandomGenerator& random) {
    // One random gradient per lattice corner, of length `amplitude`. There are only `cells` to a
    // side because the last column and row share the first's.
    std::vector<Vector2> slopes(static_cast<std::size_t>(cells) * cells);
    for (Vector2& slope : slopes) {
        const float angle = random.Range(0.0f, 2 * PI);
        slope = Vector2(std::cos(angle), std::sin(angle)) * amplitude;
    }
    const float cellsPerPixel = static_cast<float>(cells) / CLOUD_MAP_SIZE;
    for (int y = 0; y < CLOUD_MAP_SIZE; ++y) {
        for (int x = 0; x < CLOUD_MAP_SIZE; ++x) {
            const Vector2 place = Vector2(x, y) * cellsPerPixel;
            // Conversion to integers truncates, which equals rounding down here because `place` is
            // never negative.
            const glm::ivec2 cell(place);
            const Vector2 within = place - Vector2(cell);
            const auto corner = [&](int right, int down) {
                // With 6 cells, the right corner of cell 5 is column 6, which wraps to 0. This
                // makes opposite edges of the map meet without a seam.
                const int column = cell.x + right == cells ? 0 : cell.x + right;
                const int row = cell.y + down == cells ? 0 : cell.y + down;
                return glm::dot(slopes[row * cells + column], within - Vector2(right, down));
            };
            // Eases each fraction t to 3t² - 2t³, so 0.25 becomes 0.15625 and 0.5 stays. The curve
            // is flat at 0 and 1, which avoids creases between cells.
            const Vector2 ease = within * within * (3.0f - 2.0f * within);
            map[y * CLOUD_MAP_SIZE + x] += glm::mix(glm::mix(corner(0, 0), corner(1, 0), ease.x),
                                                    glm::mix(corner(0, 1), corner(1, 1), ease.x), ease.y);
        }
    }
}

/// Red is the cloud's density, and green the same without its fine detail.
Image MakeCloudMap() {
    RandomGenerator random(11);
    std::vector<float> density(CLOUD_MAP_SIZE * CLOUD_MAP_SIZE, 0.5f);
    std::vector<float> coarse;
    float amplitude = 0.6f;
    for (int octave = 0; octave < CLOUD_OCTAVES; ++octave) {
        // Copied before the fourth octave is added, so `coarse` holds the bumps of 6, 12 and 24
        // cells, while `density` goes on to 48, 96 and 192.
        if (octave == CLOUD_OCTAVES / 2) coarse = density;
        AddNoise(density, LARGEST_CLOUD_CELLS << octave, amplitude, random);
        amplitude *= 0.52f;
    }
    Image image(CLOUD_MAP_SIZE, CLOUD_MAP_SIZE);
    for (std::size_t i = 0; i < density.size(); ++i) image.pixels()[i] = Pixel::From({density[i], coarse[i], 0, 1});
    return image;
}

/// From a point (x, y, 1) of clip space to the direction in the world that it shows.
glm::mat3 ClipToDirection(const ViewPlan& view) {
    // The last element is 0 in a perspective projection and 1 in an orthographic one. Orthographic
    // rays are parallel, so a spread of zero gives every pixel the same direction.
    const bool perspective = view.projection[3][3] == 0;
    const Vector2 spread = perspective ? 1.0f / Vector2(view.projection[0][0], view.projection[1][1]) : Vector2(0);
    // The transpose of a rotation is its inverse, so the columns are the view's right, up and
    // backward axes in the world. The last is negated below, as the view looks along its negative
    // z. This relies on a view matrix without scale.
    const glm::mat3 axes = glm::transpose(glm::mat3(view.worldToView));
    return {axes[0] * spread.x, axes[1] * spread.y, -axes[2]};
}

/// The part of the viewport that lies above the horizon.
struct SkyPolygon {
    explicit SkyPolygon(const glm::mat3& clipToDirection) {
        const auto height = [&](const Vector2& corner) { return (clipToDirection * Vector3(corner, 1)).y; };
        // Starting from the last corner includes the edge that closes the square.
        Vector2 previous(1, -1);
        for (const Vector2& corner : {Vector2(-1, -1), {-1, 1}, {1, 1}, {1, -1}}) {
            const float from = height(previous);
            const float to = height(corner);
            // An edge that crosses the horizon adds the crossing point. With heights 1 and -3 that
            // is 1 / 4 of the way along. The test ensures that `from - to` is not zero.
            if ((from > 0) != (to > 0)) Add(glm::mix(previous, corner, from / (from - to)));
            if (to > 0) Add(corner);
            previous = corner;
        }
    }

    void Add(const Vector2& corner) {
        // Two corners share a column: corner 3 goes to column 1, elements 2 and 3. There is room
        // for eight, and a square cut by one line has at most five.
        corners[count / 2][count % 2 * 2] = corner.x;
        corners[count / 2][count % 2 * 2 + 1] = corner.y;
        ++count;
    }

    Matrix4 corners{0};
    int count = 0;
};

/// The light's hue at full brightness, or black for no light.
Vector3 SunHue(const Vector3& color) {
    const float brightest = std::max({color.r, color.g, color.b});
    // A colour of (4, 2, 1) becomes (1, 0.5, 0.25). Black is returned as it is, to avoid dividing
    // by zero.
    return brightest > 0 ? color / brightest : color;
}

}  // namespace

SkyPainter::SkyPainter() : _program(VERTEX, FRAGMENT), _clouds(MakeCloudMap()) {
    // The shader reads level 0 explicitly, so smaller levels would go unused.
    _clouds.mipmaps = false;
}

void SkyPainter::Draw(const ViewPlan& view, const FramePlan& frame) {
    const Atmosphere& atmosphere = frame.atmosphere;
    // The first light is taken for the sun, so the plan must have one, even if it is black.
    const DirectionalLight& sun = frame.lights[0];
    const bool sunShines = sun.color != Vector3(0);

    const glm::mat3 clipToDirection = ClipToDirection(view);
    const SkyPolygon polygon(clipToDirection);

    _program.Use();
    _program.Set("uClipToDirection", clipToDirection);
    _program.Set("uCorners", polygon.corners);
    _program.Set("uZenith", Vector3(atmosphere.zenithColor));
    _program.Set("uHorizon", Vector3(atmosphere.horizonColor));
    _program.Set("uHaze", Vector3(atmosphere.fogColor));
    _program.Set("uCloudColor", Vector3(atmosphere.cloudColor));
    _program.Set("uCloudShade", Vector3(atmosphere.cloudShadeColor));
    // More cover lowers the threshold: 0.25 gives 0.675, and 1 gives 0.15. Without cover it is 1,
    // which no stored density exceeds, so no cloud appears.
    _program.Set("uCloudThreshold", atmosphere.cloudCover > 0 ? glm::mix(0.85f, 0.15f, atmosphere.cloudCover) : 1.0f);
    // Only the fraction matters on a repeating map, and dropping the rest keeps the coordinate
    // small: after 1000 seconds, 1.2 becomes 0.2.
    _program.Set("uDrift", glm::fract(frame.time * CLOUD_DRIFT));
    _program.Set("uToSun", sun.toLight);
    _program.Set("uSunColor", SunHue(sun.color));
    // In the same measure as the shader's `offSun`, so the two compare directly without an arc
    // cosine. A black sun gets an edge of 0, and so no disc.
    _program.Set("uSunEdge", sunShines ? 1 - std::cos(atmosphere.sunSize * DEGREES_TO_RADIANS) : 0.0f);
    _program.Set("uSunGlow", atmosphere.sunGlow);
    // `uClouds` is never set, because a sampler starts at unit 0, the one used here.
    _cloudsCopy.Bind(_clouds, 0, MipmapFilter::Nearest);

    glEnable(GL_DEPTH_TEST);
    // The sky is tested against the depth already drawn but leaves none of its own. Depth writes
    // are still off on return, so turn them on before drawing or clearing depth.
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    // A fan from the first corner fills the polygon because it is convex. With no sky in view the
    // count is 0 and nothing is drawn.
    glDrawArrays(GL_TRIANGLE_FAN, 0, polygon.count);
    DriverWarmUp::AfterDraw(GL_TRIANGLE_FAN);
}

}  // namespace vantrel
