/*
 * Pins down the order and the limits of a scene's life: what runs when in a frame, what happens to
 * objects and routines that are destroyed in the middle of it, and how pauses, scene loads and
 * input fit in. Most cases create probes, let them act inside their own callbacks, run frames and
 * then read the shared diary. Much of the engine's other behaviour rests on these guarantees, so a
 * changed order here is a changed contract, not a detail.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/assets/Registry.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The probes' diary lasts the whole process: each case begins with an empty one.
class SceneTest : public EngineTest {
protected:
    SceneTest() { Probe::diary.clear(); }
};

// Never returns: it lasts until its component's routines are stopped, and leaves two notes in each
// full frame.
Routine NoteEachFrame(Probe* probe) {
    for (;;) {
        co_await NextFrame();
        probe->Note("routine");
        co_await EndOfFrame();
        probe->Note("end of frame");
    }
}

Routine RunThenNote(Probe* probe, std::function<void()> action) {
    // Lives in the coroutine's own memory. Reading it after the action shows whether that memory
    // outlasts an action that ends the object.
    const auto keptInTheFrame = std::make_shared<std::string>("went on");
    co_await NextFrame();
    action();
    // Goes straight to the diary, since the action may have destroyed the probe.
    Probe::diary.push_back(*keptInTheFrame);
    co_await NextFrame();
    probe->Note("was not stopped");
}

Routine Wait(float seconds) {
    co_await Seconds(seconds);
}

// Waits in both ways: for a routine begun right here, and for one that was started elsewhere and
// is known by its handle.
Routine WaitInTurn(Probe* probe, RoutineHandle other) {
    co_await Wait(0.5f);
    probe->Note("inner ended");
    co_await other;
    probe->Note("other ended");
}

TEST_F(SceneTest, AFrameRunsInItsOrder) {
    Probe& probe = Probe::Make("a");
    probe.StartRoutine(NoteEachFrame(&probe));
    probe.Invoke(0, [&] { probe.Note("delayed"); });
    // Destroy waits for the end of the frame, so the object still gets all its callbacks first.
    Destroy(&probe.gameObject());
    RunFrames(1, Time::fixedDeltaTime);
    EXPECT_THAT(Probe::diary,
                ElementsAre("a Created", "a Enabled", "a Started", "a PhysicsStep", "a EveryFrame", "a delayed",
                            "a routine", "a AfterFrame", "a end of frame", "a Disabled", "a Destroyed"));
}

TEST_F(SceneTest, CallbacksMayMakeAndDestroyObjects) {
    const Ref<Probe> maker = Probe::Make("maker");
    const Ref<Probe> victim = Probe::Make("victim");
    maker->on["EveryFrame"] = [&] {
        // The victim was made after the maker, so its turn in this frame is still to come and must
        // be skipped.
        DestroyImmediate(&victim->gameObject());
        // Enough new objects to make the engine's lists grow while they are being walked. The
        // children are started in this frame but get no EveryFrame, and they go down with their
        // parent.
        for (int i = 0; i < 100; ++i) Probe::Make("child", &maker->transform());
        Destroy(&maker->gameObject());
        // Asking twice must still destroy once.
        Destroy(&maker->gameObject());
    };
    // An object made while another is being destroyed outlives that frame.
    maker->on["Destroyed"] = [&] { Probe::Make("heir"); };
    RunFrames(1);

    EXPECT_FALSE(maker);
    EXPECT_THAT(Probe::diary, Not(Contains("victim EveryFrame")));
    EXPECT_THAT(Probe::diary, Not(Contains("child EveryFrame")));
    EXPECT_THAT(Probe::diary, Contains("child Started").Times(100));
    EXPECT_THAT(Probe::diary, Contains("child Destroyed").Times(100));
    EXPECT_THAT(Probe::diary, Contains("maker Destroyed").Times(1));
    EXPECT_TRUE(GameObject::Find("heir"));
}

TEST_F(SceneTest, ARoutineMayEndItsOwnObject) {
    const std::function<void(GameObject&)> endings[] = {[](GameObject& object) { object.SetActive(false); },
                                                        [](GameObject& object) { Destroy(&object); },
                                                        [](GameObject& object) { DestroyImmediate(&object); }};
    for (const auto& ending : endings) {
        Probe& probe = Probe::Make("a");
        const RoutineHandle routine = probe.StartRoutine(RunThenNote(&probe, [&] { ending(probe.gameObject()); }));
        RunFrames(3);
        EXPECT_FALSE(routine.isRunning());
        // A routine that ends its own object still runs on to its next wait, and is not resumed
        // after it.
        EXPECT_THAT(Probe::diary, Contains("went on"));
        EXPECT_THAT(Probe::TakeDiary(), Not(Contains("a was not stopped")));
    }
}

TEST_F(SceneTest, RoutinesWaitForEachOther) {
    Probe& probe = Probe::Make("a");
    // Routines go on while their component is disabled; this also keeps EveryFrame out of the
    // diary.
    probe.setEnabled(false);
    probe.StartRoutine(WaitInTurn(&probe, probe.StartRoutine(Wait(1))));
    Probe::TakeDiary();
    // With frames of a sixtieth of a second, the inner wait of 0.5 s ends at frame 30 and the
    // other's 1 s at frame 60. The runs stop after frames 29, 59 and 60.
    RunFrames(29);
    EXPECT_THAT(Probe::diary, IsEmpty());
    RunFrames(30);
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("a inner ended"));
    RunFrames(1);
    EXPECT_THAT(Probe::diary, ElementsAre("a other ended"));
}

TEST_F(SceneTest, DelayedCallsOutlastDeactivationButNotAPauseOrDestruction) {
    Probe& hidden = Probe::Make("hidden");
    Probe& doomed = Probe::Make("doomed");
    int calls = 0;
    for (Probe* probe : {&hidden, &doomed}) probe->Invoke(1, [&] { ++calls; });
    hidden.gameObject().SetActive(false);
    Destroy(&doomed.gameObject());

    Engine::SetPaused(Engine::PauseReason::Background, true);
    Engine::SetPaused(Engine::PauseReason::Covered, true);
    // One of the two reasons is still set, so the game stays paused and the delay does not run
    // down.
    Engine::SetPaused(Engine::PauseReason::Background, false);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    Engine::SetPaused(Engine::PauseReason::Covered, false);
    RunSeconds(2);
    // The call of the hidden probe came; that of the doomed one went with its object.
    EXPECT_EQ(calls, 1);
    // The second reason found the game already paused, so it caused no second callback.
    EXPECT_THAT(Probe::diary, Contains("doomed Paused").Times(1));
}

TEST_F(SceneTest, ALoadKeepsOnlyTheSurvivors) {
    // The scene file can name Probe only once it is registered.
    Registry::instance().Add<Probe>();
    WriteAsset("Scenes/Next.yaml", "children: {shown: {Probe: }, hidden: {active: false, Probe: }}");
    const Ref<Probe> survivor = Probe::Make("survivor");
    const Ref<Probe> other = Probe::Make("other");
    DontDestroyOnLoad(survivor->gameObject());
    Scenes::loaded().Add([](const std::string& name) { Probe::diary.push_back("loaded " + name); });

    const SceneLoad load = Scenes::LoadAsync("Next");
    // The load is carried out by the next frame, not by the call.
    EXPECT_FALSE(load.isDone());
    RunFrames(1);
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(other);
    // The old scene is gone before the new one is built, and the handlers hear of the load last.
    // The inactive object leaves no entry, as it has not been created in the callbacks' sense.
    EXPECT_THAT(std::vector(Probe::diary.end() - 4, Probe::diary.end()),
                ElementsAre("other Destroyed", "shown Created", "shown Enabled", "loaded Next"));
}

TEST_F(SceneTest, AReplacedLoadEndsWithTheOneThatReplacedIt) {
    WriteAsset("Scenes/Last.yaml", "");
    // No such file is written: a load that is replaced in time never gets to need it.
    const SceneLoad replaced = Scenes::LoadAsync("First");
    Scenes::Load("Last");
    RunFrames(1);
    EXPECT_EQ(Scenes::activeName(), "Last");
    EXPECT_TRUE(replaced.isDone());
}

TEST_F(SceneTest, AStoppedRoutinesLocalsMayStartRoutinesAndDestroyObjects) {
    const Ref<Probe> stopped = Probe::Make("stopped");
    const Ref<Probe> bystander = Probe::Make("bystander");
    const Ref<Probe> victim = Probe::Make("victim");
    // A shared pointer runs its deleter even when it holds null, once its last owner is gone. This
    // one is moved into the routine's action, so it fires while the stopped routine's locals are
    // being freed.
    std::shared_ptr<void> cleanUp(nullptr, [&](void*) {
        DestroyImmediate(&victim->gameObject());
        bystander->StartRoutine(NoteEachFrame(bystander));
    });
    stopped->StartRoutine(RunThenNote(stopped, [held = std::move(cleanUp)] {}));
    // Several routines of another object, so that the clean-up takes entries out of the engine's
    // routines while one is being stopped.
    for (int i = 0; i < 3; ++i) victim->StartRoutine(NoteEachFrame(victim));

    Destroy(&stopped->gameObject());
    RunFrames(1);
    EXPECT_FALSE(victim);
    Probe::TakeDiary();
    RunFrames(1);
    EXPECT_THAT(Probe::diary, Contains("bystander routine"));
}

TEST_F(SceneTest, UsingADestroyedObjectStopsWithAMessage) {
    const Ref<GameObject> object = GameObject::Create("gone");
    DestroyImmediate(object);
    // A new object may now sit where the old one was; the stale reference must not be taken for
    // it.
    GameObject::Create("takes the freed slot");
    EXPECT_DEATH(object->SetActive(false), "destroyed object was used.*GameObject");
}

TEST_F(SceneTest, ChangingTheParentKeepsTheWorldPose) {
    Transform& parent = Spawn("{position: [5, 0, 0], rotation: [0, 90, 0], scale: 2}").transform();
    Transform& child = Spawn("{position: [5, 0, -4]}").transform();
    child.SetParent(&parent);
    // The child lies 4 along the world's negative z, which is the turned parent's right; at scale
    // 2 that makes 2 in local x.
    EXPECT_TRUE(IsNear(child.localPosition(), {2, 0, 0}));
    EXPECT_TRUE(IsNear(child.forward(), {0, 0, 1}));
    // Moves the parent along its own forward, the world's x, and takes the child from 5 to 6.
    parent.Translate({0, 0, 1});
    EXPECT_TRUE(IsNear(child.position(), {6, 0, -4}));
}

TEST_F(SceneTest, AClickWithinOneFrameIsStillSeen) {
    InputFeed::PressTouch(0, {10, 10});
    InputFeed::ReleaseTouch(0);
    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    RunFrames(1);
    // The release is held back for a frame, so a press and release between two frames still show
    // as Began, then Ended, then nothing.
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetButtonDown("Escape"));
    RunFrames(1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetButton("Escape"));
    RunFrames(1);
    EXPECT_TRUE(Input::touches().empty());
}

// Keeps a frame busy with a turning body and a routine that waits again and again, without making
// anything new after its start.
class Ticker final : public Component {
    void Started() override { StartRoutine(Tick()); }
    void EveryFrame() override { transform().Rotate({0, 1, 0}); }

    static Routine Tick() {
        for (;;) co_await Seconds(0.1f);
    }
};

TEST_F(SceneTest, AQuietFrameAllocatesNothing) {
    for (int i = 0; i < 2; ++i) Spawn("{Rigidbody: {collidesWith: all}, BoxCollider: }").AddComponent<Ticker>();
    InputFeed::PressTouch(0, {1, 1});
    // The first second lets buffers reach their size; the next one is measured.
    RunSeconds(1);
    const std::size_t before = AllocationCount();
    RunSeconds(1);
    EXPECT_EQ(AllocationCount(), before);
    // Proves that the counter does count, or the equality above would mean nothing.
    GameObject::Create("counted");
    EXPECT_GT(AllocationCount(), before);
}

}  // namespace
}  // namespace vantrel
