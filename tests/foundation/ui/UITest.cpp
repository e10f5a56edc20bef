/*
 * Checks the stack of screens: how opening, closing, moving and reloading them shifts the focus,
 * the panel depths and the events they receive. The test screens log their events to one list,
 * which Heard returns and empties, so a check covers what came since the last read. The fixture's
 * constructor registers the screen types and writes the templates that most cases need before a
 * screen is opened.
 */
#include <gmock/gmock.h>

#include "engine/assets/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Tween.h"
#include "foundation/ui/UI_BasicMonitor.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class Recorder : public UI_BasicMonitor {
public:
    void Describe(Fields& fields) override {
        UI_BasicMonitor::Describe(fields);
        fields.Add("pages", pages);
        fields.Add("alert", alert);
    }

    TabController pages;
    TweenersController alert;
    std::function<void()> onBack;

private:
    void OnLeave() override { heard.push_back(name() + " leave"); }
    void OnReturn() override { heard.push_back(name() + " return"); }
    void OnClose() override { heard.push_back(name() + " close"); }
    void OnChangeCamera() override { heard.push_back(name() + " camera"); }
    void OnBack() override {
        heard.push_back(name() + " back");
        if (onBack) onBack();
    }
};

class A : public Recorder {};
class B : public Recorder {};
class C : public Recorder {};
class D : public Recorder {};

class UITest : public WidgetTest {
protected:
    UITest() {
        Registry::instance().Add<A, B, C, D>();
        heard.clear();
        for (const std::string name : {"A", "B", "C"}) {
            WriteAsset(UI::ASSET_PATH + name + ".yaml", name + ": {}\nchildren: {List: {Panel: {}, active: false}}");
        }
    }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static int DepthOf(const UI* screen) { return screen->GetComponent<Panel>()->depth.value(); }
};

TEST_F(UITest, PushingAndClosingMoveTheFocus) {
    A* a = UI::Show<A>();
    const Ref<B> b = UI::Show<B>();
    C* c = UI::Show<C>();
    EXPECT_THAT(Heard(), ElementsAre("A leave", "B leave"));

    b->Close();
    b->Close();
    // B was not on top, so closing it returns the focus to nobody, and the second Close does
    // nothing.
    EXPECT_THAT(Heard(), ElementsAre("B close"));
    EXPECT_EQ(UI::focus, c);
    EXPECT_TRUE(UI::IsNullOrClose(b) && UI::IsNullOrClose("B") && !UI::IsNullOrClose("A"));

    c->Close();
    EXPECT_THAT(Heard(), ElementsAre("C close", "A return"));
    EXPECT_EQ(UI::focus, a);
    // A closed screen lingers for about a second, and Show makes a new B rather than reviving the
    // old one.
    EXPECT_NE(UI::Show<B>(), b);
    RunSeconds(0.9f);
    EXPECT_TRUE(b);
    RunSeconds(0.2f);
    EXPECT_FALSE(b);
}

TEST_F(UITest, APooledScreenIsReusedAndNeverPushedTwice) {
    const Ref<UI> pooled = UI::PutPool("A");
    EXPECT_FALSE(pooled->visible());
    EXPECT_THAT(UI::stack, IsEmpty());
    // The 2 s wait is longer than an unpooled screen lasts after Close, so the second round shows
    // that the pool kept this one. Showing it while it is open adds no second entry to the stack.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(UI::Show<A>(), pooled);
        UI::Show<A>();
        EXPECT_EQ(UI::stack.size(), 1u);
        pooled->Close();
        RunSeconds(2);
    }
    EXPECT_THAT(Heard(), ElementsAre("A close", "A close"));
}

TEST_F(UITest, PanelsAreNumberedInStackOrderWithEmbeddedScreensAfterTheirOwner) {
    A* a = UI::Show<A>();
    B* b = UI::Show<B>();
    C* c = UI::Show<C>(a->transform().Find("List"));
    EXPECT_EQ(UI::focus, b);
    // A screen takes two depths, one for its own panel and one for its List, inactive though that
    // is. So A has 0 and 1, the C inside it 2 and 3, and B starts at 4.
    EXPECT_THAT((std::array{DepthOf(a), DepthOf(c), DepthOf(b)}), ElementsAre(0, 2, 4));

    Heard();
    // An index out of range is held to the ends of the stack: 99 puts A on top, and -3 puts it at
    // the bottom.
    a->setStackIndex(99);
    EXPECT_THAT(Heard(), ElementsAre("B leave", "A return"));
    EXPECT_THAT((std::array{DepthOf(b), DepthOf(a), DepthOf(c)}), ElementsAre(0, 2, 4));
    a->setStackIndex(-3);
    EXPECT_THAT(UI::stack, ElementsAre(a, b));
}

TEST_F(UITest, AScenesScreensRegisterThemselvesAndReplaceTheOldOnes) {
    WriteAsset("Scenes/Hall.yaml", R"(
children:
  UI Root (2D):
    template: Prefab/UI/UI Root (2D)
    children:
      B: {B: {}, children: {Inner: {C: {}}}}
      Draft: {A: {building: true}}
)");
    UI::Show<A>();
    UI::PutPool("C");
    Scenes::Load("Hall");
    RunFrames(2);

    // Loading the scene drops the old screens without leave or close events. Inner lies within B,
    // so it is embedded and takes no place in the stack, and Draft, marked as building, is not
    // there at all.
    EXPECT_THAT(Heard(), IsEmpty());
    ASSERT_EQ(UI::stack.size(), 1u);
    EXPECT_EQ(UI::focus->name(), "B");
    EXPECT_TRUE(Part<C>(UI::focus->gameObject(), "Inner").isEmbedded);
    EXPECT_FALSE(GameObject::Find("Draft"));
    EXPECT_EQ(UI::Show<C>()->transform().parent(), UI::stack.front()->transform().parent());
}

TEST_F(UITest, OnePressReachesOneScreen) {
    A* a = UI::Show<A>();
    UI::PutPool("B");
    UI::Show<B>();
    RunFrames(1);
    UI::focus->Close();
    // B opens while A is still handling the press and must not hear that same press. It comes from
    // the pool and has run a frame before, so it is not a newly made object.
    a->onBack = [] { UI::Show<B>(); };
    Heard();

    PressBack();
    EXPECT_THAT(Heard(), ElementsAre("A back", "A leave"));

    InputFeed::SetKey(Key::Camera, true);
    PressBack();
    EXPECT_THAT(Heard(), ElementsAre("B camera"));
}

TEST_F(UITest, ControllersDriveTheirTogglesPagesAndTweens) {
    // Templates are kept by path for the whole process, so this screen has one of its own.
    WriteAsset("Prefab/UI/D.yaml", R"(
D: {pages: {tabs: [One, Two], contents: [First, Second]}, alert: [Lamp, Lamp]}
children:
  One: {Toggle: {}}
  Two: {Toggle: {}}
  First: {}
  Second: {}
  Lamp: {ScaleTween: {to: 2, style: Loop, enabled: false}, RotationTween: {to: 90, enabled: false}}
)");
    D& a = *UI::Show<D>();
    a.pages.Initialize(1);
    EXPECT_EQ(a.pages.tabs.value(), 1);
    EXPECT_FALSE(a.pages.contents[0]->activeSelf());
    // An index below the range selects the first tab, which also switches the toggle of the second
    // one off.
    a.pages.tabs.setValue(-1);
    EXPECT_FALSE(Part<Toggle>(a.gameObject(), "Two").value());
    EXPECT_EQ(a.pages.tabs.value(), 0);

    const Transform& lamp = *a.transform().Find("Lamp");
    // PlayForward on a running tween must not restart it, or ten calls in ten frames could not
    // bring the lamp this far. The template names Lamp twice, once for each of its tweens.
    for (int frame = 0; frame < 10; ++frame) {
        a.alert.PlayForward();
        RunFrames(1);
    }
    EXPECT_GT(lamp.localScale().x, 1.5f);
    EXPECT_GT(lamp.localEulerAngles().z, 45);
    a.alert.Stop();
    RunFrames(1);
    EXPECT_EQ(lamp.localScale().x, 1);
}

}  // namespace
}  // namespace vantrel
