/*
 * Builds a simple coloured model of the circuit at a path: ground and low walls go into one mesh,
 * which a MeshRenderer on the given object shows. ColorOf picks each quad's colour from its
 * surface and section number.
 */
#include "content/circuit/PlainCircuit.h"

#include "content/circuit/CircuitQuads.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {
namespace {

constexpr float WALL_HEIGHT = 1;

/// Every other section is a little different, which gives a feeling of speed.
Color ColorOf(const CircuitQuad& quad) {
    // The ring has an even number of sections, so the stripes keep alternating across the finish
    // line.
    const bool stripe = quad.section % 2 == 0;
    const float shade = stripe ? 1 : 0.95f;
    switch (quad.surface) {
        case RoadType::Normal: return {Vector3(0.3f, 0.31f, 0.33f) * shade, 1};
        case RoadType::NormalDirt: return {Vector3(0.55f, 0.53f, 0.48f) * shade, 1};
        case RoadType::Curb: return stripe ? Color(0.8f, 0.12f, 0.1f, 1) : Color(0.92f, 0.92f, 0.9f, 1);
        case RoadType::Dirt: return {Vector3(0.66f, 0.52f, 0.33f) * shade, 1};
        case RoadType::Grass: return {Vector3(0.3f, 0.5f, 0.2f) * shade, 1};
        // Only wall quads carry None here, since CheckPlan refuses a verge without a surface.
        case RoadType::None: break;
    }
    return stripe ? Color(0.85f, 0.86f, 0.88f, 1) : Color(0.2f, 0.38f, 0.68f, 1);
}

}  // namespace

void BuildPlainCircuit(GameObject& object, const Node& circuitPath) {
    const CircuitLayout& layout = CircuitLayout::NamedBy(circuitPath);
    auto mesh = std::make_shared<Mesh>();
    for (const auto& quads : {CircuitQuads::Ground(layout), CircuitQuads::Walls(layout, 0, WALL_HEIGHT)}) {
        for (const CircuitQuad& quad : quads) mesh->AddQuad(quad.corners, ColorOf(quad));
    }
    // Comes after the loop, so that the normals cover every quad.
    mesh->RecalculateNormals();

    auto material = std::make_shared<Material>();
    material->doubleSided = true;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.setSharedMaterial(material);
}

}  // namespace vantrel
