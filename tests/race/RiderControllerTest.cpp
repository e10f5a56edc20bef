/*
 * Tests the rider in two layers. The first runs him on a motorbike and watches pedal, hands, legs
 * and idle clips through whole frames. The second builds a bare chain of bones and feeds it two
 * motions with known values, so that frame choice, mixing and offsets can be checked by simple
 * sums.
 */
#include <set>

#include "data/catalogue/MotorbikeData.h"
#include "engine/animation/Animation.h"
#include "foundation/tools/CTime.h"
#include "race/motion/BipDatas.h"
#include "race/rider/RiderModel.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

using RiderTest = RaceTest;

TEST_F(RiderTest, ReversesOnlyFromAReleasedPedalAndKeepsAThrottleThatFollows) {
    StartOnProvingGround();
    rider().setAcceleratorBrake(1);
    RunSeconds(1);
    // Straight from throttle to brake without a release, so three seconds of braking end at rest
    // and not in reverse. The frame at zero below is what opens the way backward.
    rider().setAcceleratorBrake(-1);
    RunSeconds(3);
    EXPECT_EQ(motorbike().speed.now, 0);

    rider().setAcceleratorBrake(0);
    RunFrames(1);
    const float standstill = root().position().z;
    rider().setAcceleratorBrake(-1);
    RunSeconds(3);
    EXPECT_NEAR(motorbike().speed.now, motorbike().reverseTopSpeed, 0.01f) << "reverse rides at its limit";
    EXPECT_LT(root().position().z - standstill, -0.8f) << "about a metre backward in three seconds";

    rider().setAcceleratorBrake(1);
    RunSeconds(1);
    EXPECT_GT(motorbike().speed.now, 5);
}

TEST_F(RiderTest, HangsOffToTheSideThatHeSteersWithHisHandsOnTheGrips) {
    StartOnProvingGround();
    SetSpeed(80);
    rider().setAcceleratorBrake(1);
    const BipController& bip = rider().model->bip;
    for (const float side : {-1.0f, 1.0f}) {
        rider().setHandleTarget(side);
        RunSeconds(1.5f);
        // In the root's own space x stays sideways however far the turn has gone, and the factor
        // makes the same check serve both sides.
        EXPECT_GT(side * root().InverseTransformPoint(bip.bips[Bones::BIP_HEAD]->position()).x, 0.03f);
        EXPECT_TRUE(
            IsNear(bip.bips[Bones::BIP_L_HAND]->position(), motorbike().model->leftHandPosition->position(), 1e-3f));
    }
}

TEST_F(RiderTest, TheDanglingLegReturnsAtThePaceOfItsLastFrameThoughTheClockStops) {
    StartOnProvingGround();
    motorbike().speed.topSubOffset1 = 40 - motorbike().speed.totalTop();
    rider().setAcceleratorBrake(1);
    rider().setHandleTarget(-0.4f);
    // This is a reference and follows the live angle, while the seated pose below is a copy to
    // compare it with.
    const Vector3& leftThigh = rider().model->bip.offsetMotion.bipDatas[Bones::BIP_L_THIGH].eulerAngles();
    const Vector3 seated = motorbike().riderPosition.BIP_L_THIGH;
    ASSERT_TRUE(RunUntil([&] { return !IsNear(leftThigh, seated, 1); }, 120)) << "the inside leg never dangled";

    SetSpeed(5);
    RunFrames(1);
    EXPECT_FALSE(IsNear(leftThigh, seated, 1)) << "one frame of the way back";
    // With no time passing, a step worked out from the current frame would be zero and the leg
    // would hang for ever. The return has to finish on the pace it already had.
    CTime::instance().timeScale = 0;
    RunFrames(18);
    EXPECT_EQ(leftThigh, seated);
    CTime::instance().timeScale = 1;
}

TEST_F(RiderTest, AScooterIsNeverShownWithTheIdlesThatDoNotFitIt) {
    StartOnProvingGround();
    // A copy, so that the change of type does not reach the shared record.
    MotorbikeData scooter = *motorbike().data;
    scooter.type = MotorbikeData::MotorbikeType::Scooter;
    motorbike().data = &scooter;
    motorbike().InitializeShow({}, {}, true);
    rider().InitializeShow(motorbike(), RiderController::ShowType::All);
    const Animation& clips = *rider().modelOriginal->subRoot->gameObject().GetComponent<Animation>();
    EXPECT_TRUE(clips.IsPlaying("Idle Base5"));

    std::set<int> played;
    // 8000 frames of a quarter second make 2000 seconds, long enough for each permitted idle to
    // turn up. The exact set then shows that 2 and 6 never did.
    for (int frame = 0; frame < 8000; ++frame) {
        RunFrames(1, 0.25f);
        for (int idle = 1; idle <= 6; ++idle) {
            if (clips.IsPlaying("Idle" + std::to_string(idle))) played.insert(idle);
        }
    }
    EXPECT_EQ(played, (std::set{1, 3, 4, 5}));
}

class BipTest : public EngineTest {
protected:
    BipTest() {
        Transform* parent = &GameObject::Create("Rig").transform();
        Transform& top = *parent;
        // Each bone becomes the child of the one before, so the rig is one long chain with a
        // transform for each index.
        for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) parent = &GameObject::Create("Bip", parent).transform();
        bip.Initialize(top, "Bip");
        for (int frame = 0; frame < 10; ++frame) {
            // The height equals the frame number, so a bone's height tells which frame was
            // applied.
            rising.bipFrames[frame].bipDatas[0] = {{0, frame, 0}, Euler(0, 90, 0)};
        }
    }

    BipController bip;
    BipMotion still{"Still", 10}, rising{"Rising", 10};
};

TEST_F(BipTest, PicksFramesByTruncationAndPlaysEachOnce) {
    // The ratio spans the last index: 0.99 * 9 is 8.91, cut to 8. Ratios below zero and frames
    // past the end are held at the first and last frame.
    EXPECT_EQ(BipManager::GetFrameByRatio(rising, 0.99f), 8);
    EXPECT_EQ(BipManager::GetFrameByRatio(rising, -1), 0);
    EXPECT_TRUE(bip.Motion(rising, 99));
    EXPECT_EQ(bip.bips[0]->localPosition().y, 9);

    // The counter has already moved on when the call returns, so the pose belongs to frame - 1.
    // The eleventh call answers false and leaves it at 10.
    int frame = 0;
    while (bip.PlayMotion(rising, frame)) EXPECT_EQ(bip.bips[0]->localPosition().y, frame - 1);
    EXPECT_EQ(frame, 10);
}

TEST_F(BipTest, MixesTheBasesAndThenOffsetsEachBoneInItsOwnFrame) {
    bip.base1Motion = &still;
    bip.base2Motion = &rising;
    bip.setBaseMotionFrameRatio(1);
    bip.base1ToBase2CrossFadeRatio = 0.5f;
    bip.offsetMotion.bipDatas[0].setEulerAnglesX(90);
    bip.MixMotion(1);
    // Halfway between heights 0 and 9 is 4.5, and half of the 90 degree yaw is 45. The pitch is
    // applied after that yaw, about the bone's own axis, so its up turns to the yawed forward.
    EXPECT_TRUE(IsNear(bip.bips[0]->localPosition(), {0, 4.5f, 0}));
    EXPECT_TRUE(IsNear(bip.bips[0]->up(), Euler(0, 45, 0) * Vector3(0, 0, 1)));

    // Mixes on top of the pose already there: half of the way from 4.5 to 0 is 2.25.
    bip.MixMotion(still, 0, 0.5f);
    EXPECT_TRUE(IsNear(bip.bips[0]->localPosition(), {0, 2.25f, 0}));
}

TEST_F(BipTest, AddingAMotionReplacesItsNamesake) {
    BipDatas library;
    for (const BipMotion& motion : {still, rising, BipMotion("Still", 3)}) library.AddMotion(motion);
    ASSERT_EQ(library.bipMotions.size(), 2u);
    // The replacement stands at the end, so the old entry was not overwritten in place.
    EXPECT_EQ(library.GetMotion("Still"), &library.bipMotions.back());
    EXPECT_EQ(library.GetMotion("Other"), nullptr);
}

}  // namespace
}  // namespace vantrel
