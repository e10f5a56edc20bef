/*
 * Feeds touches, pointer moves and wheel turns to a TouchRotationZoom and sums the rotation and
 * zoom it reports. The scene has a target in the middle of the view and a child of it to the
 * right, each with a collider, so a gesture can begin on the target, beside it or on nothing.
 */
#include "foundation/tools/TouchRotationZoom.h"

#include "support/EngineTest.h"

namespace vantrel {
namespace {

struct Rig : TouchRotationZoom {
    void OnRotationTouch(Vector2 delta, TouchPhase) override { turned += delta.x; }
    void OnZoomTouch(float delta, TouchPhase) override { zoomed += delta; }

    float turned = 0;
    float zoomed = 0;
};

const Vector2 ON_TARGET(640, 360), ON_CHILD(900, 360), ON_NOTHING(20, 20);

class TouchRotationZoomTest : public EngineTest {
protected:
    TouchRotationZoomTest() {
        rig.activeTarget = Spawn(R"(
position: [0, 0, 5]
layer: 7
BoxCollider: {}
children: {Child: {position: [2, 0, 0], BoxCollider: {}}})")
                               .transform();
        // The rig is spawned inactive so that its target is set before it is first enabled.
        rig.gameObject().SetActive(true);
    }

    // Press and move fall in separate frames so that the move has an earlier position to be
    // measured from. The finger stays down afterwards.
    static void Drag(int finger, const Vector2& from, float pixels) {
        InputFeed::PressTouch(finger, from);
        RunFrames(1);
        InputFeed::MoveTouch(finger, from + Vector2(pixels, 0));
        RunFrames(1);
    }

    Rig& rig = Spawn("{active: false, Camera: {}}").AddComponent<Rig>();
};

TEST_F(TouchRotationZoomTest, ADragTurnsAndRunsOnUntilTheMomentumIsSpent) {
    Drag(0, ON_TARGET, 128);
    EXPECT_FLOAT_EQ(rig.turned, 50);

    InputFeed::ReleaseTouch(0);
    RunFrames(1);
    // The first frame after release still adds 40 * 0.64 = 25.6.
    EXPECT_NEAR(rig.turned, 50 + 40 * 0.8f * 0.8f, 1e-3f);
    RunSeconds(2);
    rig.turned = 0;
    RunFrames(1);
    EXPECT_EQ(rig.turned, 0);
}

TEST_F(TouchRotationZoomTest, OnlyAFirstFingerOnTheTargetItselfStartsAGesture) {
    Drag(2, ON_TARGET, 100);
    Drag(0, ON_CHILD, 100);
    InputFeed::ReleaseTouch(0);
    RunFrames(1);
    Drag(0, ON_NOTHING, 10);
    // Finger 0 is already down on nothing, so finger 1 is a second finger and cannot start a
    // gesture even on the target.
    Drag(1, ON_TARGET, 100);
    EXPECT_EQ(rig.turned, 0);
    EXPECT_EQ(rig.zoomed, 0);
}

TEST_F(TouchRotationZoomTest, APinchOrTheWheelZoomsWithoutTurning) {
    Drag(0, ON_TARGET, 0);
    // Once the first finger holds the target, the second may land elsewhere.
    Drag(1, ON_CHILD, 128);
    EXPECT_NEAR(rig.zoomed, 1, 1e-4f);
    EXPECT_EQ(rig.turned, 0);

    InputFeed::ReleaseAll();
    for (const Vector2& pointer : {ON_NOTHING, ON_TARGET}) {
        rig.zoomed = 0;
        InputFeed::MovePointer(pointer);
        InputFeed::TurnWheel(1);
        RunFrames(2);
        EXPECT_EQ(rig.zoomed > 0, pointer == ON_TARGET);
    }
}

}  // namespace
}  // namespace vantrel
