#include "content/showroom/ShowroomBuilder.h"

#include "content/shapes/Coat.h"
#include "content/shapes/ShapeMesh.h"
#include "content/shapes/Shapes.h"
#include "content/showroom/RoomShell.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {

namespace {

/// What lies lower than this is a marking on the floor, and has no reflection.
constexpr float MARKING_HEIGHT = 0.02f;
/// A reflection fades out at this height, metres.
constexpr float REFLECTED_HEIGHT = 2.1f;
/// Under everything else that is see-through, such as the motorbike's shadow.
constexpr int FLOOR_SORTING_ORDER = -100;

struct ShowroomDesign {
    RoomShell shell;
    Color ambient{0.3f, 0.3f, 0.3f, 1};
    float polish = 0.3f;  ///< How much of the room the floor reflects, 0..1.
    Fixture furniture;

    void Describe(Fields& fields) {
        shell.Describe(fields);
        fields.Add("ambient", ambient);
        fields.Add("polish", polish);
        fields.Add("fixtures", furniture.parts);
    }
};

void BakeLight(Shape& shape, const RoomLight& light) {
    for (Shape::Vertex& vertex : shape.vertices) {
        const bool glows = vertex.tag == static_cast<int>(Furnishing::Surface::Glowing);
        const Vector3 falling = glows ? Vector3(1) : light.At(vertex.position, vertex.normal);
        vertex.color = Color(glm::min(Vector3(vertex.color) * falling, 1.0f), 1);
    }
}

/// The shape hung upside down under the floor. Small triangles would be lost in it, and are left out.
Shape ReflectionOf(const Shape& shape, float polish) {
    constexpr float SMALLEST_AREA = 0.008f;
    Shape reflection{.vertices = shape.vertices};
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto corner = [&](int i) { return shape.vertices[shape.indices[first + i]].position; };
        const Vector3 doubleArea = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const bool isMarking = std::max({corner(0).y, corner(1).y, corner(2).y}) < MARKING_HEIGHT;
        const bool isFadedOut = std::min({corner(0).y, corner(1).y, corner(2).y}) > REFLECTED_HEIGHT;
        if (isMarking || isFadedOut || glm::length(doubleArea) < 2 * SMALLEST_AREA) continue;
        reflection.AddTriangle(shape.indices[first], shape.indices[first + 1], shape.indices[first + 2]);
    }
    for (Shape::Vertex& vertex : reflection.vertices) {
        vertex.color *= Color(Vector3(polish * Clamp01(1 - vertex.position.y / REFLECTED_HEIGHT)), 1);
    }
    return reflection.Where([](const Shape::Vertex&) { return true; }).Scale({1, -1, 1});
}

/// A black box about the room and its reflection, which keeps the sky out.
Shape Darkness(const Vector3& roomSize) {
    constexpr float MARGIN = 1;
    return Shapes::Box(roomSize * Vector3(1, 2, 1) + MARGIN).Flip().Tint({0, 0, 0, 1});
}

MeshRenderer& AddBaked(GameObject& room, const char* name, const Shape& shape, std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Unlit;
    material->fog = 0;
    material->mainTexture = std::move(texture);
    auto& renderer = GameObject::Create(name, &room.transform()).AddComponent<MeshRenderer>();
    renderer.mesh = ToMesh(shape);
    renderer.setSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace

void ShowroomBuilder::BuildRoom(GameObject& object, const Node& parameters) {
    const auto design = ReadAs<ShowroomDesign>(parameters);
    const RoomShell& shell = design.shell;
    Furnishing furnishing{.shape = shell.BuildBands()};
    design.furniture.AddTo(furnishing);
    const RoomLight light(design.ambient, furnishing.lamps);

    Shape& furniture = furnishing.shape;
    BakeLight(furniture, light);
    furniture.Add(ReflectionOf(furniture, design.polish)).Add(Darkness(shell.size));
    AddBaked(object, "Furniture", furniture, nullptr);

    Shape wall = shell.BuildWall(shell.size.y);
    wall.Add(ReflectionOf(shell.BuildWall(REFLECTED_HEIGHT), design.polish));
    AddBaked(object, "Wall", wall, shell.PaintWall(light));

    // The floor adds its own colour to the reflection that shows through it.
    MeshRenderer& floor = AddBaked(object, "Floor", shell.BuildFloor(), shell.PaintFloor(light, furnishing.shadows));
    floor.sharedMaterial()->blend = Blend::Additive;
    floor.sortingOrder = FLOOR_SORTING_ORDER;
}

void ShowroomBuilder::BuildFixture(GameObject& object, const Node& parameters) {
    Furnishing furnishing;
    ReadAs<Fixture>(parameters).AddTo(furnishing);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = ToMesh(furnishing.shape);
    renderer.setSharedMaterial(Coats::MaterialOf(Finish::Paint));
}

}  // namespace vantrel
