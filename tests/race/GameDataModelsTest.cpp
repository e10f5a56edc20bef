/*
 * Builds motorbikes, riders and their gear from the game tables and checks what they take from
 * their records and how long they live. The cases share one GameData instance: those that work
 * with purchases and selections call Load first, and those that spoil a table or a template put it
 * back. A Ref turns false once its object is destroyed, which is how the cases see that an old
 * model is gone.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "data/TableCheck.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class GameDataModelsTest : public EngineTest {
protected:
    // Gives the shared material's address, so two objects compare equal when they use the same
    // material, not merely a similar one.
    static const Material* MaterialOf(const GameObject* object) {
        return object->GetComponent<Renderer>()->sharedMaterial().get();
    }

    GameData& data = GameData::instance();
};

TEST_F(GameDataModelsTest, TheShippedTablesAndTheirTemplatesHaveNoErrors) {
    EXPECT_THAT(TableCheck::Errors(data), testing::IsEmpty());
    EXPECT_THAT(TableCheck::TemplateErrors(data), testing::IsEmpty());
}

TEST_F(GameDataModelsTest, AMotorbikeWithOneGearIsReportedAndRefused) {
    const MotorbikeData& record = data.motorbikeDatas.front();
    // The template is kept for the whole process: the shipped gears go back when the case ends.
    auto& ratios = record.LoadTemplate()->GetComponent<MotorbikeController>()->changeGearSpeedRatios;
    const auto shipped = std::exchange(ratios, {0});
    // These checks must stay EXPECT: a failing ASSERT would leave the case before the gears are
    // restored, and later cases would find a single gear.
    EXPECT_EQ(TableCheck::TemplateErrors(data).size(), 1u);
    EXPECT_THROW(data.CreateMotorbike(record.ID), AssetError);
    ratios = shipped;
}

TEST_F(GameDataModelsTest, AMotorbikeTakesItsRecordItsTireAndTheDevelopersOffsets) {
    const MotorbikeData& record = *data.GetMotorbikeData(13);
    MotorbikeController& motorbike = *data.CreateMotorbike(13, 8);
    EXPECT_EQ(motorbike.data, &record);
    EXPECT_EQ(std::tuple(motorbike.speed.top, motorbike.torque, motorbike.curveResistance, motorbike.brakeTorque),
              std::tuple(record.speed, record.torque, record.curve, record.brake));
    EXPECT_EQ(motorbike.modelOriginal->rearTires[0]->sharedMaterial().get(), MaterialOf(data.CreateTire(8)));
    EXPECT_EQ(data.CreateMotorbike(999, 0), nullptr);

    // The entry is matched to its motorbike by the model name. The speed is taken as it is and the
    // curve tenfold, so 2 becomes 20.
    GameSetting::instance().adminMotorbikes = {{.companyModelName = record.companyModelName(), .speed = 3, .curve = 2}};
    GameSetting::instance().AddAdminMotorbike(motorbike);
    EXPECT_EQ(motorbike.speed.topOffset1, 3);
    EXPECT_EQ(motorbike.curveResistanceOffset1, 20);
}

TEST_F(GameDataModelsTest, TheSelectedModelsOutliveScenesAndPurchasesUntilTheSelectionChanges) {
    WriteAsset("Scenes/Empty.yaml", "{}");
    data.Load();
    const Ref<MotorbikeController> first = data.selectMotorbike();
    data.setSelectPurchaseMotorbikeIndex(data.AddPurchaseMotorbike(6, 3, 3));
    const Ref<MotorbikeController> second = data.selectMotorbike();
    // The new purchase goes in at index 1, ahead of the selected one, so the selection moves on to
    // 2 and still means the same motorbike.
    EXPECT_EQ(data.AddPurchaseMotorbike(3, 0, 0), 1);
    EXPECT_EQ(data.selectPurchaseMotorbikeIndex(), 2);

    Scenes::Load("Empty");
    RunFrames(2);
    // The first model lost its place when the selection changed; the second is still selected and
    // must come through the scene change as the same object.
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(data.selectMotorbike(), second.get());
    EXPECT_TRUE(data.selectRider() && data.selectHelmet());
}

TEST_F(GameDataModelsTest, TheSuitAndTheHelmetMoveToANewRider) {
    data.Load();
    data.setSelectPurchaseSuitIndex(data.AddPurchaseSuit(4));
    const Ref<RiderController> previous = data.selectRider();
    data.setSelectPurchaseRiderIndex(data.AddPurchaseRider(0));
    RunFrames(1);

    EXPECT_FALSE(previous);
    const RiderModel& model = *data.selectRider()->modelOriginal;
    // The new rider wears the suit chosen for the old one, shown by the shared material, and the
    // helmet hangs from the new model.
    EXPECT_EQ(MaterialOf(model.suit), MaterialOf(data.CreateSuit(4)));
    ASSERT_TRUE(data.selectHelmet());
    EXPECT_EQ(data.selectHelmet()->transform().parent(), model.helmetPosition.get());
}

TEST_F(GameDataModelsTest, ARiderThatCannotBeBuiltClearsHisGearToo) {
    data.Load();
    // The tables are kept for the whole process: the shipped template goes back when the case ends.
    const std::string shipped = std::exchange(data.riderDatas[0].itemTemplate, "Prefab/Rider/Missing");
    data.setSelectPurchaseRiderIndex(data.AddPurchaseRider(0));
    // A rider whose template cannot be loaded leaves nothing selected: both indices fall to -1 and
    // the helmet is gone.
    EXPECT_EQ(data.selectPurchaseRiderIndex(), -1);
    EXPECT_EQ(data.selectPurchaseSuitIndex(), -1);
    EXPECT_EQ(data.selectHelmet(), nullptr);
    data.riderDatas[0].itemTemplate = shipped;
}

TEST_F(GameDataModelsTest, NoSuitOrHelmetIsMadeForARiderThatCannotBeBuilt) {
    data.Load();
    const int suitID = data.suitDatas.front().ID;
    const int helmetID = data.platformHelmetDatas.front()->ID;
    // Making both items once loads what stays in memory afterwards, and the frame lets the
    // helmet's destruction take effect. Counted without this, such objects could look like
    // leftovers of the failed rider.
    data.CreateSuit(suitID);
    Destroy(data.CreateHelmet(helmetID));
    RunFrames(1);

    const std::size_t live = Object::liveCount();
    EXPECT_EQ(data.CreateRider(999, suitID, helmetID), nullptr);
    EXPECT_EQ(Object::liveCount(), live);
}

}  // namespace
}  // namespace vantrel
