/*
 * Gives renderers their shadow mesh and effect materials. Each is made on the first call and kept
 * in a static, so all renderers share one copy and a change to it shows on every motorbike.
 */
#include "content/motorbike/MotorbikeEffects.h"

#include "content/shapes/ShapeMesh.h"
#include "content/shapes/Shapes.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel::MotorbikeEffects {

namespace {

/// A patch of shade on the ground that fades out toward its edge.
Shape Blot(const Vector3& at, float halfWidth, float halfLength, float darkness) {
    // Six rings rather than a bare rim and centre, because colour is only set at vertices and the
    // fade needs steps between them.
    Shape disc = Shapes::Lathe({{1, 0}, {0.8f, 0}, {0.6f, 0}, {0.4f, 0}, {0.2f, 0}, {0, 0}}, 20);
    for (Shape::Vertex& vertex : disc.vertices) {
        // Measured on the unit disc before it is scaled, so the fade follows the ellipse. The rim
        // gets 0 and the centre the full darkness; at radius 0.6 a darkness of 0.72 gives about
        // 0.33.
        vertex.color = {0, 0, 0, darkness * glm::smoothstep(0.0f, 0.85f, 1 - glm::length(vertex.position))};
    }
    return disc.Scale({halfWidth, 1, halfLength}).Move(at);
}

std::shared_ptr<Material> Unlit(Blend blend) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Unlit;
    material->blend = blend;
    return material;
}

}  // namespace

void MakeShadow(MeshRenderer& renderer) {
    static const auto mesh = [] {
        const Vector3 contact(0, 0, SHADOW_WHEEL_BASE / 2);
        return ToMesh(
            Blot({}, 0.62f, 1.5f, 0.72f).Add(Blot(contact, 0.17f, 0.32f, 0.8f)).Add(Blot(-contact, 0.2f, 0.34f, 0.8f)));
    }();
    static const auto material = [] {
        auto shade = Unlit(Blend::Alpha);
        shade->depthOffset = 2;
        return shade;
    }();
    renderer.mesh = mesh;
    renderer.setSharedMaterial(material);
}

void MakeDirt(MeshRenderer& renderer) {
    static const auto material = [] {
        auto dirt = std::make_shared<Material>();
        dirt->blend = Blend::Alpha;
        // All components are 0, alpha included, so the dirt starts out invisible.
        dirt->color = Color(0);
        return dirt;
    }();
    renderer.setSharedMaterial(material);
}

void MakeLitBrakeLight(MeshRenderer& renderer) {
    static const auto material = [] {
        auto lit = Unlit(Blend::Opaque);
        lit->emission = {0.6f, 0.12f, 0.12f, 1};
        return lit;
    }();
    renderer.setSharedMaterial(material);
}

}  // namespace vantrel::MotorbikeEffects
