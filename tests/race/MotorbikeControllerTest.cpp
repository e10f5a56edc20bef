/*
 * Rides one motorbike over small made-up grounds and compares its state with the forces, gears,
 * surfaces and contacts that should have produced it. Most tests follow one path: start on the
 * proving ground, set a speed or the controls, run frames or seconds, then read the controller's
 * fields. Expected values are worked out from the motorbike's own data where possible, so the
 * checks follow the record that is ridden. Extra ground is passed in as scene text.
 */
#include "race/effects/TireSkidManager.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

using MotorbikeTest = RaceTest;

// The surface is told by the layer alone. From 10 to 30 gives a box centred on z = 20 and 20 long,
// and its slight height keeps it from acting as a step. The leading spaces are part of the YAML
// nesting.
std::string Patch(RoadType surface, float from, float to) {
    return "  Patch:\n    layer: " + std::to_string(Layers::Of(surface)) + "\n    BoxCollider: {center: [0, 0, " +
           std::to_string((from + to) / 2) + "], size: [50, 0.004, " + std::to_string(to - from) + "]}\n";
}

// Centred on z = 25 and 10 deep, so its near face stands at z = 20, where the front of the
// motorbike has to stop.
const std::string WALL_AHEAD = "  Wall:\n    layer: 10\n    BoxCollider: {center: [0, 0, 25], size: [900, 9, 10]}\n";

TEST_F(MotorbikeTest, OneStepOfThrottleOrBrakeFollowsTheForces) {
    StartOnProvingGround("", "A");
    MotorbikeController& bike = motorbike();
    SetSpeed(100);
    RunSeconds(0.5f);  // Through the gear change that the jump in speed causes.

    // The half second has changed the speed, and the sums below start from exactly 100.
    SetSpeed(100);
    bike.setAccelerator(0.5f);
    RunFrames(1);
    // At 100 the torque keeps 1 - 0.0994, about 0.90 of itself, and half throttle halves that. The
    // drag is a tenth of the speed, so 10 is taken off before the frame time multiplies the rest.
    const float drive = (bike.torque + bike.torqueOffset1) * (1 - 100 * 9.943182f / 10000) * 0.5f;
    EXPECT_NEAR(bike.speed.now, 100 + (drive - 100 * 0.1f) * FRAME, 1e-3);

    SetSpeed(100);
    bike.setBrake(1);
    RunFrames(1);
    const float braking = (bike.brakeTorque + bike.brakeTorqueOffset1) * (1 - 100 * 1.088701f / 10000);
    EXPECT_NEAR(bike.speed.now, 100 - (braking + 100 * 0.1f) * FRAME, 1e-3);
    EXPECT_NEAR(bike.tireLock, 1, 1e-5);

    RunSeconds(5);
    EXPECT_EQ(bike.speed.now, 0) << "a brake stops the motorbike, and never turns it round";
    // A first vertex that has left zero is taken as the sign that the locked tire drew a mark.
    EXPECT_NE(TireSkidManager::instance()->vertices[0], Vector3(0));
}

TEST_F(MotorbikeTest, ChangesUpAtOnceAndDownOnlyBelowTheGap) {
    StartOnProvingGround("", "A");
    MotorbikeController& bike = motorbike();
    const float fourthGear = bike.v.m_changeGearSpeeds[3];
    // The order counts, as each step starts in the gear that the last one left. With a change at
    // 150, 152 gives fourth, 142 keeps it, and 139 drops to third.
    const struct {
        float speed;
        int gear;
    } steps[] = {{fourthGear + 2, 4}, {fourthGear - 8, 4}, {fourthGear - 11, 3}};
    for (const auto& step : steps) {
        bike.speed.now = step.speed;
        RunFrames(1);
        EXPECT_EQ(bike.gearPosition, step.gear) << step.speed;
    }
    EXPECT_LT(bike.clutch, 1);

    bike.setAccelerator(1);
    ASSERT_TRUE(RunUntil([&] { return bike.speed.now == bike.speed.totalTopSub(); }));
    // At the cap the revs swap between two values from frame to frame. Their sum is tested because
    // either may come first.
    const float revs = bike.nowRPMRatio;
    RunFrames(1);
    EXPECT_FLOAT_EQ(revs + bike.nowRPMRatio, 1 + MotorbikeController::OVER_RPM_RATIO) << "the limiter flutters";
}

TEST_F(MotorbikeTest, AVariatorOverRevsFromAStandstillAndThenFollowsTheSpeed) {
    StartOnProvingGround();
    MotorbikeController& bike = motorbike();
    bike.CVT = true;
    bike.torque = 12;
    bike.setAccelerator(1);
    RunSeconds(2);
    // On the line checked below, 0.99 would need almost 99% of the top speed, so this early
    // reading must come from the over-revving. On that line half the top speed gives 0.55.
    EXPECT_GT(bike.nowRPMRatio, 0.99f);
    RunSeconds(5);
    EXPECT_NEAR(bike.nowRPMRatio, 0.1f + 0.9f * bike.speed.now / bike.speed.totalTop(), 1e-3);
}

TEST_F(MotorbikeTest, TurnsOnTheCircleThatItsGripAllowsAndLeansIntoIt) {
    StartOnProvingGround();
    MotorbikeController& bike = motorbike();
    // The cap holds the speed at 80 under full throttle; the radius depends on the square of the
    // speed, so a drift would blur the circle.
    bike.speed.topSubOffset1 = 80 - bike.speed.totalTop();
    SetSpeed(80);
    bike.setAccelerator(1);
    bike.handle.target = -1;

    Bounds path;
    // Steering and lean settle first, so that the way into the turn does not widen the recorded
    // path.
    RunSeconds(2);
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames(1);
        path.Encapsulate(root().position());
    }
    // A resistance of 640 would give 4.5 degrees, and a wheelbase of 1.4 then a radius of about
    // 17.8. Half the width of the path equals the radius once the circle has closed.
    const float turnAngle = 45 * bike.totalCurveResistance() / (80 * 80);
    EXPECT_NEAR(path.size().x / 2, bike.wheelBase / std::tan(turnAngle * DEGREES_TO_RADIANS), 0.3f);
    EXPECT_LT(path.center().x, 0);
    EXPECT_NEAR(bike.lean.nowAngle, -bike.lean.maxAngle, 0.1f);
    EXPECT_GT(root().right().y, 0.5f) << "leaning left lifts the right side";
}

TEST_F(MotorbikeTest, DirtBuildsUpWithTheDistanceAndWearsOffTwiceAsFast) {
    StartOnProvingGround(Patch(RoadType::NormalDirt, 10, 30));
    MotorbikeController& bike = motorbike();
    SetSpeed(50);
    bike.setAccelerator(1);
    // Measures by the front wheel, not the root, since the distances below count from where that
    // wheel meets the patch.
    const auto rideTo = [&](float z) {
        RunUntil([&] { return bike.model->position.frontWheelBottom->position().z >= z; });
    };

    rideTo(20);
    EXPECT_EQ(bike.road, RoadType::NormalDirt);
    // Ten of the twenty metres are ridden, which makes half. The build-up is complete at z = 30,
    // and at twice the pace five metres beyond bring it back to half and ten to nothing.
    EXPECT_NEAR(bike.roadNormalDirtResistance.resistance, 0.5f, 0.03f);
    EXPECT_NEAR(bike.v.r_roadResistance.curveResistanceOffset, -50, 4);
    EXPECT_NEAR(bike.v.r_wheelColor.a, 0.5f * 100 / 255, 0.02f);
    rideTo(35);
    EXPECT_NEAR(bike.roadNormalDirtResistance.resistance, 0.5f, 0.06f);
    rideTo(42);
    EXPECT_EQ(bike.v.r_roadResistance.resistance, 0);
    EXPECT_EQ(bike.roadDirtEnterCount, 1);
}

TEST_F(MotorbikeTest, FliesWithoutDriveOffALedgeAndLandsOnItsSprings) {
    StartOnProvingGround("  Ledge:\n    layer: 11\n    BoxCollider: {size: [20, 4, 20]}\n");
    MotorbikeController& bike = motorbike();
    // The box is 4 high around the origin, so the ride starts on its top at y = 2 and runs off its
    // edge at z = 10.
    ASSERT_NEAR(root().position().y, 2, 1e-3);
    bike.speed.topSubOffset1 = 25 - bike.speed.totalTop();
    bike.setAccelerator(1);

    ASSERT_TRUE(RunUntil([&] { return bike.wheelOnGround == MotorbikeController::NoWheel; }));
    // The force is read a frame after the wheels are seen to have left the ground, so that it was
    // worked out in the air.
    RunFrames(1);
    EXPECT_EQ(bike.accelerationForce, 0);
    // A negative value is a spring pressed in by the landing; it must show before the half second
    // that lets it come back to exactly zero.
    EXPECT_TRUE(RunUntil([&] { return bike.v.sh_position < 0; }, 1));
    RunSeconds(0.5f);
    EXPECT_EQ(bike.wheelOnGround, MotorbikeController::BothWheels);
    EXPECT_NEAR(root().position().y, 0, 1e-3);
    EXPECT_EQ(bike.v.sh_position, 0);
}

TEST_F(MotorbikeTest, AWallTakesSpeedByItsAngleAndNeverGivesAny) {
    StartOnProvingGround();
    // The loss follows the squared cosine between travel and wall: along it nothing, at 45 degrees
    // half, head on everything. The third normal points along the travel and must not add speed,
    // and a second head-on contact must not push the speed below zero.
    const struct {
        Vector3 normal;
        int contacts;
        float speedAfter;
    } cases[] = {
        {{1, 0, 0}, 1, 100}, {{0.7071f, 0, -0.7071f}, 1, 50}, {{0.7071f, 0, 0.7071f}, 1, 100}, {{0, 0, -1}, 2, 0}};
    for (const auto& each : cases) {
        SetSpeed(100);
        for (int i = 0; i < each.contacts; ++i) motorbike().RoadLimitProcess(each.normal, {}, 0, false);
        RunFrames(1);
        EXPECT_NEAR(motorbike().speed.now, each.speedAfter, 0.3f);
        // Clears what the contacts left behind before the next case sets its own speed.
        motorbike().speed.Reset();
        RunSeconds(2);
    }
}

TEST_F(MotorbikeTest, StopsAtAWallAndCanSteerAwayFromIt) {
    StartOnProvingGround(WALL_AHEAD);
    SetSpeed(100);
    motorbike().setAccelerator(1);
    RunSeconds(4);
    EXPECT_NEAR(motorbike().model->position.front->position().z, 20, 0.3f);

    // The throttle is still open, so the nose has to swing more than 72 degrees from the wall
    // while the motorbike pushes against it.
    motorbike().handle.target = 1;
    EXPECT_TRUE(RunUntil([&] { return root().forward().z < 0.3f; }, 10)) << "two of the schemes have no reverse";
}

TEST_F(MotorbikeTest, TwoThatTouchKeepTheContactAndTheirComputerRidersTheOtherMotorbike) {
    race.emplace(TrialRace::Options{.racers = 2});
    race->Start();
    MotorbikeModel& rival = *race->manager().AILinks[0]->motorbike->model;
    MotorbikeModel& player = *motorbike().model;
    // With this cleared the player no longer counts as ridden by the computer, which the check for
    // a null transform below relies on.
    player._AIController = nullptr;
    root().setPosition(rival.root->position() + rival.root->right() * 0.3f);
    RunFrames(1);

    EXPECT_EQ(rival.motorbike->otherMotorbikeHitCount, 1);
    EXPECT_EQ(rival._transform.get(), player.root.get());
    EXPECT_EQ(player._transform.get(), nullptr) << "only a computer rider hears of the other motorbike";
    for (const MotorbikeModel* each : {&rival, &player}) {
        const Vector3 away = each->root->position() - (each == &rival ? player : rival).root->position();
        EXPECT_GT(glm::dot(each->_contactPoint.normal, away), 0) << "the normal points at the one that is told";
        EXPECT_LT(glm::distance(each->_contactPoint.point, each->root->position()), 2);
    }
}

TEST_F(MotorbikeTest, TheRearTireSlipsAtTheSignalOnlyWhileTheRevsAreHeld) {
    StartOnProvingGround();
    MotorbikeController& bike = motorbike();
    EXPECT_FALSE(bike.neutralRPMEnable()) << "there is no slip from idle";

    for (const float holdTime : {0.3f, 1.1f}) {
        bike.setNeutralRPMEnable(true);
        bike.setAccelerator(1);
        RunFrames(2);
        bike.setNeutralRPMEnable(false);
        RunSeconds(holdTime);
        // The slip lasts longer than 0.3 and less than 1.1 seconds after the signal, so only the
        // first pass still finds it. Easing the throttle then ends it at once.
        EXPECT_EQ(bike.tireSlip > 0, holdTime < 1);
        bike.setAccelerator(0.5f);
        RunFrames(1);
        EXPECT_EQ(bike.tireSlip, 0);
        EXPECT_FALSE(bike.neutralRPMEnable());
    }
}

TEST_F(MotorbikeTest, AWheelieAddsTorqueAndComesDownWhenTheThrottleCloses) {
    StartOnProvingGround();
    MotorbikeController& bike = motorbike();
    bike.speed.topSubOffset1 = 20 - bike.speed.totalTop();
    bike.setAccelerator(1);
    bike.StartRoutine(bike.WillyProcess());
    ASSERT_TRUE(RunUntil([&] { return bike.willy.nowAngle > 15; }, 600));
    EXPECT_GT(bike.torqueOffset3, 0);
    // The sine of 15 degrees is about 0.26, so the visible model has to tilt along with the angle.
    EXPECT_GT(bike.model->render->forward().y, 0.2f);

    bike.setAccelerator(0);
    RunSeconds(0.5f);
    EXPECT_EQ(bike.willy.nowAngle, 0);
}

TEST_F(MotorbikeTest, GoingOnShowTakesAwayEverythingThatTheRaceMade) {
    StartOnProvingGround();
    // Taken before the show begins, because a Ref tests false once its object is destroyed. The
    // two frames below give the destruction time to happen.
    const Ref<Transform> made[] = {motorbike().model->root, motorbike().model->render, motorbike().v.pt_shadow};
    motorbike().InitializeShow({1, 0, 2}, {0, 90, 0}, true);
    rider().InitializeShow(motorbike(), RiderController::ShowType::IdleOnly);
    RunFrames(2);
    for (const Ref<Transform>& part : made) EXPECT_FALSE(part);
    EXPECT_TRUE(IsNear(rider().transform().position(), motorbike().modelOriginal->riderPosition->position()));
}

}  // namespace
}  // namespace vantrel
