/*
 * Changes the game data, shows the reward message and follows its figures as they count up. The
 * message works from the changes collected since the last reset, and showing it uses them up. Each
 * case therefore starts from freshly loaded data with no changes pending.
 */
#include "screens/race/result/UI_RewardMessage.h"

#include "data/GameData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

class RewardMessageTest : public WidgetTest {
protected:
    RewardMessageTest() {
        data.Load();
        data.ResetDifferent();
    }

    GameData& data = GameData::instance();
};

TEST_F(RewardMessageTest, CountsUpWhatChangedAndUsesTheChangesUp) {
    // Twice the distance that the oil lasts, so its condition has to stop at 0% and not go below.
    data.AddMileage(data.selectPurchaseMotorbike()->engineOilData->mileage * 2, false);
    EXPECT_EQ(UI_RewardMessage::Show("", ""), nullptr) << "a distance alone is no reward";

    data.coin.Add(1234);
    data.AddExperience(data.levelExperienceDatas[2]);
    const RewardPanel& panel = UI_RewardMessage::Show("Title", "Text")->UI_reward;
    // The first message has taken the changes, so a second has nothing to show.
    EXPECT_EQ(UI_RewardMessage::Show("", ""), nullptr);
    // The panel opens on the old values and reaches the new ones within 1.2 seconds.
    EXPECT_EQ(panel.fromLevel->text(), "Lv1");
    EXPECT_EQ(panel.motorbikeEngineOilConditionValue->text(), "100%");
    EXPECT_EQ(panel.oilRoot->color(), UI_RewardMessage::DISABLE_COLOR);

    RunSeconds(1.2f);
    EXPECT_EQ(panel.coin->text(), "1,234");
    EXPECT_EQ(panel.fromLevel->text(), "Lv3");
    // The experience added is exactly what level 3 starts at, so the new bar is empty.
    EXPECT_EQ(panel.level->value(), 0);
    EXPECT_EQ(panel.motorbikeEngineOilConditionValue->text(), "0%");
    EXPECT_TRUE(panel.enableMotorbikeEngineOilRepairButton->activeSelf());

    // The panel keeps following the motorbike after the count has ended: an oil change shows
    // within two frames.
    data.selectPurchaseMotorbike()->mileageAfterEngineOilChange = 0;
    RunFrames(2);
    EXPECT_EQ(panel.motorbikeEngineOilConditionValue->text(), "100%");
}

TEST_F(RewardMessageTest, TheTopLevelHasNoBar) {
    data.AddExperience(data.levelExperienceDatas.back());
    const RewardPanel& panel = UI_RewardMessage::Show("Title", "Text")->UI_reward;
    RunSeconds(1.2f);
    EXPECT_TRUE(panel.maximumLevel->activeSelf());
    EXPECT_FALSE(panel.level->gameObject().activeSelf());
    EXPECT_FALSE(panel.enableMotorbikeTireRepairButton->activeSelf());
}

}  // namespace
}  // namespace vantrel
