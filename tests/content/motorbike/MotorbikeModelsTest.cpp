/*
 * Puts a rider on one motorbike of each model and steps the ride through standing, reversing and
 * leaning, measuring hands, feet, fingers and wheels against the design. The fixture's helpers
 * read whichever model the ride shows at that moment, so the same checks serve before and after
 * the ride starts. Later tests need no ride: they count triangles, look at far-off paint, and
 * check that catalogue records, animation clips and newly written design files resolve.
 */
#include <set>

#include "content/motorbike/MotorbikeBuilder.h"
#include "content/motorbike/MotorbikeShapes.h"
#include "content/pictures/ItemPictures.h"
#include "content/rider/RiderFit.h"
#include "content/rider/RidingPosition.h"
#include "content/shapes/MeshDetail.h"
#include "data/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "support/EngineTest.h"
#include "support/TestRide.h"

namespace vantrel {
namespace {

class MotorbikeModels : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs before every one of them, on the
    // shared GameData.
    MotorbikeModels() { GameData::instance().BuildPlatformHelmetDatas(); }

    /// One record of each model.
    static std::vector<const MotorbikeData*> Models() {
        // Records that differ in other ways can share a modelName; the first one stands for them
        // all. The pointers lead into motorbikeDatas and last only while that container is left
        // unchanged.
        std::set<std::string> seen;
        std::vector<const MotorbikeData*> models;
        for (const MotorbikeData& record : GameData::instance().motorbikeDatas) {
            if (seen.insert(record.modelName).second) models.push_back(&record);
        }
        return models;
    }

    // Chosen anew on each call, because the bones to look at change from modelOriginal to model
    // once play is set. A reference kept from before the start would go on showing the old pose.
    static const Transform& Bone(const TestRide& ride, int bone) {
        return *(ride.rider->play ? ride.rider->model : ride.rider->modelOriginal)->bip.bips[bone];
    }

    static const MotorbikeModel& Shown(const TestRide& ride) {
        return *(ride.motorbike->model ? ride.motorbike->model : ride.motorbike->modelOriginal);
    }

    /// `slack` allows for the right hand's twist on the throttle.
    static void ExpectHandsOnGrips(const TestRide& ride, float slack = 0.005f) {
        EXPECT_TRUE(IsNear(Bone(ride, Bones::BIP_L_HAND).position(), Shown(ride).leftHandPosition->position(), 0.005f));
        EXPECT_TRUE(IsNear(Bone(ride, Bones::BIP_R_HAND).position(), Shown(ride).rightHandPosition->position(), slack));
        for (const int hand : {Bones::BIP_L_HAND, Bones::BIP_R_HAND}) {
            // A hand could reach its grip by being pulled off the forearm. Comparing its local
            // position with the skeleton's own proves that the arm got there by bending its
            // joints.
            EXPECT_TRUE(IsNear(Bone(ride, hand).localPosition(), Skeleton().local(hand).position, 0.01f))
                << "stretched";
        }
    }

    /// In the design's space.
    static Vector3 BallOfFoot(const TestRide& ride, int foot) {
        // AnkleOver gives the ankle as seen from the ball of the foot, so its negative leads from
        // the ankle bone back to the ball.
        const Vector3 ball = Bone(ride, foot).TransformPoint(-RidingPosition::AnkleOver({}).position);
        const Transform& body = *Shown(ride).render->Find("Body");
        // The Body's origin lies 0.5 up and half a wheelbase along in the design's space. With a
        // wheelbase of 1.4, a point at the Body's origin becomes (0, 0.5, 0.7), and a foot on the
        // ground has a y of about 0.
        return body.InverseTransformPoint(ball) + Vector3(0, 0.5f, ride.motorbike->wheelBase / 2);
    }

    static void ExpectFootOnPeg(const TestRide& ride, int foot) {
        const Vector3 peg = FromDrawing(ride.motorbike->GetComponent<RiderSeat>()->cockpit.peg);
        // The drawing gives the right-hand peg; the left one is its mirror image in x.
        EXPECT_TRUE(IsNear(BallOfFoot(ride, foot), peg * Vector3(foot == Bones::BIP_L_FOOT ? -1 : 1, 1, 1), 0.035f));
    }
};

TEST_F(MotorbikeModels, TheRiderFitsEveryModelOnShowStoppedReversingAndAtFullLean) {
    // The right hand may be 5 cm off under throttle, while the left keeps to 5 mm.
    constexpr float THROTTLE_SLACK = 0.05f;
    for (const MotorbikeData* record : Models()) {
        SCOPED_TRACE(record->modelName);
        TestRide ride(*record, 0);
        ExpectHandsOnGrips(ride);
        ExpectFootOnPeg(ride, Bones::BIP_L_FOOT);
        ExpectFootOnPeg(ride, Bones::BIP_R_FOOT);

        ride.Start();
        // The handle comes back to 0 last, so that reversing begins with the bars straight.
        for (const float handle : {-1.0f, 1.0f, 0.0f}) {
            ride.Ride(0, handle, 1.5f);
            ExpectHandsOnGrips(ride);
            ExpectFootOnPeg(ride, Bones::BIP_L_FOOT);
            EXPECT_NEAR(BallOfFoot(ride, Bones::BIP_R_FOOT).y, 0, 0.03f) << "the right foot is down";
        }

        ride.Ride(-1, 0, 0.6f);
        // The foot checks below mean something only while reversing, so the test stops here if the
        // motorbike has not gone into reverse.
        ASSERT_TRUE(ride.motorbike->reverse());
        ExpectHandsOnGrips(ride);
        for (const int foot : {Bones::BIP_L_FOOT, Bones::BIP_R_FOOT}) {
            EXPECT_NEAR(BallOfFoot(ride, foot).y, 0, 0.04f) << "both feet push him back";
        }

        // Three seconds straight ahead bring the motorbike out of reverse and up to speed before
        // it is asked to lean.
        ride.Ride(1, 0, 3);
        for (const float handle : {0.0f, 1.0f, -1.0f}) {
            SCOPED_TRACE(handle);
            ride.Ride(1, handle, 2);
            ExpectHandsOnGrips(ride, THROTTLE_SLACK);
            ExpectFootOnPeg(ride, Bones::BIP_L_FOOT);
            ExpectFootOnPeg(ride, Bones::BIP_R_FOOT);
        }
    }
}

TEST_F(MotorbikeModels, AtFullLeanTheFingersStayRoundTheGripsAndAnUprightRiderStaysOnTheSeat) {
    // How far in from the grip's middle a finger's middle joint is, across the grip.
    const auto wrap = [](const TestRide& ride, int hand, const Transform& wrist) {
        const Vector3 grip = wrist.TransformPoint(RidingPosition::WRIST_TO_GRIP);
        const Vector3 along = wrist.rotation() * Vector3(0, 0, 1);
        // The cross product with a unit axis leaves the distance at right angles to it: an offset
        // of (0.03, 0.04, 0.1) from an axis along z gives 0.05, however far along the grip the
        // finger sits. For the right hand, hand + 4 must be the bone that held is measured from,
        // BIP_R_FINGER11.
        return glm::length(glm::cross(Bone(ride, hand + 4).position() - grip, along));
    };
    const Skeleton rest;
    const Placement& hand = rest[Bones::BIP_R_HAND];
    // Taking the wrist's rotation out puts the joint in the hand's own space, where WRIST_TO_GRIP
    // is given. The distance in the resting skeleton is then what the ride has to keep.
    const Vector3 joint = Inverse(hand.rotation) * (rest[Bones::BIP_R_FINGER11].position - hand.position);
    const float held = glm::length(glm::cross(joint - RidingPosition::WRIST_TO_GRIP, Vector3(0, 0, 1)));
    for (const MotorbikeData* record : Models()) {
        SCOPED_TRACE(record->modelName);
        TestRide ride(*record, 0);
        ride.Start();
        ride.Ride(1, 0, 3);
        for (const float handle : {1.0f, -1.0f}) {
            ride.Ride(1, handle, 2);
            EXPECT_NEAR(wrap(ride, Bones::BIP_R_HAND, *Shown(ride).rightHandPosition), held, 0.003f)
                << "the throttle hand turns about its grip";

            // Measured across the Body rather than the world, so the motorbike's own lean does not
            // count as the rider's shift. The absolute value lets one limit serve both sides.
            const float off =
                std::abs(Shown(ride).render->Find("Body")->InverseTransformPoint(Bone(ride, Bones::BIP).position()).x);
            const float lean = ride.motorbike->GetComponent<RiderSeat>()->cockpit.lean;
            // Cockpits with a lean from 20 to 50 lie between the two postures and are held to
            // neither limit.
            if (lean < 20) EXPECT_LT(off, 0.05f) << "sitting up, he stays on the seat";
            if (lean > 50) EXPECT_GT(off, 0.1f) << "tucked in, he hangs off";
        }
    }
}

TEST_F(MotorbikeModels, ThePresetsAloneBringTheFeetToThePegs) {
    for (const MotorbikeData* record : Models()) {
        SCOPED_TRACE(record->modelName);
        TestRide ride(*record, 0);
        // RiderFit is switched off before the ride starts, so the bones compared below show where
        // the presets put them without its help.
        ride.rider->modelOriginal->GetComponent<RiderFit>()->setEnabled(false);
        ride.Start();
        ride.Ride(1, 0, 3);
        const Cockpit& cockpit = ride.motorbike->GetComponent<RiderSeat>()->cockpit;
        const RidingPosition position(cockpit);
        const Vector3 ankle = position.root().position + RidingPosition::AnkleOver(position.rightSole()).position;
        // The same shift as in BallOfFoot, taken the other way: it is subtracted to bring a point
        // of the design into the Body's space.
        const Vector3 bodyPivot(0, 0.5f, ride.motorbike->wheelBase / 2);
        const Transform& body = *Shown(ride).render->Find("Body");
        EXPECT_TRUE(IsNear(Bone(ride, Bones::BIP_R_FOOT).position(), body.TransformPoint(ankle - bodyPivot), 0.02f));
    }
}

TEST_F(MotorbikeModels, WheelsTouchTheRoadAndTurnAboutTheirAxles) {
    for (const MotorbikeData* record : Models()) {
        SCOPED_TRACE(record->modelName);
        TestRide ride(*record, 0);
        ride.Start();
        ride.Ride(1, 0, 1.3f);
        for (const Renderer* tire : {Shown(ride).frontTires[0].get(), Shown(ride).rearTires[0].get()}) {
            // A wheel turns about its mesh's origin, so the bounds must be centred there or it
            // would wobble. Half the mesh's height is then the radius: with 0.3, the axle has to
            // be 0.3 above a road at y = 0.
            const Bounds shape = static_cast<const MeshRenderer*>(tire)->mesh->bounds();
            EXPECT_TRUE(IsNear(shape.center(), {}));
            EXPECT_TRUE(IsNear(tire->transform().right(), {1, 0, 0}, 0.001f));
            EXPECT_NEAR(tire->transform().position().y, shape.extents().y, 0.005f);
        }
    }
}

TEST_F(MotorbikeModels, AMotorbikeWithItsRiderKeepsToTheTriangleBudget) {
    // The most triangles for motorbike, rider and helmet together, indexed by detail level from
    // the finest. It needs an entry for each of Detail::LEVELS.
    constexpr std::array BUDGET{15800, 4200, 1100};
    const auto trianglesOf = [](const std::string& path, int level) {
        int count = 0;
        for (const MeshDetail* part : Resources::LoadTemplate(path)->GetComponentsInChildren<MeshDetail>()) {
            // A part may have no mesh at a level, and then adds nothing to the count there.
            if (part->meshes[level]) count += part->meshes[level]->triangleCount();
        }
        return count;
    };
    for (const std::string& path : Resources::List("Models/Motorbikes")) {
        for (int level = 0; level < Detail::LEVELS; ++level) {
            const int motorbike = MotorbikeShapes(*Resources::Load<MotorbikeDesign>(path), {level}).triangleCount();
            const int rider = trianglesOf("Prefab/Rider/Rider", level),
                      helmet = trianglesOf("Prefab/Helmet/Helmet 1", level);
            EXPECT_LE(motorbike + rider + helmet, BUDGET[level])
                << path << ": " << motorbike << " + " << rider << " + " << helmet;
        }
    }
}

TEST_F(MotorbikeModels, FarOffEveryMotorbikeAndHelmetKeepsItsLiveryInASmallPicture) {
    const auto expectLivery = [](const GameObjectData& record) {
        constexpr int MOST_ROWS = 256;
        SCOPED_TRACE(record.itemTemplate);
        // The far paint of a motorbike has a renderer of its own; a helmet's levels share the first one.
        const MeshRenderer* far = nullptr;
        for (const MeshRenderer* renderer : record.LoadTemplate()->GetComponentsInChildren<MeshRenderer>()) {
            // A renderer named "Paint 2" wins wherever it comes in the list, since the second
            // condition holds only while nothing has been found.
            if (renderer->gameObject().name == "Paint 2" || (!far && renderer->GetComponent<MeshDetail>()))
                far = renderer;
        }
        // A failed ASSERT returns from the lambda alone, so the remaining records are still
        // checked.
        ASSERT_TRUE(far && far->sharedMaterial()->mainTexture);
        const Image& picture = far->sharedMaterial()->mainTexture->image();
        EXPECT_LE(picture.height(), MOST_ROWS);
        std::set<std::uint32_t> colors;
        // Alpha is left out, so pixels that differ only in transparency count as one colour. The
        // channels are packed side by side: (1, 2, 3) becomes 0x010203.
        for (const Pixel& pixel : picture.pixels()) colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        EXPECT_GE(colors.size(), 3) << "white and at least two coats";
    };
    for (const MotorbikeData& record : GameData::instance().motorbikeDatas) expectLivery(record);
    for (const HelmetData& record : GameData::instance().helmetDatas) expectLivery(record);
}

TEST_F(MotorbikeModels, EveryItemOfTheCatalogueHasItsTemplateAndPicture) {
    const auto check = [](const auto& records) {
        for (const GameObjectData& record : records) {
            EXPECT_TRUE(record.LoadTemplate()) << record.itemTemplate;
            EXPECT_TRUE(ItemPictures::Find(record.preshotSpriteName)) << record.preshotSpriteName;
        }
    };
    const GameData& data = GameData::instance();
    check(data.motorbikeDatas);
    check(data.suitDatas);
    check(data.helmetDatas);
    check(data.tireDatas);
    check(data.engineOilDatas);

    // Near misses of picture names: numbers that lead to no picture, trailing letters, or no
    // number at all. Find must refuse them rather than settle for a similar picture.
    for (const char* name :
         {"Motorbike/Brio 4", "Motorbike/Brio 0", "Motorbike/Brio 1x", "Motorbike/Brio", "Suit/13"}) {
        EXPECT_FALSE(ItemPictures::Find(name)) << name;
    }
}

TEST_F(MotorbikeModels, TheRiderHasEveryClipThatTheGamePlays) {
    auto& player = *Instantiate(*Resources::LoadTemplate("Prefab/Rider/Rider")).GetComponentInChildren<Animation>();
    const auto expectClip = [&](const std::string& name, bool loops) {
        // Stops before the next line would follow a missing state; the other clips are still
        // looked up.
        ASSERT_TRUE(player.GetState(name)) << name;
        EXPECT_EQ(player.GetState(name)->clip->loops, loops) << name;
    };
    expectClip(RiderController::START_ANIMATION, false);
    expectClip(RiderController::REVERSE_ANIMATION, true);
    // The clips are numbered from 1, so the last has the number SIZE itself. Base idles must loop,
    // while the idles below play once.
    for (int i = 1; i <= RiderController::IDLE_BASE_ANIMATION_SIZE; ++i) {
        expectClip(RiderController::IDLE_BASE_ANIMATION + std::to_string(i), true);
    }
    for (int i = 1; i <= RiderController::IDLE_ANIMATION_SIZE; ++i) {
        expectClip(RiderController::IDLE_ANIMATION + std::to_string(i), false);
    }
}

TEST_F(MotorbikeModels, ANewFileIsANewModelAndAFaultyPieceIsNamed) {
    // The list of pieces is left open here, and each file below adds its one piece and the closing
    // brackets.
    const std::string design = "{tuning: Geared, sound: Engine Twin, maxLean: 50, colors: [{name: Grey}], pieces: [";
    WriteAsset("Models/Motorbikes/Sound.yaml", design + "{name: Tank, box: [40, 20, 30], at: [80, 90]}]}");
    WriteAsset("Models/Motorbikes/Faulty.yaml", design + "{name: Tank, section: Tank, ribs: [[1, 2], [3, 4]]}]}");

    EXPECT_TRUE(Resources::LoadTemplate("Prefab/Motorbike/Sound 1"));
    try {
        MotorbikeBuilder::Check("Models/Motorbikes/Faulty");
        // Reached only if Check accepts the faulty design. Another type of exception is not caught
        // below and fails the test as well.
        FAIL();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Faulty.yaml"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Tank"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace vantrel
