/*
 * Checks the debugging overlays: the frame counter, the memory monitor, the stress test, the
 * button layout and the event log. Some results depend on real time or on the memory of the
 * process, so those are held to bounds, while layouts, counts and log lines are compared exactly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/graphics/Renderer.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"
#include "foundation/tools/debug/EasyGUI.h"
#include "foundation/tools/debug/EnvironmentTool.h"
#include "foundation/tools/debug/FPS.h"
#include "foundation/tools/debug/PerformanceCheck.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using OverlaysTest = WidgetTest;

TEST_F(OverlaysTest, FramesAreCountedAgainstRealTime) {
    FPS& meter = *FPS::instance();
    int measurements = 0;
    meter.onChanged = [&] { ++measurements; };
    meter.frequency = 0.45f;
    const double start = EnvironmentTool::realTime();
    // Measurements fall due by game time: five steps of 0.1 pass 0.45, and the sixth is too few
    // for another. The rate itself uses real time, so sleeping at least 5 ms a frame caps it at
    // 200.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(measurements, 1);
    EXPECT_LE(meter.value, 200);
    // The whole elapsed time is longer than the measured part, so five frames over it give a lower
    // bound.
    EXPECT_GE(meter.value, static_cast<int>(5 / (EnvironmentTool::realTime() - start)));
    EXPECT_EQ(meter.averageValue, meter.value);
}

TEST_F(OverlaysTest, TheMonitorShowsTheMemoryInUseAndBothClocks) {
    const Label& label = Part<Label>(SpawnWidgets("template: Prefab/Debug/UI_PerformanceMonitor"), "Plate/Text");
    const auto usedMegabytes = [&] {
        RunFrames(2, 0.05f);
        // sizeof counts the terminating null as well, which here steps over the space after the
        // colon.
        return std::stoi(label.text().substr(label.text().find("Used memory:") + sizeof("Used memory:")));
    };
    const int before = usedMegabytes();
    EXPECT_THAT(label.text(), MatchesRegex("Total memory: [0-9,]+MB\nUsed memory: [0-9,]+MB\nFPS: 0/0\n"
                                           "Update: [0-9.]+ms\nTime.deltaTime: 50.00ms\nCTime.deltaTime: 17.00ms"));

    // Filling the 64 MB writes to all of it, so it counts as memory in use; the limit of 60 leaves
    // room for other changes.
    const std::string ballast(64 << 20, 'x');
    Log::Debug(std::string_view(ballast).substr(0, 1));  // or it would be optimised away
    EXPECT_GE(usedMegabytes(), before + 60);
}

TEST_F(OverlaysTest, TheStressTestScattersCopiesAndItsSecondButtonRepaintsThem) {
    auto& check = *Spawn("{template: Prefab/Debug/PerformanceCheck, PerformanceCheck: {count: 20}}")
                       .GetComponent<PerformanceCheck>();
    RunFrames(1);
    // A copy counts if it shares this very material object and lies within 3, 2 and 3 of its
    // parent's origin.
    const auto copiesIn = [](const std::shared_ptr<Material>& material) {
        return std::ranges::count_if(Renderer::all(), [&](const Renderer* renderer) {
            const Vector3 reach = glm::abs(renderer->transform().localPosition());
            return renderer->sharedMaterial() == material && reach.x <= 3 && reach.y <= 2 && reach.z <= 3;
        });
    };
    EXPECT_EQ(copiesIn(check.material), 20);

    // The field alone repaints nothing. The tap, 50 from the left edge and 78 below the top, hands
    // the new material to the 20 existing copies.
    check.material = std::make_shared<Material>();
    Tap({-590, 360 - 78});
    EXPECT_EQ(copiesIn(check.material), 20);
}

TEST_F(OverlaysTest, ButtonsStandInColumns) {
    EasyGUI gui = EasyGUI::NewInstance();
    gui.Set(0, 10, 100, 50);
    gui.Button("first", nullptr);
    gui.Button("wider", nullptr, 120);
    // Each button moves the next one down by its height and a gap of 3: 10 + 2 * 53 = 116. A new
    // column starts at the top again, past the widest button: 120 + 3.
    EXPECT_EQ(gui.rect().min(), Vector2(0, 116));
    gui.ShiftPosition();
    EXPECT_EQ(gui.rect().min(), Vector2(123, 10));
}

TEST_F(OverlaysTest, TheEventMonitorLogsOnlyWhatIsSwitchedOn) {
    std::vector<std::string> lines;
    const int listener = Log::AddListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    GameObject& door = Spawn("{name: Door, EventMonitor: {showEnabled: false, showDisabled: false}}");
    RunFrames(2);
    Engine::SetPaused(Engine::PauseReason::Background, true);
    DestroyImmediate(&door);
    // The listener writes to a local vector, so it has to go before that vector does.
    Log::RemoveListener(listener);
    EXPECT_THAT(lines,
                ElementsAre("Created() Door", "Started() Door", "ApplicationPaused(True) Door", "Destroyed() Door"));
}

}  // namespace
}  // namespace vantrel
