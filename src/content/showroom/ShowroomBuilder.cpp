#include "content/showroom/ShowroomBuilder.h"

#include <algorithm>
#include <optional>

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

/// What a room is made of. Scenes with the same room share it, so that a scene that comes back finds its room made.
struct BakedRoom {
    std::shared_ptr<Mesh> furniture;
    std::shared_ptr<Mesh> wall;
    std::shared_ptr<Texture> wallPaint;
    std::shared_ptr<Mesh> floor;
    std::shared_ptr<Texture> floorPaint;
};

/// The making of a room, in steps of a few milliseconds each.
class RoomBake {
public:
    static constexpr int STEPS = 4;

    explicit RoomBake(const Node& parameters) : _design(ReadAs<ShowroomDesign>(parameters)) {}

    void Step(int step) {
        const RoomShell& shell = _design.shell;
        Shape& furniture = _furnishing.shape;
        switch (step) {
            case 0:
                furniture = shell.BuildBands();
                _design.furniture.AddTo(_furnishing);
                _light.emplace(_design.ambient, _furnishing.lamps);
                break;
            case 1:
                BakeLight(furniture, *_light);
                furniture.Add(ReflectionOf(furniture, _design.polish)).Add(Darkness(shell.size));
                room.furniture = ToMesh(furniture);
                furniture = {};
                break;
            case 2: {
                Shape wall = shell.BuildWall(shell.size.y);
                wall.Add(ReflectionOf(shell.BuildWall(REFLECTED_HEIGHT), _design.polish));
                room.wall = ToMesh(wall);
                room.wallPaint = shell.PaintWall(*_light);
                break;
            }
            default:
                room.floor = ToMesh(shell.BuildFloor());
                room.floorPaint = shell.PaintFloor(*_light, _furnishing.shadows);
                break;
        }
    }

    BakedRoom room;

private:
    ShowroomDesign _design;
    Furnishing _furnishing;
    std::optional<RoomLight> _light;
};

/// The lobby's, the garage's and the shop's rooms, and one to spare; the one used last is at the back.
constexpr std::size_t KEPT_ROOMS = 4;

std::vector<std::pair<std::string, std::shared_ptr<const BakedRoom>>>& KeptRooms() {
    static std::vector<std::pair<std::string, std::shared_ptr<const BakedRoom>>> rooms;
    return rooms;
}

std::shared_ptr<const BakedRoom> FindKept(const std::string& key) {
    auto& rooms = KeptRooms();
    const auto found = std::ranges::find(rooms, key, [](const auto& entry) { return entry.first; });
    if (found == rooms.end()) return nullptr;
    std::rotate(found, found + 1, rooms.end());
    return rooms.back().second;
}

std::shared_ptr<const BakedRoom> Keep(const std::string& key, BakedRoom room) {
    auto& rooms = KeptRooms();
    std::erase_if(rooms, [&key](const auto& entry) { return entry.first == key; });
    if (rooms.size() == KEPT_ROOMS) rooms.erase(rooms.begin());
    return rooms.emplace_back(key, std::make_shared<const BakedRoom>(std::move(room))).second;
}

/// The parameters as one text, equal for equal parameters.
void AddKeyOf(const Node& node, std::string& key) {
    key += node.key();
    if (node.isScalar()) {
        key += '=' + std::to_string(node.text().size()) + ':' + node.text();
    } else if (node.isList() || node.isMap()) {
        key += node.isList() ? '[' : '{';
        for (const Node& child : node.isList() ? node.items() : node.entries()) AddKeyOf(child, key);
        key += node.isList() ? ']' : '}';
    }
    key += ';';
}

std::string KeyOf(const Node& parameters) {
    std::string key;
    AddKeyOf(parameters, key);
    return key;
}

MeshRenderer& AddBaked(GameObject& room, const char* name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Unlit;
    material->fog = 0;
    material->mainTexture = std::move(texture);
    auto& renderer = GameObject::Create(name, &room.transform()).AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.setSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace

void ShowroomBuilder::BuildRoom(GameObject& object, const Node& parameters) {
    const std::string key = KeyOf(parameters);
    std::shared_ptr<const BakedRoom> room = FindKept(key);
    if (!room) {
        RoomBake bake(parameters);
        for (int step = 0; step < RoomBake::STEPS; ++step) bake.Step(step);
        room = Keep(key, std::move(bake.room));
    }
    AddBaked(object, "Furniture", room->furniture, nullptr);
    AddBaked(object, "Wall", room->wall, room->wallPaint);
    // The floor adds its own colour to the reflection that shows through it.
    MeshRenderer& floor = AddBaked(object, "Floor", room->floor, room->floorPaint);
    floor.sharedMaterial()->blend = Blend::Additive;
    floor.sortingOrder = FLOOR_SORTING_ORDER;
}

std::vector<std::function<void()>> ShowroomBuilder::PrepareRoom(const Node& parameters) {
    struct Preparing {
        std::string key;
        Node parameters;
        std::optional<RoomBake> bake;
    };
    auto preparing = std::make_shared<Preparing>(Preparing{.key = KeyOf(parameters), .parameters = parameters});
    std::vector<std::function<void()>> pieces;
    for (int step = 0; step < RoomBake::STEPS; ++step) {
        pieces.emplace_back([preparing, step] {
            if (step == 0 && !FindKept(preparing->key)) preparing->bake.emplace(preparing->parameters);
            if (!preparing->bake) return;
            preparing->bake->Step(step);
            if (step + 1 < RoomBake::STEPS) return;
            Keep(preparing->key, std::move(preparing->bake->room));
            preparing->bake.reset();
        });
    }
    return pieces;
}

void ShowroomBuilder::BuildFixture(GameObject& object, const Node& parameters) {
    Furnishing furnishing;
    ReadAs<Fixture>(parameters).AddTo(furnishing);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = ToMesh(furnishing.shape);
    renderer.setSharedMaterial(Coats::MaterialOf(Finish::Paint));
}

}  // namespace vantrel
