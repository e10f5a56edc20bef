/*
 * Checks rays, contacts and triggers against geometry whose answers can be worked out by hand.
 * Bodies are boxes carrying a log component that records the callbacks physics sends; the cases
 * place them, run a number of fixed steps and then compare positions and logs. Meshes are built
 * from raw vertices and indices, where the winding of a triangle decides which side is solid.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class ContactLog final : public Component {
public:
    // One entry for each collision entered, so its size also counts how often contact began.
    std::vector<Vector3> normals;
    int triggersEntered = 0;
    int triggersStayed = 0;

private:
    void CollisionEntered(const Collision& collision) override { normals.push_back(collision.contact.normal); }
    void TriggerEntered(Collider&) override { ++triggersEntered; }
    void TriggerStayed(Collider&) override { ++triggersStayed; }
};

class PhysicsTest : public EngineTest {
protected:
    ContactLog& SpawnBody(const Vector3& position) {
        // Half the box measures 0.5, 0.5 and 1 along x, y and z; the distances in the cases build
        // on that.
        GameObject& body = Spawn("{Rigidbody: {collidesWith: all}, BoxCollider: {size: [1, 1, 2]}}");
        body.transform().setPosition(position);
        return body.AddComponent<ContactLog>();
    }

    static void AddMesh(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices) {
        GameObject::Create("Mesh").AddComponent<MeshCollider>().mesh =
            std::make_shared<CollisionMesh>(vertices, indices);
    }

    // A frame exactly as long as the fixed step runs physics once, so the count of frames is the
    // count of steps.
    static void RunSteps(int count) { RunFrames(count, Time::fixedDeltaTime); }
};

TEST_F(PhysicsTest, ABoxFarAwayAndTurnedGivesItsExactAxis) {
    const Transform& line = Spawn(
                                "{position: [1830, 40, -2710], rotation: [3, 127, 0], layer: 20, BoxCollider: {size: "
                                "[30, 9, 0.2], isTrigger: true}}")
                                .transform();
    // Two units in front of a wall whose face lies at 0.1, so the slanted ray travels 1.9 * 1.044,
    // about 1.98: within 5 but beyond 1.
    const Vector3 start = line.TransformPoint({4, 1, -2});
    const Vector3 slanted = line.forward() + line.right() * 0.3f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(start, slanted, hit, 5, LayerMask::Of({20})));
    // Compared without tolerance, although the box is turned and far from the origin. It is a
    // trigger too, and rays still hit it.
    EXPECT_EQ(hit.normal, -line.forward());
    EXPECT_EQ(hit.transform(), &line);

    EXPECT_FALSE(Physics::Raycast(start, slanted, hit, 1, LayerMask::All())) << "too short";
    EXPECT_FALSE(Physics::Raycast(start, slanted, hit, 5, LayerMask::Of({10}))) << "another layer";
    EXPECT_FALSE(Physics::Raycast(line.position(), slanted, hit, 5, LayerMask::All())) << "from inside";
    EXPECT_FALSE(Physics::Raycast(start, {0, 0, 0}, hit, 5, LayerMask::All())) << "no direction";
}

TEST_F(PhysicsTest, NoRayFallsThroughTheSeamsOfASlope) {
    constexpr std::uint32_t SIDE = 20;
    const auto heightAt = [](float x) { return (x - 1000) / 4; };
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < SIDE * SIDE; ++i) {
        const auto x = static_cast<float>(1000 + i % SIDE);
        const std::uint32_t row = i / SIDE;
        vertices.emplace_back(x, heightAt(x), row);
        // The last point of a row and the last row start no square. Point 0 gives the triangles 0,
        // 20, 1 and 1, 20, 21, wound so that their front faces up.
        if (i % SIDE + 1 < SIDE && row + 1 < SIDE)
            indices.insert(indices.end(), {i, i + SIDE, i + 1, i + 1, i + SIDE, i + SIDE + 1});
    }
    AddMesh(vertices, indices);

    RaycastHit hit;
    for (int i = 0; i < 1000; ++i) {
        // Range leaves out 38, so x and z run from 0 to 18.5 in halves. Those starts lie on
        // corners, edges and diagonals, right where a ray could slip between two triangles.
        const Vector3 start(1000 + static_cast<float>(Random::Range(0, 38)) / 2, 2000,
                            static_cast<float>(Random::Range(0, 38)) / 2);
        ASSERT_TRUE(Physics::Raycast(start, {0, -1, 0}, hit, 4000, LayerMask::All()));
        EXPECT_NEAR(hit.point.y, heightAt(start.x), 1e-3f);
    }
    // At x = 1005 the slope is 1.25 high, so this ray meets it from below, where the triangles
    // show their backs.
    EXPECT_FALSE(Physics::Raycast({1005, -9, 5}, {0, 1, 0}, hit, 99, LayerMask::All())) << "from behind";
}

TEST_F(PhysicsTest, OverlappingBodiesArePushedApartAndToldOnce) {
    ContactLog& left = SpawnBody({0, 0, 0});
    ContactLog& right = SpawnBody({0.6f, 0.2f, 0.5f});
    RunSteps(5);
    // The boxes overlap by 0.4 in x, 0.8 in y and 1.5 in z. They part along the smallest, and each
    // moves half of it: 0.2.
    EXPECT_TRUE(IsNear(left.transform().position(), {-0.2f, 0, 0}));
    EXPECT_TRUE(IsNear(right.transform().position(), {0.8f, 0.2f, 0.5f}));
    EXPECT_EQ(left.normals, std::vector{Vector3(-1, 0, 0)});
    EXPECT_EQ(right.normals, std::vector{Vector3(1, 0, 0)});

    // Moved away for one step and back for the next, so a new contact begins and is told a second
    // time.
    for (const float x : {5.0f, 0.0f}) {
        right.transform().setPosition({x, 0, 0});
        RunSteps(1);
    }
    EXPECT_EQ(left.normals.size(), 2);
}

TEST_F(PhysicsTest, AThinWallPushesABodyBackToItsOwnSide) {
    // The same triangle in both windings makes a wall without thickness that is solid from both
    // sides.
    AddMesh({{0, -5, -9}, {0, 5, 0}, {0, -5, 9}}, {0, 1, 2, 0, 2, 1});
    ContactLog& west = SpawnBody({-0.2f, 0, 3});
    ContactLog& east = SpawnBody({0.2f, 0, -3});
    RunSteps(3);
    // The box reaches 0.3 through the wall. It is pushed back by that much, to -0.5, because its
    // centre is still on the west side.
    EXPECT_TRUE(IsNear(west.transform().position(), {-0.5f, 0, 3}));
    EXPECT_TRUE(IsNear(east.transform().position(), {0.5f, 0, -3}));
    EXPECT_EQ(east.normals, std::vector{Vector3(1, 0, 0)});
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesAndMovesNothing) {
    ContactLog& sensor = SpawnBody({0, 0, 0});
    ContactLog& passer = SpawnBody({0.5f, 0, 0});
    // One trigger of the two is enough to make the pair pass through each other, and both are
    // told.
    sensor.GetComponent<BoxCollider>()->isTrigger = true;
    RunSteps(3);
    for (const ContactLog* log : {&sensor, &passer}) {
        EXPECT_EQ(log->triggersEntered, 1);
        // Three steps: the first enters, the other two stay.
        EXPECT_EQ(log->triggersStayed, 2);
        EXPECT_TRUE(log->normals.empty());
    }
    EXPECT_EQ(passer.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace vantrel
