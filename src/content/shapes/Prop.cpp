/*
 * Turns a design into one paint or livery mesh per detail level, and a separate child for metal
 * seen close up. The shapes of all levels are built first, since each build is handed the livery
 * map that then decides the material and the meshes.
 */
#include "content/shapes/Prop.h"

#include "content/shapes/Assembly.h"
#include "content/shapes/LiveryMap.h"
#include "content/shapes/MeshDetail.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {

namespace {

struct PropDesign {
    ColorScheme colors;
    Assembly assembly;

    void Describe(Fields& fields) {
        fields.Add("colors", colors);
        // The assembly's fields sit beside `colors`, not under a key of their own.
        assembly.Describe(fields);
    }
};

void AddRenderer(GameObject& object, std::shared_ptr<Material> material, const decltype(MeshDetail::meshes)& meshes) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = meshes[0];
    renderer.setSharedMaterial(std::move(material));
    object.AddComponent<MeshDetail>().meshes = meshes;
}

}  // namespace

void BuildProp(GameObject& object, const Node& parameters) {
    const auto design = ReadAs<PropDesign>(parameters);
    std::array<Shape, Detail::LEVELS> shapes;
    LiveryMap livery;
    for (int level = 0; level < Detail::LEVELS; ++level) {
        // Mounts are dropped: the model is rigid, so its parts merge into one shape.
        for (const auto& [mount, shape] : design.assembly.Build({level}, &livery)) shapes[level].Add(shape);
    }
    const ColorScheme& colors = design.colors;
    // Metal is a draw of its own only close up. The levels share one material, so with a livery map all take it.
    AddRenderer(object, livery.empty() ? Coats::MaterialOf(Finish::Paint) : livery.MaterialOf(colors),
                {livery.MeshOf(shapes[0], colors, Finish::Paint), livery.MeshOf(shapes[1], colors),
                 livery.MeshOf(shapes[2], colors)});
    // Just level 0 is filled, so the child draws nothing farther off; a design without metal gets
    // none.
    if (const auto metal = Coats::MeshOf(shapes[0], colors, Finish::Metal)) {
        AddRenderer(GameObject::Create("Metal", &object.transform()), Coats::MaterialOf(Finish::Metal), {metal});
    }
}

}  // namespace vantrel
