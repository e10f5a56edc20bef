/*
 * Holds the GLSL of the surface materials as text and builds a program from it for a given set of
 * feature bits. The bits become #define lines ahead of the shared lighting code, so the
 * preprocessor cuts each variant down to its features. Matte surfaces are lit per vertex, glossy
 * ones per pixel with a reflected sky mixed from a few colours. The fragment stage works in a
 * fixed order: base colour, gloss, emission, fog, clip. An opaque surface has no use for alpha as
 * cover, so there the vertex colour's alpha scales the gloss instead.
 */
#include "desktop/drawing/SurfaceShader.h"

#include <utility>

#include "desktop/drawing/ShaderProgram.h"

namespace vantrel::SurfaceShader {
namespace {

// Each Feature bit needs an entry here: a bit without one would still select a program of its own,
// but its text would lack the feature. The names must match the #ifdef tests exactly.
constexpr std::pair<Feature, const char*> FEATURE_NAMES[] = {
    {LIT, "LIT"},       {GLOSSY, "GLOSSY"},           {TEXTURE, "TEXTURE"}, {EMISSION_TEXTURE, "EMISSION_TEXTURE"},
    {CUTOUT, "CUTOUT"}, {TRANSPARENT, "TRANSPARENT"}, {FOG, "FOG"},         {CLIP, "CLIP"},
};

// Shared by both stages, because LIT calls MatteLight in the vertex stage and GLOSSY in the
// fragment stage. The normal must have unit length. Its height blends the ambient light: a y of 1
// gives the sky's colour, 0 an even mix, -1 the ground's.
constexpr const char* LIGHTING = R"(
#if defined(TEXTURE) || defined(EMISSION_TEXTURE)
#define MAPPED
#endif

uniform vec3 uToSun, uSunColor, uToFill, uFillColor, uAmbientSky, uAmbientGround;

vec3 MatteLight(vec3 normal) {
    return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5) + uSunColor * max(dot(normal, uToSun), 0.0) +
           uFillColor * max(dot(normal, uToFill), 0.0);
}
)";

// The outputs stand under the same #ifdefs as the fragment stage's inputs, and the two have to
// change together. The fog amount is not clamped here, since clamping at the vertices would bend
// its course across a large triangle; the fragment stage does it. Adding 1e-20 keeps a zero normal
// from causing a division by zero. A glossy normal is passed on at whatever length it has and
// normalised per pixel.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToClip, uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uColor;
uniform vec4 uUvTransform;  // scale, offset
uniform vec3 uEye;
uniform vec2 uFogRange;     // start, 1 / length
uniform vec4 uClipArea;     // least x and y, greatest x and y
uniform vec2 uClipSharpness;

out vec4 vColor;
#ifdef MAPPED
out vec2 vUv;
#endif
#ifdef FOG
out float vFog;
#endif
#ifdef GLOSSY
out vec3 vNormal, vToEye;
#endif
#ifdef CLIP
out vec4 vInsideClip;
#endif

void main() {
    vec4 position = vec4(aPosition, 1.0);
    gl_Position = uToClip * position;
    vColor = aColor * uColor;
#ifdef MAPPED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef FOG
    vFog = (gl_Position.w - uFogRange.x) * uFogRange.y;
#endif
#ifdef LIT
    vec3 normal = uNormalToWorld * aNormal;
    vColor.rgb *= MatteLight(normal * inversesqrt(dot(normal, normal) + 1e-20));
#endif
#ifdef GLOSSY
    vNormal = uNormalToWorld * aNormal;
    vToEye = uEye - (uToWorld * position).xyz;
#endif
#ifdef CLIP
    vInsideClip = vec4(aPosition.xy - uClipArea.xy, uClipArea.zw - aPosition.xy) * uClipSharpness.xyxy;
#endif
}
)";

// Colours are premultiplied from the texture to the framebuffer.
constexpr const char* FRAGMENT = R"(
uniform sampler2D uTexture, uEmissionTexture;
uniform vec3 uEmission;
uniform float uCutoff;
uniform vec4 uFog;  // colour, greatest cover

in vec4 vColor;
#ifdef MAPPED
in vec2 vUv;
#endif
#ifdef FOG
in float vFog;
#endif
#ifdef CLIP
in vec4 vInsideClip;
#endif
out vec4 oColor;

#ifdef GLOSSY
uniform vec3 uZenith, uHorizon, uGround;
uniform float uStudioLights, uSmoothness, uSpecular, uShininess, uReflection, uMetallic;
in vec3 vNormal, vToEye;

vec3 Surroundings(vec3 direction) {
    float blur = mix(0.7, 0.04, uSmoothness);
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sky = mix(uZenith, uHorizon, low * low);
    vec3 color = mix(uGround, sky, clamp(direction.y / blur + 0.7, 0.0, 1.0));
    float overhead = clamp((0.17 - abs(abs(direction.x) - 0.42)) / blur + 0.5, 0.0, 1.0) *
                     clamp((direction.y - 0.45) / blur + 0.5, 0.0, 1.0);
    float wall = clamp((0.05 - abs(direction.y - 0.2)) / blur + 0.4, 0.0, 1.0) * direction.x * direction.x;
    return color + uStudioLights * (2.5 * overhead + 1.5 * wall);
}

vec4 Shade(vec4 base, float shine) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = dot(normal, toEye);
    vec3 mirrored = 2.0 * facing * normal - toEye;

    float rim = 1.0 - min(abs(facing), 1.0);
    rim *= rim;
    float fresnel = uReflection + (1.0 - uReflection) * rim * rim * uSmoothness * 0.7;
    float mirror = shine * mix(fresnel, max(fresnel, 0.6), uMetallic);
    float highlight = shine * uSpecular * pow(max(dot(mirrored, uToSun), 1e-4), uShininess);

    vec3 tint = mix(vec3(1.0), base.rgb * 1.3, uMetallic * (1.0 - rim));
    vec3 matte = base.rgb * MatteLight(normal) * (1.0 - mirror * 0.8);
    vec3 color = matte + tint * Surroundings(mirrored) * mirror + mix(tint, vec3(1.0), 0.5) * uSunColor * highlight * 1.6;
    return vec4(color, base.a + (1.0 - base.a) * mirror);
}
#endif

void main() {
#ifdef TEXTURE
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
#if defined(TRANSPARENT)
    vec4 color = texel * vec4(vColor.rgb * vColor.a, vColor.a);
    float shine = 1.0;
#elif defined(CUTOUT)
    if (texel.a * vColor.a < uCutoff) discard;
    vec4 color = vec4(texel.rgb * vColor.rgb / max(texel.a, 0.004), 1.0);
    float shine = 1.0;
#else
    vec4 color = vec4(texel.rgb * vColor.rgb, 1.0);
    float shine = vColor.a;
#endif
#ifdef GLOSSY
    color = Shade(color, shine);
#endif
#ifdef EMISSION_TEXTURE
    color.rgb += uEmission * texture(uEmissionTexture, vUv).rgb * color.a;
#else
    color.rgb += uEmission * color.a;
#endif
#ifdef FOG
    float clear = 1.0 - clamp(vFog, 0.0, 1.0);
    color.rgb = mix(color.rgb, uFog.rgb * color.a, (1.0 - clear * clear) * uFog.a);
#endif
#ifdef CLIP
    vec2 inside = clamp(min(vInsideClip.xy, vInsideClip.zw), 0.0, 1.0);
    color *= inside.x * inside.y;
#endif
    oColor = color;
}
)";

}  // namespace

std::unique_ptr<ShaderProgram> Compile(unsigned features) {
    std::string prelude;
    for (const auto& [feature, name] : FEATURE_NAMES) {
        // LIT | FOG, which is 65, yields two lines: #define LIT and #define FOG.
        if (features & feature) prelude += std::string("#define ") + name + "\n";
    }
    // The defines must come before LIGHTING, which tests TEXTURE and EMISSION_TEXTURE to decide on
    // MAPPED.
    return std::make_unique<ShaderProgram>(VERTEX, FRAGMENT, prelude + LIGHTING);
}

}  // namespace vantrel::SurfaceShader
