/*
 * Plays short clips on a bone and flies it along a camera path, then compares poses at chosen
 * times with values worked out by hand. The fixture builds a small tree and two clips: Rise moves
 * the bone from 0 to 10 in height within a second, and Rest holds it at x = 4 and loops.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/CameraPathAnimator.h"
#include "foundation/tools/AnimationTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        AddClip("Rise", {{0, 0, 0}, {0, 10, 0}}, false);
        AddClip("Rest", {{4, 0, 0}}, true);
    }

    void AddClip(const std::string& name, std::vector<Vector3> positions, bool loops) {
        player.clips.push_back(
            std::make_shared<AnimationClip>(AnimationClip{name, 1, loops, {{"Bone", std::move(positions)}}}));
    }

    Animation& player = *Spawn("{Animation: , children: {Hip: {children: {Bone: }}}}").GetComponent<Animation>();
    // Taken from the player's tree, so it must be declared after the player.
    Transform& bone = *player.transform().Find("Hip/Bone");
};

TEST_F(AnimationTest, AClipStopsAtItsEndAndLeavesItsLastPose) {
    EXPECT_FALSE(player.Play("Unknown"));
    player.Play("Rise");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(bone.localPosition(), {0, 5, 0}));
    RunSeconds(0.6f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(IsNear(bone.localPosition(), {0, 10, 0}));

    // Sets the pose at 0.25 s, a height of 2.5, without playing: two seconds later it is
    // unchanged.
    AnimationTool::Motion(player, "Rise", 0.25f);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(bone.localPosition(), {0, 2.5f, 0}));
}

TEST_F(AnimationTest, AQueuedClipFadesInAsTheOneBeforeItEnds) {
    player.Play("Rest");
    player.CrossFade("Rise", 0.2f);
    player.CrossFadeQueued("Rest", 0.2f);
    RunSeconds(0.1f);
    // Halfway through the fade both clips weigh 0.5: x = 4 * 0.5 = 2, and Rise, at height 1 by
    // now, gives 0.5.
    EXPECT_TRUE(IsNear(bone.localPosition(), {2, 0.5f, 0}, 1e-3f));
    RunSeconds(0.6f);
    // The queued fade starts 0.2 s before Rise ends, at 0.8 s. So at 0.7 s Rest is not playing,
    // and at 0.9 s both are.
    EXPECT_FALSE(player.IsPlaying("Rest"));
    RunSeconds(0.2f);
    EXPECT_TRUE(player.IsPlaying("Rest") && player.IsPlaying("Rise"));
    RunSeconds(3);
    EXPECT_TRUE(player.IsPlaying("Rest"));
    EXPECT_TRUE(IsNear(bone.localPosition(), {4, 0, 0}));
}

TEST_F(AnimationTest, ACameraPathIsFlownInItsOwnSpace) {
    auto& path = *Spawn(R"(
position: [100, 0, 0]
rotation: [0, 90, 0]
CameraPathAnimator: {duration: 2, points: [{position: [0, 0, -9]}, {position: [0, 3, 0]}, {position: [0, 0, 9]}]}
)")
                      .GetComponent<CameraPathAnimator>();
    path.target = bone;
    path.Play();
    // The turn of 90 degrees maps the path's own z to the world's x, so its first point at z = -9
    // lies at 100 - 9 = 91.
    EXPECT_TRUE(IsNear(bone.position(), {91, 0, 0}));
    RunSeconds(1);
    EXPECT_TRUE(IsNear(bone.position(), {100, 3, 0}, 1e-3f));
    RunSeconds(1.5f);
    EXPECT_FALSE(path.isPlaying());
    EXPECT_TRUE(IsNear(bone.forward(), {-1, 0, 0}));
}

}  // namespace
}  // namespace vantrel
