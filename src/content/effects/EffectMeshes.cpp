/*
 * Builds small meshes in code, each from a table of rings that carry a size, a depth and a colour.
 * Build picks the recipe by the name after the prefix; the recipe hands its table and a placing
 * function to JoinRings, which lays out the vertices and stitches neighbouring rings together.
 * Nothing is cached here, so each successful call makes a new mesh.
 */
#include "content/effects/EffectMeshes.h"

#include <span>

#include "engine/graphics/Mesh.h"

namespace vantrel::EffectMeshes {
namespace {

struct Ring {
    float radius;
    float z;
    Color color;
};

/// Joins the rings with `segments` quads each. `place` takes a ring and how far round it is, 0..1.
template <class Place>
std::shared_ptr<Mesh> JoinRings(std::span<const Ring> rings, int segments, Place place) {
    auto mesh = std::make_shared<Mesh>();
    for (const Ring& ring : rings) {
        for (int i = 0; i <= segments; ++i) {
            mesh->vertices.push_back(place(ring, static_cast<float>(i) / static_cast<float>(segments)));
            mesh->colors.push_back(ring.color);
            const int corner = static_cast<int>(mesh->vertices.size()) - 1;
            // The same place on the ring before, as a ring has segments + 1 vertices: with 8
            // segments, corner 10 gives inner 1. On the first ring it is negative, and no
            // triangles are made.
            const int inner = corner - segments - 1;
            if (i == 0 || inner < 0) continue;
            mesh->triangles.insert(mesh->triangles.end(), {inner - 1, corner - 1, corner, inner - 1, corner, inner});
        }
    }
    return mesh;
}

std::shared_ptr<Mesh> Flame() {
    static constexpr Ring RINGS[] = {{0.03f, 0, {0.45f, 0.6f, 1, 0.9f}},
                                     {0.065f, -0.07f, {1, 0.75f, 0.3f, 0.8f}},
                                     {0.05f, -0.18f, {1, 0.4f, 0.08f, 0.55f}},
                                     {0, -0.36f, {0.8f, 0.15f, 0.02f, 0}}};
    return JoinRings(RINGS, 8, [](const Ring& ring, float round) {
        return Vector3(ring.radius * std::cos(2 * PI * round), ring.radius * std::sin(2 * PI * round), ring.z);
    });
}

std::shared_ptr<Mesh> HalfShadow() {
    static constexpr Ring RINGS[] = {{0, 0, {1, 1, 1, 1}},
                                     {0.2f, 0.85f, {1, 1, 1, 0.85f}},
                                     {0.32f, 1.05f, {1, 1, 1, 0.3f}},
                                     {0.4f, 1.2f, {1, 1, 1, 0}}};
    return JoinRings(RINGS, 10, [](const Ring& ring, float round) {
        // Half a turn, from +z through +x to -z. Here ring.z is the half length of an ellipse, not
        // a depth.
        return Vector3(ring.radius * std::sin(PI * round), 0, ring.z * std::cos(PI * round));
    });
}

}  // namespace

std::shared_ptr<Mesh> Build(const std::string& path) {
    // The path must start with the prefix, as only the prefix's length is used here.
    const std::string name = path.substr(std::string_view(PATH_PREFIX).size());
    if (name == "Flame") return Flame();
    if (name == "Half Shadow") return HalfShadow();
    return nullptr;
}

}  // namespace vantrel::EffectMeshes
