/*
 * Turns a list of draw items into OpenGL ES 3 calls, in the order given. An item's material and
 * clip and the view's fog become feature bits, and those bits pick the shader variant and decide
 * which uniforms are sent. State goes out at three rates: light and fog when the program changes,
 * the material when it or the program changes, the placement for each item drawn. Meshes and
 * textures are looked up by revision in caches that outlive a call.
 */
#include "desktop/drawing/SurfacePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace vantrel {
namespace {

using namespace SurfaceShader;

constexpr int MAIN_TEXTURE_UNIT = 0;
constexpr int EMISSION_TEXTURE_UNIT = 1;
constexpr float HARD_CLIP_SOFTNESS = 1e-3f;
constexpr float LEAST_FOG_LENGTH = 1;

// A missing texture and one with an empty image count the same, so later code may follow the
// texture pointer wherever TEXTURE or EMISSION_TEXTURE is set.
bool HasPixels(const std::shared_ptr<Texture>& texture) {
    return texture && !texture->image().empty();
}

unsigned FeaturesOf(const DrawItem& item, const ViewPlan& view) {
    const Material& material = *item.material;
    unsigned features = 0;
    if (material.shader == Shader::Lit) features |= LIT;
    if (material.shader == Shader::Glossy) features |= GLOSSY;
    if (HasPixels(material.mainTexture)) features |= TEXTURE;
    if (HasPixels(material.emissionTexture)) features |= EMISSION_TEXTURE;
    if (material.blend == Blend::Cutout) features |= CUTOUT;
    if (material.transparent()) features |= TRANSPARENT;
    // A clip counts only on a transparent material. On any other it is ignored, for the shader and
    // the scissor alike.
    if (material.transparent() && item.clip) features |= CLIP;
    if (view.fog && material.fog > 0) features |= FOG;
    return features;
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetRasterState(const Material& material, bool hasDepth) {
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, hasDepth && material.depthTest);
    // Transparent surfaces leave the depth buffer unchanged, so they do not hide what is drawn
    // after them.
    glDepthMask(!material.transparent());

    // A positive depth offset lowers the depth values: 2 gives a factor of -1 and -4 units.
    Switch(GL_POLYGON_OFFSET_FILL, material.depthOffset != 0);
    const auto offset = static_cast<float>(-material.depthOffset);
    glPolygonOffset(offset * 0.5f, offset * 2);

    Switch(GL_BLEND, material.transparent());
    // Colours arrive premultiplied, hence GL_ONE for the source. Additive surfaces keep the
    // target's alpha; the others cover the target by their own: 0.3 at alpha 0.5 over 0.8 gives
    // 0.3 + 0.8 * 0.5 = 0.7.
    if (material.blend == Blend::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetSurroundings(ShaderProgram& program, unsigned features, const ViewPlan& view, const FramePlan& frame) {
    const Atmosphere& atmosphere = frame.atmosphere;
    if (features & (LIT | GLOSSY)) {
        program.Set("uToSun", frame.lights[0].toLight);
        program.Set("uSunColor", frame.lights[0].color);
        program.Set("uToFill", frame.lights[1].toLight);
        program.Set("uFillColor", frame.lights[1].color);
        program.Set("uAmbientSky", Vector3(atmosphere.ambientSky));
        program.Set("uAmbientGround", Vector3(atmosphere.ambientGround));
    }
    if (features & GLOSSY) {
        program.Set("uEye", view.eye);
        program.Set("uZenith", Vector3(atmosphere.zenithColor));
        program.Set("uHorizon", Vector3(atmosphere.horizonColor));
        program.Set("uGround", Vector3(atmosphere.groundColor));
        program.Set("uStudioLights", atmosphere.studioLights);
    }
    if (features & FOG) {
        // Fog from 20 to 100 has a length of 80, and the shader gets (20, 1/80). If the end is
        // less than 1 past the start, the length is held at 1 and the start is counted back from
        // the end, so nothing is divided by zero and the fog is still full at its end.
        const float length = std::max(view.fogEnd - atmosphere.fogStart, LEAST_FOG_LENGTH);
        program.Set("uFogRange", Vector2(view.fogEnd - length, 1 / length));
    }
}

void SetPlacement(ShaderProgram& program, unsigned features, const DrawItem& item, const Matrix4& worldToClip) {
    // A mirroring transform reverses the winding of the triangles. Without the swap, culling would
    // remove the side that should show.
    glFrontFace(IsMirroring(item.localToWorld) ? GL_CCW : GL_CW);
    program.Set("uToClip", worldToClip * item.localToWorld);
    if (features & (LIT | GLOSSY)) program.Set("uNormalToWorld", NormalMatrix(item.localToWorld));
    if (features & GLOSSY) program.Set("uToWorld", item.localToWorld);
    if (features & CLIP) {
        const Rect& area = item.clip->area;
        program.Set("uClipArea", Vector4(area.x, area.y, area.x + area.width, area.y + area.height));
        program.Set("uClipSharpness", 1.0f / glm::max(item.clip->softness, HARD_CLIP_SOFTNESS));
    }
}

PixelRect GetBox(GLenum which) {
    std::array<GLint, 4> box{};
    glGetIntegerv(which, box.data());
    return {box[0], box[1], box[2], box[3]};
}

/// The pixels of the viewport that an item's clip can leave it: a box around them, for the scissor, since a software
/// renderer shades all of a clipped item and the shader only blanks what lies outside. The whole viewport when the
/// clip reaches behind the eye.
PixelRect ClipBox(const DrawItem& item, const Matrix4& toClip, const PixelRect& viewport) {
    constexpr float NEAREST_W = 1e-4f;
    const Bounds& bounds = item.mesh->bounds();
    const Rect& area = item.clip->area;
    // Clip and bounds are both in the mesh's own coordinates, before localToWorld, so their
    // overlap can be taken directly. Projecting the overlap keeps the box small when the clip is
    // larger than the mesh.
    const Vector2 low = glm::max(Vector2(area.x, area.y), Vector2(bounds.min));
    const Vector2 high = glm::min(Vector2(area.x + area.width, area.y + area.height), Vector2(bounds.max));
    if (bounds.isEmpty() || low.x > high.x || low.y > high.y) return {};

    Vector2 least(INFINITY);
    Vector2 greatest(-INFINITY);
    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            for (const float z : {bounds.min.z, bounds.max.z}) {
                const Vector4 corner = toClip * Vector4(x, y, z, 1);
                // With a w of zero or below, the division would fling the corner away or mirror
                // it, and the box would miss visible pixels.
                if (corner.w < NEAREST_W) return viewport;
                least = glm::min(least, Vector2(corner) / corner.w);
                greatest = glm::max(greatest, Vector2(corner) / corner.w);
            }
        }
    }
    // A pixel more on every side, for the rounding of the rasteriser.
    const Vector2 origin(viewport.x, viewport.y);
    const Vector2 extent(viewport.width, viewport.height);
    // In a viewport 800 pixels wide that starts at 0, a least x of -0.5 gives (-0.25 + 0.5) * 800
    // = 200, then 199 with the margin. The clamp comes before the cast because a corner with a
    // tiny w can land beyond the range of an int.
    const Vector2 from =
        glm::clamp(glm::floor(origin + (least * 0.5f + 0.5f) * extent) - 1.0f, origin - 1.0f, origin + extent + 1.0f);
    const Vector2 to =
        glm::clamp(glm::ceil(origin + (greatest * 0.5f + 0.5f) * extent) + 1.0f, origin - 1.0f, origin + extent + 1.0f);
    const PixelRect box{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                        static_cast<int>(to.y - from.y)};
    return box.Intersection(viewport);
}

/// The scissor of one list of items: a clipped item is cut to a box around its clip, and the others to the box that was
/// set before. The device's state is read only once an item is clipped, and put back at the end.
class ClipScissor {
public:
    ClipScissor() = default;
    ClipScissor(const ClipScissor&) = delete;
    ClipScissor& operator=(const ClipScissor&) = delete;
    // An empty _outer means that no item was clipped, and the device is left untouched.
    ~ClipScissor() {
        if (!_outer) return;
        Set(*_outer);
        if (!_wasOn) glDisable(GL_SCISSOR_TEST);
    }

    /// False when nothing of the item can show.
    bool CutTo(const DrawItem& item, const Matrix4& toClip) {
        if (!_outer) Begin();
        // The outer box limits the result too, so a clip cannot widen a scissor that the caller
        // had set.
        const PixelRect box = ClipBox(item, toClip, _viewport).Intersection(*_outer);
        if (box.empty()) return false;
        Set(box);
        return true;
    }

    void Uncut() {
        if (_outer) Set(*_outer);
    }

private:
    void Begin() {
        _viewport = GetBox(GL_VIEWPORT);
        _wasOn = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        // With the test off, the device's scissor box limits nothing, so the viewport is the outer
        // limit.
        _outer = _wasOn ? GetBox(GL_SCISSOR_BOX) : _viewport;
        _current = *_outer;
        glEnable(GL_SCISSOR_TEST);
    }

    void Set(const PixelRect& box) {
        if (box == _current) return;
        glScissor(box.x, box.y, box.width, box.height);
        _current = box;
    }

    std::optional<PixelRect> _outer;
    PixelRect _viewport;
    PixelRect _current;
    bool _wasOn = false;
};

}  // namespace

void SurfacePainter::Draw(std::span<const DrawItem> items, const ViewPlan& view, const FramePlan& frame,
                          bool hasDepth) {
    const Matrix4 worldToClip = view.projection * view.worldToView;
    const ShaderProgram* currentProgram = nullptr;
    const Material* currentMaterial = nullptr;
    ClipScissor scissor;

    for (const DrawItem& item : items) {
        const unsigned features = FeaturesOf(item, view);
        if (features & CLIP) {
            if (!scissor.CutTo(item, worldToClip * item.localToWorld)) continue;
        } else {
            scissor.Uncut();
        }
        ShaderProgram& program = ProgramFor(features);
        if (&program != currentProgram) {
            program.Use();
            SetSurroundings(program, features, view, frame);
            currentProgram = &program;
            // Uniforms belong to a program, so the same material has to be sent again after a
            // switch.
            currentMaterial = nullptr;
        }
        if (item.material != currentMaterial) {
            SetRasterState(*item.material, hasDepth);
            SetMaterial(program, features, *item.material, frame.atmosphere);
            currentMaterial = item.material;
        }
        SetPlacement(program, features, item, worldToClip);
        _meshes[item.mesh->revision()].Draw(*item.mesh);
        // The count runs on across calls: with an interval of 50, two lists of 30 items flush
        // after the 20th draw of the second. Skipped items do not count.
        if (flushInterval > 0 && ++_drawsSinceFlush >= flushInterval) {
            glFlush();
            _drawsSinceFlush = 0;
        }
    }
    // The depth test, depth writes and winding stay as the last drawn item set them.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePainter::Prepare(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        for (const Texture* texture : {item.material->mainTexture.get(), item.material->emissionTexture.get()}) {
            if (texture) Prepare(*texture);
        }
    }
}

void SurfacePainter::Prepare(const Texture& texture) {
    if (texture.image().empty()) return;
    GlTexture& copy = _textures[texture.revision()];
    if (!copy.current(texture)) copy.Refresh(texture);
}

void SurfacePainter::FreeOrphans() {
    _meshes.FreeOrphans();
    _textures.FreeOrphans();
}

ShaderProgram& SurfacePainter::ProgramFor(unsigned features) {
    // The bits themselves are the index, so they must stay below VARIANT_COUNT. A variant is
    // compiled during the first draw that needs it, then kept.
    if (!_programs[features]) _programs[features] = Compile(features);
    return *_programs[features];
}

void SurfacePainter::SetMaterial(ShaderProgram& program, unsigned features, const Material& material,
                                 const Atmosphere& atmosphere) {
    program.Set("uColor", material.color);
    program.Set("uEmission", Vector3(material.emission));
    // The negative scale and the 1 turn v upside down: with a scale of 1 and no offset, a v of
    // 0.25 becomes 0.25 * -1 + 1 = 0.75.
    program.Set("uUvTransform", Vector4(material.textureScale.x, -material.textureScale.y, material.textureOffset.x,
                                        1 - material.textureOffset.y));
    if (features & TEXTURE) {
        _textures[material.mainTexture->revision()].Bind(*material.mainTexture, MAIN_TEXTURE_UNIT, mipmapFilter);
    }
    if (features & EMISSION_TEXTURE) {
        const Texture& texture = *material.emissionTexture;
        _textures[texture.revision()].Bind(texture, EMISSION_TEXTURE_UNIT, mipmapFilter);
        // GLSL samplers start out at unit 0, which suits the main texture; this one uses unit 1
        // and has to be told.
        program.SetSampler("uEmissionTexture", EMISSION_TEXTURE_UNIT);
    }
    if (features & CUTOUT) program.Set("uCutoff", material.cutoff);
    if (features & FOG) {
        // An additive surface is added to a background that has its own fog, so it fades to black;
        // the fog's colour would be added twice.
        const Vector3 fogColor = material.blend == Blend::Additive ? Vector3(0) : Vector3(atmosphere.fogColor);
        program.Set("uFog", Vector4(fogColor, material.fog));
    }
    if (features & GLOSSY) {
        program.Set("uSmoothness", material.smoothness);
        // The highlight's exponent runs from 2 at a smoothness of 0 through about 19 at 0.5 to
        // about 181 at 1.
        program.Set("uShininess", std::exp2(1 + 6.5f * material.smoothness));
        program.Set("uSpecular", material.specular);
        program.Set("uReflection", material.reflection);
        program.Set("uMetallic", material.metallic);
    }
}

}  // namespace vantrel
