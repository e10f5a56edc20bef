/*
 * Checks showrooms at three depths: the finished templates against limits on triangles, free space
 * and lighting, one fixture's copies against positions worked out by hand, and the sharing of
 * built rooms. The last case compares pointers to tell a shared mesh or texture from a new one,
 * then contents to show that a room built again is the same room.
 */
#include "content/showroom/Fixture.h"
#include "content/showroom/ShowroomBuilder.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Registry.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using ShowroomTest = EngineTest;

TEST_F(ShowroomTest, EveryRoomIsCheapLitInTheMiddleAndClearOfTheCamera) {
    constexpr int MOST_TRIANGLES = 15'000;
    // Within this horizontal distance of the room's middle, furniture may not rise more than 2 cm
    // from the floor.
    constexpr float ORBIT = 6;
    for (const std::string name : {"Lobby", "Garage", "Shop"}) {
        SCOPED_TRACE(name);
        const Transform& showroom = Resources::LoadTemplate("Prefab/Showroom/" + name)->transform();
        EXPECT_TRUE(showroom.Find("Directional light")->gameObject().GetComponent<Light>());

        int triangles = 0;
        for (const auto* part : showroom.gameObject().GetComponentsInChildren<MeshRenderer>()) {
            triangles += part->mesh->triangleCount();
        }
        EXPECT_LT(triangles, MOST_TRIANGLES);

        const auto rendererOf = [&](const char* path) {
            return showroom.Find(path)->gameObject().GetComponent<MeshRenderer>();
        };
        EXPECT_TRUE(std::ranges::none_of(rendererOf("Room/Furniture")->mesh->vertices, [](const Vector3& point) {
            return point.y > 0.02f && std::hypot(point.x, point.z) < ORBIT;
        }));
        const Image& floor = rendererOf("Room/Floor")->sharedMaterial()->mainTexture->image();
        const int middle = floor.width() / 2;
        // Compares the texture's centre with the point a quarter of the way in from two edges. The
        // green channel stands for brightness and must be more than 30 steps higher in the middle.
        EXPECT_GT(floor.at(middle, middle).g, floor.at(middle / 2, middle / 2).g + 30);
    }
}

TEST_F(ShowroomTest, CopiesCarryTheirPartsLampsAndColoursRoundTheRoom) {
    const auto fixture = ReadAs<Fixture>(Node::Parse(R"(
at: [0, 0, 5]
bearing: 90
count: 2
around: 180
colors: ["#FF0000", "#0000FF"]
parts: [{panel: [1, 2]}, {at: [0, 3, 0], lamp: {toward: [0, 0, -1]}}]
)",
                                                     "test"));
    // The bearing of 90 turns the spot (0, 0, 5) to (5, 0, 0), and the lamp 3 above it lands at
    // (5, 3, 0). Half a turn on, the second copy stands at x = -5, and its lamp's direction, (0,
    // 0, -1) turned by 270 degrees in all, becomes (1, 0, 0). Two panels of two triangles make 4.
    // The right-hand copy takes the first colour, the left-hand one the second, and both face the
    // middle.
    Furnishing furnishing;
    fixture.AddTo(furnishing);

    ASSERT_EQ(furnishing.lamps.size(), 2u);
    EXPECT_TRUE(IsNear(furnishing.lamps[0].position, {5, 3, 0}));
    EXPECT_TRUE(IsNear(furnishing.lamps[1].toward, {1, 0, 0}));
    ASSERT_EQ(furnishing.shape.triangleCount(), 4);
    for (const Shape::Vertex& vertex : furnishing.shape.vertices) {
        const bool isRight = vertex.position.x > 0;
        EXPECT_TRUE(IsNear(vertex.normal, {isRight ? -1 : 1, 0, 0}));
        EXPECT_EQ(vertex.color, isRight ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    }
}

TEST_F(ShowroomTest, ARoomIsMadeOnceForItsParametersAndCanBeMadeAhead) {
    struct Made {
        const MeshRenderer* furniture;
        const MeshRenderer* floor;
    };
    // Each call builds into a new object, so equal pointers in two results can only come from
    // sharing between builds.
    const auto build = [](const Node& parameters) {
        GameObject& room = GameObject::Create("Room");
        ShowroomBuilder::BuildRoom(room, parameters);
        const auto part = [&room](const char* name) {
            return room.transform().Find(name)->gameObject().GetComponent<MeshRenderer>();
        };
        return Made{part("Furniture"), part("Floor")};
    };

    // The shop's room made ahead, in pieces, is the one that the shop's scene gets.
    const Node& shop = Resources::LoadNode("Prefab/Showroom/Shop");
    // The same node that PrepareBuilds comes across inside the shop's tree. The room built from it
    // has to match the one prepared from the whole scene.
    const Node& parameters = shop["children"]["Room"]["build"]["Showroom"];
    const std::vector<Registry::Piece> pieces = Registry::instance().PrepareBuilds(shop);
    ASSERT_GT(pieces.size(), 1u);
    // The room counts as made ahead only once all the pieces have run.
    for (const Registry::Piece& piece : pieces) piece();
    const Made ahead = build(parameters);
    const Made again = build(parameters);
    // Mesh and texture are shared, but each room has a material of its own, so a change to one
    // room's material leaves the others alone.
    EXPECT_EQ(ahead.furniture->mesh, again.furniture->mesh);
    EXPECT_EQ(ahead.floor->sharedMaterial()->mainTexture, again.floor->sharedMaterial()->mainTexture);
    EXPECT_NE(ahead.floor->sharedMaterial(), again.floor->sharedMaterial());

    // Any other parameter makes another room, and only the last few are kept.
    for (const char* polish : {"0.1", "0.2", "0.3", "0.4"}) {
        // The four rooms differ from each other only in their polish, so the whole set of
        // parameters decides which room is found. Together they push the shop's room out of those
        // that are kept.
        const Node other = Node::Parse(std::string("Showroom: {size: [6, 3, 6], polish: ") + polish + "}", "test");
        EXPECT_NE(build(other["Showroom"]).furniture->mesh, ahead.furniture->mesh);
    }
    // A new mesh with equal vertices, colours and floor pixels shows that building depends on the
    // parameters alone, with nothing random or left over from earlier rooms.
    const Made anew = build(parameters);
    EXPECT_NE(anew.furniture->mesh, ahead.furniture->mesh);
    EXPECT_EQ(anew.furniture->mesh->vertices, ahead.furniture->mesh->vertices);
    EXPECT_EQ(anew.furniture->mesh->colors, ahead.furniture->mesh->colors);
    const auto pixelsOf = [](const Made& made) {
        const auto pixels = made.floor->sharedMaterial()->mainTexture->image().pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    EXPECT_EQ(pixelsOf(anew), pixelsOf(ahead));
}

}  // namespace
}  // namespace vantrel
