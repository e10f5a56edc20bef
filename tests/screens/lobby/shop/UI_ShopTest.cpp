/*
 * Checks the shop scene: what a row shows for each colour, what a preview changes, how an advert
 * pays for a suit and how the panels slide. OpenShop loads the scene and keeps the focused screen
 * in shop, which Row and the cases then use. Records and player values that a row should show are
 * changed before that call. The handlers are mostly called directly with the row's object, while
 * questions are answered by tapping.
 */
#include "screens/lobby/shop/UI_Shop.h"

#include "ShopTest.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

class ShopSceneTest : public ShopTest {
protected:
    void OpenShop() {
        Scenes::Load("Shop");
        RunSeconds(0.5f);
        // The cast gives null if something other than the shop has the focus, so nothing may open
        // over the shop on loading.
        shop = dynamic_cast<UI_Shop*>(UI::focus.get());
    }

    template <class Linker>
    Linker& Row(int tab, int index) const {
        // In these cases tab 0 holds the motorbikes, 1 the suits and 2 the helmets. Linker has to
        // match the tab's row type or be a base of it, otherwise the cast throws.
        return dynamic_cast<Linker&>(*shop->UI_insides[tab].uiScrollViewHelper->itemBuffers()[index].uiLinker);
    }

    static void Answer(const std::string& button) {
        // A question needs a moment to open before its buttons can be tapped.
        RunSeconds(0.3f);
        TapButton(button);
    }

    Ref<UI_Shop> shop;
};

TEST_F(ShopSceneTest, ARowFollowsItsColourPage) {
    MotorbikeData& second = data.motorbikeDatas[4];
    // New and hit at once must show the combined badge in place of the two single ones. A level
    // and a price of 0 must leave the level mark hidden, the price text empty and the button
    // disabled.
    second.newProduct = second.hitProduct = true;
    second.level = second.coin = 0;
    OpenShop();
    auto& row = Row<UI_Shop_MotorbikeUILinker>(0, 1);
    const auto turnPage = [&] { shop->UI_OnMotorbikeSelectColorChangeClick(row.gameObject()); };
    turnPage();
    turnPage();
    EXPECT_TRUE(row.newHitBadge->activeSelf());
    EXPECT_FALSE(row.newBadge->activeSelf() || row.hitBadge->activeSelf() || row.level->activeSelf());
    EXPECT_EQ(row.title->transform().localPosition().x, -213);
    EXPECT_EQ(row.pageNumbers[0]->localPosition().x, 0);
    EXPECT_FALSE(row.coinButton->isEnabled());
    EXPECT_EQ(row.coin->text(), "");

    // The next colour has a level and a price again. The row is reused between pages, so each part
    // hidden before has to come back and the title has to return to its place beside the level.
    turnPage();
    EXPECT_TRUE(row.level->activeSelf() && row.lock_->activeSelf());
    EXPECT_EQ(row.title->transform().localPosition().x, -285);
    EXPECT_TRUE(row.coinButton->isEnabled());
    EXPECT_EQ(row.coin->text(), "4,000");
}

TEST_F(ShopSceneTest, ASuitPreviewDressesOnlyTheShopsRider) {
    OpenShop();
    const auto suitOf = [](const RiderController* rider) {
        return rider->modelOriginal->suit->GetComponent<Renderer>()->sharedMaterial();
    };
    const auto worn = suitOf(data.selectRider());
    shop->UI_OnSuitSelectClick(Row<UI_Shop_UILinker>(1, 2).gameObject());
    // The shop's rider is a separate object in the scene with the same name as the player's. The
    // new material must be on that one alone, or a suit that was merely tried on would be worn
    // without being bought.
    const auto* onStand = GameObject::Find(data.selectRider()->name())->GetComponent<RiderController>();
    EXPECT_EQ(suitOf(onStand), data.CreateSuit(2)->GetComponent<Renderer>()->sharedMaterial());
    EXPECT_EQ(suitOf(data.selectRider()), worn);
}

TEST_F(ShopSceneTest, TheMarkFollowsWhatIsOnTheStand) {
    OpenShop();
    // The three handlers share one signature, so pointers to them let one loop cover the three
    // tabs.
    const std::pair<int, void (UI_Shop::*)(GameObject&)> previews[] = {
        {0, &UI_Shop::UI_OnMotorbikeSelectColorChangeClick},
        {1, &UI_Shop::UI_OnSuitSelectClick},
        {2, &UI_Shop::UI_OnHelmetSelectClick},
    };
    for (const auto& [tab, preview] : previews) {
        ItemRow& worn = Row<ItemRow>(tab, 0);
        ItemRow& tried = Row<ItemRow>(tab, 2);
        EXPECT_TRUE(worn.select->activeSelf() && !tried.select->activeSelf()) << tab;
        (shop.get()->*preview)(tried.gameObject());
        // Nothing has been bought here: the mark moves with the preview, and the row of the worn
        // item loses it.
        EXPECT_TRUE(tried.select->activeSelf() && !worn.select->activeSelf()) << tab;
    }
}

TEST_F(ShopSceneTest, AnAdvertPaysOnlyWhenItIsWatchedAndOnlyOnce) {
    data.level.setValue(5);
    data.coin.setValue(0);
    OpenShop();
    // The handler is given nothing but the pressed object, so the row and the way of paying have
    // to follow from its parent and its name.
    GameObject& button = GameObject::Create("Advertise Button", &Row<UI_Shop_UILinker>(1, 2).transform());

    for (const AdvertResult result : {AdvertResult::Skip, AdvertResult::Complete}) {
        shop->UI_OnSuitBuyClick(button);
        shop->UI_OnSuitBuyClick(button);
        // The second press adds no second question: the stack holds the shop and one popup.
        EXPECT_EQ(UI::stack.size(), 2u);
        Answer("Yes");
        RunFrames(1);
        EndAdvert(result);
        const bool wasWatched = result == AdvertResult::Complete;
        // The player starts with one suit. A skipped advert leaves it at one, a completed one
        // makes it two, and both end with a notice to confirm.
        EXPECT_EQ(data.purchaseSuits().size(), wasWatched ? 2u : 1u);
        EXPECT_EQ(GameSetting::instance().purchaseMotorbikeAdvertise, wasWatched);
        Answer("OK");
    }
}

TEST_F(ShopSceneTest, APanelStaysActiveUntilItHasSlidAway) {
    OpenShop();
    const UI_Shop::Inside& motorbikes = shop->UI_insides[0];
    const Vector3 shown = motorbikes.transform->localPosition();
    shop->UI_OnSuitClick();
    RunFrames(2);
    // Right after the switch the panel is already meant to be hidden but still visible. Switching
    // it off at this point would cut the slide short.
    EXPECT_TRUE(motorbikes.visible() && !motorbikes.show());
    RunSeconds(1);
    EXPECT_FALSE(motorbikes.transform->gameObject().activeSelf());
    EXPECT_EQ(motorbikes.transform->localPosition(), shown + motorbikes.hidePositionOffset);
}

}  // namespace
}  // namespace vantrel
