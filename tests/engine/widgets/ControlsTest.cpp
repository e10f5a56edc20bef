/*
 * Drives buttons, toggles, a slider and a scroll view with simulated touches, pointer moves and
 * wheel turns, and reads back values, positions and clicks. Widgets are built from YAML, and the
 * input is given in the widgets' own units around the middle of the screen. Frames have to run
 * between feeding input and checking its effect, since the widgets react as frames pass.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetInspector.h"
#include "engine/widgets/WidgetSound.h"
#include "foundation/audio/AudioController.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

class ControlsTest : public WidgetTest {
protected:
    // The player is shared by the whole program, and a test may have set one that refers to its
    // own local variables.
    ~ControlsTest() override { WidgetSound::SetPlayer(AudioController::PlayAtListener); }

    void CountClicks(Button& button) {
        button.onClick.Bind(button, [this] { ++clicks; });
    }

    /// A window 400 high over content 1000 high, whose top 100 units are a button.
    ScrollView& MakeScrollView() {
        // The window spans y 200 to -200. First fills 200 to 100, while Below lies from -250 to
        // -350, outside the window until the list scrolls.
        const GameObject& list = SpawnWidgets(R"(
template: Kit/Scroll View
children:
  Items:
    Panel: {clipSoftness: [0, 0]}
    children:
      Content: {position: [0, 200], Widget: {size: [600, 1000], pivot: Top}}
      First: {position: [0, 150], Button: {size: [600, 100]}}
      Below: {position: [0, -300], Button: {size: [600, 100]}}
)");
        CountClicks(Part<Button>(list, "Items/First"));
        CountClicks(Part<Button>(list, "Items/Below"));
        return Part<ScrollView>(list, "Items");
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonAnswersOnlyAWholeTapThatReachesIt) {
    std::vector<std::string> sounds;
    WidgetSound::SetPlayer([&](const std::string& sound) { sounds.push_back(sound); });
    const GameObject& tree = SpawnWidgets(R"(
children:
  Go: {template: Kit/Main Button}
  Shield: {position: [-45, 0], TouchArea: {size: [130, 100]}}
)");
    Button& button = Part<Button>(tree, "Go");
    CountClicks(button);

    // The shield spans x -110 to 20, so this tap hits it, while x 80 is bare button. Neither
    // dragging off the button nor dragging onto it may click.
    Tap({-50, 0});
    Drag({80, 0}, {80, 200}, 3);
    Drag({80, 200}, {80, 0}, 3);
    InputFeed::PressTouch(1, ToScreen({80, 0}), false);
    InputFeed::ReleaseTouch(1);
    RunFrames(2);
    InputFeed::PressTouch(0, ToScreen({80, 0}));
    RunFrames(1);
    EXPECT_EQ(button.target()->tint, button.pressedTint);
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    TapButton("");  // the shield covers its middle
    EXPECT_EQ(clicks, 1);
    // One sound in all shows that the failed gestures before were silent too.
    EXPECT_THAT(sounds, testing::ElementsAre(button.sound));

    InputFeed::MovePointer(ToScreen({80, 0}));
    RunSeconds(0.5f);
    EXPECT_EQ(button.target()->tint, button.hoverTint);

    button.setIsEnabled(false);
    Tap({80, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(WidgetInspector::ReachableButtons().empty());
}

TEST_F(ControlsTest, TogglesFormChoicesAmongSiblingsOrByGroup) {
    const GameObject& tree = SpawnWidgets(R"(
children:
  A: {template: Kit/Tab, position: [-300, 0], Toggle: {value: true}}
  B: {template: Kit/Tab}
  Box: {template: Kit/Check Box, position: [300, 0], Toggle: {value: true}}
  Row 1: {children: {Flag: {Toggle: {group: Flags, value: true}}}}
  Row 2: {children: {Flag: {Toggle: {group: Flags}}}}
)");
    const auto isOn = [&](std::string_view path) { return Part<Toggle>(tree, path).value(); };
    Tap({0, 0});
    // The second tap finds B already on and must leave it so, as a choice can't be tapped away.
    // Box is a sibling but no part of that choice.
    Tap({0, 0});
    EXPECT_TRUE(!isOn("A") && isOn("B") && isOn("Box") && isOn("Row 1/Flag"));
    EXPECT_FALSE(tree.transform().Find("A/On")->gameObject().activeSelf());

    Tap({300, 0});
    // The two flags have different parents, so it is the group name that switches off the one in
    // Row 1.
    Part<Toggle>(tree, "Row 2/Flag").setValue(true);
    EXPECT_TRUE(isOn("B") && !isOn("Box") && !isOn("Row 1/Flag"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInSteps) {
    Slider& slider = *SpawnWidgets("{template: Kit/Slider, Slider: {numberOfSteps: 5}}").GetComponent<Slider>();
    std::vector<float> values;
    slider.onChange.Bind(slider, [&] { values.push_back(slider.value()); });

    // The handler is bound already, so this call supplies the leading 0 in the list. The drag then
    // ends far past the bar, and the value stays at 1.
    slider.setValue(0);
    Drag({-100, 0}, {400, 150}, 50);
    EXPECT_THAT(values, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(IsNear(slider.transform().Find("Thumb")->localPosition(), {180, 0, 0}));

    // NaN fails every comparison, so a plain clamp could let it through.
    slider.setValue(NAN);
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, DraggingAListScrollsItAndPressesNothing) {
    const ScrollView& view = MakeScrollView();
    Tap({0, -300});
    EXPECT_EQ(clicks, 0) << "a clipped button was pressed";
    // A wobble of 5 units still counts as a tap.
    Drag({0, 150}, {0, 155}, 2);
    EXPECT_EQ(clicks, 1);

    Drag({0, 150}, {0, 300}, 10, 30);
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.transform().localPosition().y, 150, 1);
    // The list can scroll 1000 - 400 = 600 units, and 150 of them are 0.25.
    EXPECT_NEAR(view.verticalScrollBar()->value(), 0.25f, 0.01f);
}

TEST_F(ControlsTest, AListCoastsSpringsBackAndObeysWheelAndBar) {
    const ScrollView& view = MakeScrollView();
    const auto scrolled = [&] { return view.transform().localPosition().y; };

    // Pulling down at the top drags the list past its end, from where it must return to 0.
    Drag({0, 0}, {0, -300}, 10);
    EXPECT_LT(scrolled(), -20);
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    Drag({0, -100}, {0, 0}, 5);
    RunSeconds(3);
    // The finger moved 100 units, so the rest is coasting.
    EXPECT_GT(scrolled(), 250);

    Drag({310, 0}, {310, -300}, 5);
    EXPECT_NEAR(scrolled(), 600, 0.01f);

    InputFeed::MovePointer(ToScreen({0, 0}));
    InputFeed::TurnWheel(2);
    RunSeconds(3);
    EXPECT_NEAR(scrolled(), 380, 5);
}

}  // namespace
}  // namespace vantrel
