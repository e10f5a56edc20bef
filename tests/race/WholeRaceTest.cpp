/*
 * Runs complete races and long stretches of them, and checks rules that must hold whatever the
 * riders do: they stay on the circuit, keep apart, finish, repeat under one seed and stand still
 * in a pause. Further tests set up one situation each for the grid, mileage, upgrades, rubber band
 * and cameras. A race is built first and started afterwards, and some checks belong between those
 * two steps. Two helpers turn a motorbike's state into a place on the circuit and a count of lines
 * passed.
 */
#include "content/circuit/CircuitLayout.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "foundation/tools/CTime.h"
#include "race/ai/AIController.h"
#include "race/camera/InGameCameraEffect.h"
#include "race/camera/MotorbikeCamera.h"
#include "race/road/RoadData.h"
#include "support/AllocationCount.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

const CircuitLayout& LayoutOf(const std::string& map) {
    return *Resources::Load<CircuitLayout>("Circuits/" + map);
}

// Clearance counts outward from the wall, so it is negative on the road, and 0.3 is the slack for
// a body pressed against it. Height is taken from the centre of the nearest section, with room
// above for a jump.
testing::AssertionResult IsOnCircuit(const MotorbikeController& motorbike, const CircuitLayout& layout) {
    const Vector3 position = motorbike.model->position.bottom->position();
    const CircuitLayout::Place place = layout.Locate(position);
    const float height = position.y - layout.section(place.section).centre.y;
    if (place.clearance < 0.3f && height > -0.5f && height < 4) return testing::AssertionSuccess();
    return testing::AssertionFailure() << place.clearance << " m beyond the wall and " << height
                                       << " m above the road, at section " << place.section;
}

/// Lines passed since the start, by the ranking's own value.
float Progress(const MotorbikeController& motorbike, const RoadData& road) {
    const float laps = std::floor(motorbike.positionValue / 1e6f);
    return laps * static_cast<float>(road.count()) + std::floor((motorbike.positionValue - laps * 1e6f) / 100);
}

class WholeRaceTest : public RaceTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(WholeRaceTest, TenRidersFinishTwoCleanLaps) {
    const auto [class_, framesPerSecond] = GetParam();
    // The longest step is the hardest and the cheapest, so it tries every circuit. The others take them in turns.
    std::vector<std::string> maps = TrialRace::MapNames();
    // Whole division gives 0 for 60 frames and 1 for 144, so the two rates ride neighbouring maps
    // of the list, and the class shifts both. The remainder wraps past the end.
    if (framesPerSecond > 15) maps = {maps[(GameData::ClassToInt(class_) + framesPerSecond / 100) % maps.size()]};
    for (const std::string& map : maps) {
        SCOPED_TRACE(map);
        race.emplace(
            TrialRace::Options{.mapName = map, .class_ = class_, .step = 1.0f / static_cast<float>(framesPerSecond)});
        race->Start();
        const std::vector<LinkController*>& links = race->manager().allLinks;
        // Everyone begins with the player's value; the grid is short enough for the limit of 10
        // lines to cover the difference in the first frame.
        std::vector<float> progress(links.size(), Progress(motorbike(), *race->manager().roadData));
        for (int frame = 0; !race->isOver(); ++frame) {
            race->Step();
            for (std::size_t i = 0; i < links.size(); ++i) {
                const MotorbikeController& bike = *links[i]->motorbike;
                const float now = Progress(bike, *race->manager().roadData);
                // The exchange stores the new value and hands back the old one, so each frame is
                // compared with the one before it. The limit works both ways and catches a fall as
                // well as a leap.
                ASSERT_NEAR(now, std::exchange(progress[i], now), 10) << "the ranking jumped";
                // About three times a second at each rate: every 5th, 20th or 48th frame.
                if (frame % (framesPerSecond / 3) == 0) ASSERT_TRUE(IsOnCircuit(bike, LayoutOf(map)));
                // Starting below i takes each pair once and never compares a motorbike with
                // itself.
                for (std::size_t j = 0; j < i; ++j) {
                    ASSERT_GT(glm::distance(bike.model->position.bottom->position(),
                                            links[j]->motorbike->model->position.bottom->position()),
                              0.1f);
                }
            }
        }
        float offRoad = 0;
        int wallHits = 0;
        for (const TrialRace::Record& record : race->records()) {
            EXPECT_TRUE(record.finished);
            if (class_ == "C") EXPECT_TRUE(record.bestLap > 50 && record.bestLap < 100) << record.bestLap;
            offRoad += record.offRoadShare();
            wallHits += record.wallHits;
        }
        const auto racers = static_cast<float>(race->records().size());
        // Both limits are averages over the field, so one rider may do worse if the others make up
        // for it. Ten racers may hit walls ten times in all.
        EXPECT_LT(offRoad / racers, 0.02f);
        EXPECT_LE(static_cast<float>(wallHits) / racers, 1.f);
    }
}

// Fifteen cases: the five at 15 frames ride every map, the other ten one map each.
INSTANTIATE_TEST_SUITE_P(EveryClassAndStep, WholeRaceTest,
                         testing::Combine(testing::Values("C", "B", "A", "S", "SS"), testing::Values(15, 60, 144)));

TEST_F(RaceTest, NoWallLetsAMotorbikeThroughAtFullSpeedAndTheLongestStep) {
    race.emplace(TrialRace::Options{
        .mapName = "Alpine Pass", .class_ = "SS", .racers = 1, .step = 1 / 15.f, .computerRidesPlayer = false});
    race->Start();
    const CircuitLayout& layout = LayoutOf("Alpine Pass");
    // Raised to the speed of the attempts, so that the motorbike's own top does not slow them.
    motorbike().speed.top = 390;
    for (int attempt = 0; attempt < 400; ++attempt) {
        const CircuitLayout::Section& from = layout.section(attempt * 7);
        root().setLocalPosition(from.centre);
        // 37 shares no factor with 360, so 360 attempts pass before a heading relative to the road
        // comes back.
        root().setForward(Euler(0, static_cast<float>(attempt) * 37, 0) * from.forward);
        // The remembered positions and directions are moved along with the root. Left at the last
        // attempt's place, they would make the jump look like a distance ridden.
        motorbike().v.f_v3rForward.now = motorbike().model->position.front->position();
        motorbike().v.m_translateForwardTarget = motorbike().translateForward = root().forward();
        motorbike().v.g_v3rFrontWheel.now = motorbike().v.g_v3rRearWheel.now = from.centre;
        motorbike().speed.Reset();
        race->Step();
        // Set after one step at rest, so that the full speed begins from a state already settled
        // at the new place.
        SetSpeed(390);
        for (int frame = 0; frame < 30; ++frame) race->Step();
        ASSERT_TRUE(IsOnCircuit(motorbike(), layout)) << "attempt " << attempt;
    }
    // More than one hit for each attempt on average shows that the walls were really met; without
    // it, riding along the open road would pass as well.
    EXPECT_GT(motorbike().roadLimitHitCount, 400);
}

TEST_F(RaceTest, APauseMovesNobodyAndARaceAllocatesNothing) {
    race.emplace(TrialRace::Options{.class_ = "A"});
    race->Start();
    // The condition never holds, so this simply rides for the whole limit.
    RunUntil([] { return false; }, 12);

    // Gathers the player's lap time and, for each rider, the position and two speeds. The
    // comparison is exact, so even a tiny drift during the pause fails.
    const auto state = [&] {
        std::vector<float> values{motorbike().resultBoard.CalculateNowLapTime().time()};
        for (const LinkController* link : race->manager().allLinks) {
            const MotorbikeController& bike = *link->motorbike;
            const Vector3 position = bike.model->root->position();
            values.insert(values.end(), {position.x, position.y, position.z, bike.speed.now, bike.followSpeed.diff});
        }
        return values;
    };
    // Two that overlap as the pause begins are not even moved apart.
    root().setPosition(race->manager().AILinks[0]->motorbike->model->root->position() + Vector3(0.1f, 0, 0));
    CTime::instance().timeScale = 0;
    const std::vector<float> before = state();
    RunFrames(30);
    EXPECT_EQ(state(), before);

    CTime::instance().timeScale = 1;
    int framesThatAllocate = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const std::size_t count = AllocationCount();
        race->Step();
        // Counts frames and not allocations, so a frame with many weighs the same as a frame with
        // one. The limit is under 5% of the 600.
        framesThatAllocate += AllocationCount() != count;
    }
    EXPECT_LT(framesThatAllocate, 30) << "only a sound or a cloud of dust that is new may allocate";
}

TEST_F(RaceTest, TheSeedDecidesTheRace) {
    const auto hashOf = [&](int seed) {
        // Seeded before the race is built, so that draws made during construction are covered too.
        Random::Seed(seed);
        race.emplace(TrialRace::Options{.step = 0.02f});
        race->Start();
        RunUntil([] { return false; }, 20);
        return race->stateHash();
    };
    hashOf(5);  // The first race also makes the managers, and wears the tires.
    GameData::instance().Initialize(true);
    const std::uint64_t first = hashOf(1);
    EXPECT_EQ(hashOf(1), first);
    // Guards against a hash that stays the same whatever happens, which would satisfy the line
    // above.
    EXPECT_NE(hashOf(2), first);
}

TEST_F(RaceTest, ThePlayerStartsLastAndPaysOnlyForWhatHeRode) {
    race.emplace(TrialRace::Options{.racers = 4});
    const InGameManager& manager = race->manager();
    ASSERT_EQ(manager.AILinkCount(), 3);
    EXPECT_EQ(manager.userLink, manager.allLinks.back());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsNear(manager.motorbikePhysicsRoots[i]->position(), LayoutOf("Harbour").GridSlot(i + 1), 1));
    }
    // The penalty is charged as soon as the race exists, and the distance really ridden takes its
    // place later. Leaving early thus costs the penalty.
    EXPECT_EQ(GameData::instance().mileage.value(), InGameManager::PENALTY_MILEAGE);

    race->Start();
    ASSERT_TRUE(RunUntil([&] { return motorbike().mileage > 200; }));
    race->manager().SetMileage();
    // Held across the change of scene, so that its state can still be read when the race is gone.
    const Ref<MotorbikeController> kept = motorbike();
    WriteAsset("Scenes/Empty.yaml", "children: {}");
    Scenes::Load("Empty");
    RunFrames(3);
    // Leaving after the mileage was set keeps the ridden 200 and does not bring the penalty back.
    EXPECT_EQ(GameData::instance().mileage.value(), 200);
    EXPECT_FALSE(kept->play);
}

TEST_F(RaceTest, UpgradesOilAndTiresAreInPlaceBeforeTheGearsAreSet) {
    race.emplace(TrialRace::Options{.racers = 1});
    GameData& data = GameData::instance();
    // Comes before SetMotorbike, which takes the upgrades into account while it sets up the
    // motorbike.
    data.AddUpgradeSpeedLevel(3);
    PerformanceData oil, tire;
    oil.speed = -8;
    oil.torque = 4;
    tire.speed = 2;
    tire.curve = 30;
    // The second number of each pair scales the part: half of the oil gives speed -4 and torque 2,
    // the full tire speed 2 and curve 30. Together the speed loses 2, as checked below.
    race->manager().SetMotorbike(motorbike(), 0, {}, {0, 0, 1}, {&oil, 0.5f}, {&tire, 1}, rider(),
                                 *race->player().input, true);

    const MotorbikeController& bike = motorbike();
    const float top = bike.data->speed + bike.data->upgradeSpeed * 3 / static_cast<float>(bike.data->upgradeSteps());
    EXPECT_FLOAT_EQ(bike.speed.totalTopSub(), top - 2);
    EXPECT_FLOAT_EQ(bike.v.m_changeGearSpeeds[1], top * bike.changeGearSpeedRatios[1]) << "a loss moves no gear";
    EXPECT_EQ(bike.torqueOffset1, 2);
    EXPECT_EQ(bike.curveResistanceOffset1, 30);
}

TEST_F(RaceTest, TheRubberBandHelpsARivalWhoDropsBackAndLetsALeaderGo) {
    race.emplace(TrialRace::Options{.racers = 2, .computerRidesPlayer = false});
    race->Start();
    const LinkController& rival = *race->manager().AILinks[0];
    const float beside = rival.AI->followFrontData().torqueOffset;
    // The two start almost level, where the help is close to its full value; the tenth allows for
    // the gap on the grid.
    EXPECT_NEAR(rival.motorbike->torqueOffset2, beside, beside * 0.1f);

    // The player stays behind without controls while the rival rides off, far enough for its help
    // to fall to nothing.
    motorbike().accelerationBrakeHandleEnable = false;
    ASSERT_TRUE(RunUntil([&] { return rival.motorbike->mileage > 250; }));
    EXPECT_EQ(rival.motorbike->torqueOffset2, 0);

    // Only the lap count moves the player ahead, without riding there. The rival is then far
    // behind, and both offsets add up.
    motorbike().resultBoard.lap = 3;
    RunFrames(2);
    EXPECT_FLOAT_EQ(rival.motorbike->torqueOffset2, beside + rival.AI->followBackwardData().torqueOffset);
}

TEST_F(RaceTest, EveryViewShowsTheMotorbikeAndPutsTheHudBack) {
    StartOnProvingGround();
    SetSpeed(100);
    motorbike().handle.target = 1;
    const InGameCameraEffect& effect = *InGameCameraEffect::instance();
    MotorbikeCamera& rig = *effect.motorbikeCamera;
    Transform& hud = GameObject::Create("Action").transform();
    rig.Initialize(motorbike(), nullptr, 1, &hud, nullptr, nullptr);

    // The rig was initialized with index 1, so the cycle goes to 2, wraps to 0 and ends where it
    // began.
    for (const int expected : {2, 0, 1}) {
        rig.ChangeCamera(false);
        EXPECT_EQ(rig.selectCameraIndex, expected);
    }
    for (int slot = 0; slot < 5; ++slot) {
        // An integer picks a view directly, while the bool above steps through the cycle.
        rig.ChangeCamera(slot);
        RunSeconds(0.5f);
        const Vector3 seen =
            effect.camera->WorldToViewportPoint(motorbike().model->position.bodyBoxColiderCenter->position());
        // The depth keeps the motorbike in front of the camera, and the rectangle allows 0.1 to
        // 0.9 across and 0.05 to 0.75 up.
        EXPECT_TRUE(seen.z > 1 && (Rect{0.1f, 0.05f, 0.8f, 0.7f}.Contains(seen))) << "slot " << slot;
        // The hud is turned in the first three slots and must be back at no rotation in the last
        // two.
        EXPECT_EQ(hud.localRotation() == Quaternion(), slot >= 3);
    }
    EXPECT_EQ(rig.selectCameraIndex, 1);
}

}  // namespace
}  // namespace vantrel
