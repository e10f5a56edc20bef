#include "content/shapes/Prop.h"

#include "content/shapes/Assembly.h"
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
        assembly.Describe(fields);
    }
};

void AddRenderer(GameObject& object, Finish finish, const decltype(MeshDetail::meshes)& meshes) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = meshes[0];
    renderer.setSharedMaterial(Coats::MaterialOf(finish));
    object.AddComponent<MeshDetail>().meshes = meshes;
}

}  // namespace

void BuildProp(GameObject& object, const Node& parameters) {
    const auto design = ReadAs<PropDesign>(parameters);
    std::array<Shape, Detail::LEVELS> shapes;
    for (int level = 0; level < Detail::LEVELS; ++level) {
        for (const auto& [mount, shape] : design.assembly.Build({level})) shapes[level].Add(shape);
    }
    // Metal is a draw of its own only close up.
    AddRenderer(object, Finish::Paint,
                {Coats::MeshOf(shapes[0], design.colors, Finish::Paint), Coats::MeshOf(shapes[1], design.colors),
                 Coats::MeshOf(shapes[2], design.colors)});
    if (const auto metal = Coats::MeshOf(shapes[0], design.colors, Finish::Metal)) {
        AddRenderer(GameObject::Create("Metal", &object.transform()), Finish::Metal, {metal});
    }
}

}  // namespace vantrel
