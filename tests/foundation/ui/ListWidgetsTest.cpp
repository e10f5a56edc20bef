/*
 * Drives the list, slider, colour loop and layout recipes through the widget test scene, by touch,
 * wheel, scroll bar and direct calls. Lists are set up by Initialize, whose callback records each
 * item index as a row is filled, so the tests see both which items are shown and how much work was
 * done. Rows are kept in a small set of buffers and reused as the list moves. Layout numbers
 * assume a screen 1280 wide with its origin in the middle.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "foundation/ui/UIScrollViewHelper.h"
#include "foundation/ui/UISectionSlider.h"
#include "foundation/ui/UITweenColor.h"
#include "foundation/ui/authoring/UI_Design.h"
#include "foundation/ui/authoring/WidgetLayoutController.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

/// A window of five rows.
class ListWidgetsTest : public WidgetTest {
protected:
    // Rows are 100 apart, so the clip height of 500 shows five, with the first centred at 200 and
    // the last at -200.
    UIScrollViewHelper& SpawnList() {
        return *SpawnWidgets(R"(
template: Kit/List
children:
  Items: {Panel: {clipSize: [600, 500]}}
  Items/Item Base: {position: [0, 200], Widget: {size: [600, 90]}}
)")
                    .GetComponent<UIScrollViewHelper>();
    }

    UIScrollViewHelper& MakeList(int count, int viewItemIndex) {
        UIScrollViewHelper& list = SpawnList();
        Initialize(list, count, viewItemIndex);
        return list;
    }

    // The callback runs again whenever a row takes on an item, also after this call, so the record
    // belongs to the fixture and not to a local.
    void Initialize(UIScrollViewHelper& list, int count, int viewItemIndex) {
        list.Initialize(
            count, [this](UIScrollViewHelperUILinker& row) { filled.push_back(row.itemIndex); }, viewItemIndex);
    }

    // Finds the item whose active row is centred at this height, within one unit, and gives -1 if
    // there is none. Inactive rows are passed over because a spare one may still hold an old
    // index.
    static int ItemAt(const UIScrollViewHelper& list, float height) {
        for (const auto& row : list.itemBuffers()) {
            const bool isThere = std::abs(row.t->position().y - height) < 1;
            if (isThere && row.t->gameObject().activeSelf()) return row.uiLinker->itemIndex;
        }
        return -1;
    }

    std::vector<int> filled;
};

TEST_F(ListWidgetsTest, OpensAtTheItemThatWasAskedFor) {
    UIScrollViewHelper& list = MakeList(5, 3);
    EXPECT_EQ(list.canVisibleItemCount(), 6);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4));
    // Five items fit the window, so there is nothing to scroll, and asking for item 3 cannot move
    // the list.
    EXPECT_FALSE(list.uiScrollView->canDrag || list.uiScrollView->verticalScrollBar()->gameObject().activeSelf());

    struct Case {
        int count, asked, top;
    };
    // The top item cannot go past count - 5, so 29 of 30 opens at 25 and 6 of 7 at 2. A negative
    // request or a short list opens at 0, and an empty list shows no row. The same list is set up
    // anew each time, so leftovers of the previous count would show.
    for (const auto [count, asked, top] :
         {Case{30, 10, 10}, {30, 24, 24}, {30, 29, 25}, {7, 1, 1}, {7, 6, 2}, {30, -1, 0}, {3, 2, 0}, {0, 0, -1}}) {
        Initialize(list, count, asked);
        RunFrames(5);
        EXPECT_EQ(ItemAt(list, 200), top) << count << " items, asked for " << asked;
    }
}

TEST_F(ListWidgetsTest, RowsMadeAheadFillNothingUntilTheListIsSetUpWithThem) {
    UIScrollViewHelper& list = SpawnList();
    list.MakeRowsAhead();
    // The second call must add no rows to the eight that already exist.
    list.MakeRowsAhead();
    std::vector<Transform*> rows;
    for (const auto& row : list.itemBuffers()) rows.push_back(row.t);
    ASSERT_EQ(rows.size(), 8);
    // The list has no items or callback yet, so this must pass without filling a row.
    list.Refresh();
    RunFrames(2);
    EXPECT_THAT(filled, ElementsAre());

    Initialize(list, 30, 0);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // Comparing addresses proves that the prepared rows were reused, not replaced by new ones.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(list.itemBuffers()[i].t.get(), rows[i]);
    EXPECT_EQ(ItemAt(list, 200), 0);
    EXPECT_EQ(ItemAt(list, 200 - 7 * 100), 7);
}

TEST_F(ListWidgetsTest, RecyclesRowsInOrderBothWays) {
    UIScrollViewHelper& list = MakeList(30, 0);
    filled.clear();
    // The drags move the list up by 240, up by 160 and down by 400. After 240 items 2 to 7 are in
    // view and all have rows already. After 400 items 8 and 9 are needed and take the rows of 0
    // and 1, so the way back has to fill 1 and then 0.
    Drag({0, -200}, {0, 40}, 20, 30);
    EXPECT_THAT(filled, ElementsAre());
    Drag({0, -200}, {0, -40}, 20, 30);
    EXPECT_THAT(filled, ElementsAre(8, 9));
    Drag({0, 200}, {0, -200}, 20, 30);
    EXPECT_THAT(filled, ElementsAre(8, 9, 1, 0));
    EXPECT_EQ(ItemAt(list, 200), 0);

    filled.clear();
    // Refresh fills every buffered row again, not just the five in view.
    list.Refresh();
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(ListWidgetsTest, AFastWheelReachesBothEndsOfALongList) {
    const UIScrollViewHelper& list = MakeList(60, 0);
    InputFeed::MovePointer(ToScreen({0, 0}));
    InputFeed::TurnWheel(-400);
    RunSeconds(4);
    EXPECT_EQ(ItemAt(list, -200), 59);
    InputFeed::TurnWheel(400);
    RunSeconds(4);
    EXPECT_EQ(ItemAt(list, 200), 0);
}

TEST_F(ListWidgetsTest, TheBarSpansTheWholeListAndLeavesNoGapWhereverItIsPut) {
    const UIScrollViewHelper& list = MakeList(205, 0);
    ScrollBar& bar = *list.uiScrollView->verticalScrollBar();
    InputFeed::MovePointer(ToScreen({0, 0}));
    InputFeed::TurnWheel(-20);
    for (int frame = 0; frame < 60; ++frame) {
        // The bar must not step back while the list scrolls on, which it would if its range
        // followed the buffered rows and not all 205 items.
        const float before = bar.value();
        RunFrames(1);
        ASSERT_GE(bar.value(), before) << "frame " << frame;
    }

    for (const int top : {100, 104, 97, 200, 0}) {
        filled.clear();
        // With five of 205 items in view the last possible top is 200, so the bar value is top /
        // 200. A jump may refill the eight buffers but not pass through the items between.
        bar.setValue(static_cast<float>(top) / 200);
        RunFrames(1);
        EXPECT_EQ(ItemAt(list, 200), top);
        EXPECT_EQ(ItemAt(list, -200), top + 4);
        EXPECT_LT(filled.size(), 10u) << "rows were filled for items that were jumped over";
    }
}

TEST_F(ListWidgetsTest, TheAuthoringPassTakesASlidersOwnChildrenByName) {
    auto& slider = *SpawnWidgets(R"(
UISectionSlider: {updateSections: true}
children:
  C: {Sprite: {}, active: false}
  Group: {children: {B: {Sprite: {}}}}
  A: {Sprite: {}}
)")
                        .GetComponent<UISectionSlider>();
    World::RunDrawGizmos();
    // B is missing because it is a grandchild. C counts although it is inactive, and the names,
    // not the order of the children, put A first.
    ASSERT_EQ(slider.sections.size(), 2u);
    EXPECT_EQ(slider.sections[0]->name() + slider.sections[1]->name(), "AC");

    // The pass clears its own switch, so a second run must leave the emptied list alone.
    slider.sections.clear();
    World::RunDrawGizmos();
    EXPECT_TRUE(slider.sections.empty()) << "the switch stayed set";
}

TEST_F(ListWidgetsTest, ASectionSliderClampsAndLightsItsSections) {
    auto& slider = *SpawnWidgets("{UISectionSlider: {sections: [A, B]}, children: {A: {Sprite: {}}, B: {Sprite: {}}}}")
                        .GetComponent<UISectionSlider>();
    // -3 is clamped to 0, which the slider already holds, so nothing changes and the sections keep
    // their first colour.
    slider.setValue(-3);
    EXPECT_EQ(slider.sections[0]->color(), Color(1)) << "an unchanged value coloured a section";
    slider.setValue(12);
    EXPECT_EQ(slider.value(), 2);
    slider.setValue(1);
    EXPECT_EQ(slider.sections[0]->color(), slider.onColor);
    EXPECT_EQ(slider.sections[1]->color(), slider.offColor);
}

TEST_F(ListWidgetsTest, AColourLoopWaitsOnlyForItsFirstStart) {
    auto& loop =
        *SpawnWidgets("UITweenColor: {from: '#000000', curve: [[0, 0], [1, 1]], startDelay: 2, autoPlay: true}")
             .GetComponent<UITweenColor>();
    RunSeconds(1.9f);
    // During the delay the colour stays as it was; the starting black is not applied early.
    EXPECT_EQ(loop.now.r, 1);
    RunSeconds(0.6f);
    // The loop lasts one second, so 0.5 s past the delay it is halfway.
    EXPECT_NEAR(loop.now.r, 0.5f, 0.05f);
    loop.setPlay(false);
    RunSeconds(0.3f);
    loop.setPlay(true);
    RunSeconds(0.6f);
    // Playing resumes from 0.5 without a new delay: 0.5 + 0.6 wraps round to 0.1. A restart from
    // the beginning would give 0.6.
    EXPECT_LT(loop.now.r, 0.15f);
}

TEST_F(ListWidgetsTest, AFixedRecipePutsTheListsThatItFindsAtTheLeftEdge) {
    GameObject& list = SpawnWidgets("{template: Kit/List, children: {Background: {Sprite: {}}}}");
    // The first path matches no object and has to be skipped without stopping the one after it.
    const UI_Design::FixList recipe{.gameObjectPaths = {"Not There", list.path()},
                                    .YOffset = -4,
                                    .width = 720,
                                    .height = 520.5f,
                                    .scrollBarHeightOffset = -8};
    recipe.UpdateAll();
    EXPECT_EQ(Part<Panel>(list, "Items").clipSize, Vector2(720, 520.5f));
    // The left edge is at -640, so a width of 720 puts the centre at -640 + 360 = -280. The bar
    // goes to the right edge, at -280 + 360 = 80.
    EXPECT_TRUE(IsNear(list.transform().Find("Items")->localPosition(), {-280, -4, 0}));
    EXPECT_TRUE(IsNear(list.transform().Find("Background")->localPosition(), {-280, -4, 0}));
    // Sprite sizes are whole numbers, so 520.5 is cut to 520, and the bar's 520.5 - 8 = 512.5 to
    // 512.
    EXPECT_EQ(Part<Sprite>(list, "Background").size(), Vector2(720, 520));
    ScrollBar& bar = Part<ScrollBar>(list, "Scroll Bar");
    EXPECT_TRUE(IsNear(bar.transform().localPosition(), {80, -4, 0}));
    EXPECT_EQ(bar.foreground().size().y, 512);
}

TEST_F(ListWidgetsTest, APopupRecipeSizesTheListAndItsFrames) {
    GameObject& dialog = SpawnWidgets(R"(
children:
  Action:
    children:
      List: {template: Kit/List, children: {Frame: {Sprite: {}}, Inner Frame: {Sprite: {}}, Title: {}}}
)");
    // The first popup recipe of the shared instance supplies these numbers, so changing or
    // reordering the recipes changes what is expected here.
    UI_Design::instance().popupLists.front().Update(dialog);
    EXPECT_EQ(Part<Panel>(dialog, "Action/List/Items").clipSize, Vector2(600, 400));
    EXPECT_EQ(Part<Sprite>(dialog, "Action/List/Inner Frame").size(), Vector2(616, 412));
    EXPECT_EQ(Part<Sprite>(dialog, "Action/List/Frame").size(), Vector2(664, 524));
    EXPECT_TRUE(IsNear(dialog.transform().Find("Action/List/Title")->localPosition(), {0, 226, 0}));
    EXPECT_TRUE(IsNear(dialog.transform().Find("Action/List/Scroll Bar")->localPosition(), {308, -36, 0}));
}

TEST_F(ListWidgetsTest, ConstructWidgetStartsAPanelWhereAnAtlasComesBack) {
    GameObject& panel = SpawnWidgets(R"(
Panel: {}
children:
  Plate: {Sprite: {}, children: {Title: {Label: {}}, Icon: {Sprite: {}}}}
  Empty: {children: {Emptier: {}}}
)");
    std::vector<std::string> paths;
    // The nested widgets are lifted out of Plate and their depths count up from 10. Icon is a
    // sprite like Plate but follows a label, so it goes under a new Panel child. Paths are cut to
    // start at the panel, which keeps its own place in the scene out of the comparison.
    for (const Widget* widget : WidgetLayoutController::ConstructWidget(panel, 0, 1, 10, true)) {
        paths.push_back(widget->gameObject().path().substr(panel.path().size()) + " " + std::to_string(*widget->depth));
    }
    EXPECT_THAT(paths, ElementsAre("/Plate 10", "/Panel/Icon 11", "/Title 12"));
    EXPECT_EQ(panel.transform().Find("Panel")->localPosition().z, -2);
    // A branch without any widget is removed whole.
    EXPECT_FALSE(panel.transform().Find("Empty"));

    GameObject& grouped =
        SpawnWidgets("{Panel: {}, children: {Group: {children: {A: {Sprite: {}}, B: {Label: {}}, C: {Sprite: {}}}}}}");
    EXPECT_EQ(WidgetLayoutController::ConstructWidget(grouped, 0, 1, 0, false).size(), 3u);
}

}  // namespace
}  // namespace vantrel
