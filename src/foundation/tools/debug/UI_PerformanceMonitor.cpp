/*
 * Samples memory and clocks in every frame and rewrites the label with the results. The update
 * time is measured here on the real clock and averaged, while the two delta times come from the
 * game's own clocks for comparison.
 */
#include "foundation/tools/debug/UI_PerformanceMonitor.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/debug/EnvironmentTool.h"
#include "foundation/tools/debug/FPS.h"

namespace vantrel {

namespace {

std::string Megabytes(std::int64_t bytes) {
    // Whole megabytes, rounded down: 1,572,864 bytes show as 1MB.
    return Int32Tool::ToStringN0(bytes / 1'048'576) + "MB";
}

std::string Milliseconds(float seconds) {
    return fmt::format("{:.2f}ms", seconds * 1000);
}

}  // namespace

void UI_PerformanceMonitor::Describe(Fields& fields) {
    fields.Add("UI_label", UI_label);
}

void UI_PerformanceMonitor::Started() {
    // Without this, the first frame would be measured from 0 and give a huge interval.
    _realtimeSinceStartup = EnvironmentTool::realTime();
}

void UI_PerformanceMonitor::EveryFrame() {
    const double now = EnvironmentTool::realTime();
    // The exchange stores this frame's time and returns the last one. The subtraction is done in
    // double, because a large clock reading would lose its fine digits as a float.
    _updateTimeAverage.Put(static_cast<float>(now - std::exchange(_realtimeSinceStartup, now)));
    UI_label->setText(fmt::format(
        "Total memory: {}\nUsed memory: {}\nFPS: {}\nUpdate: {}\nTime.deltaTime: {}\nCTime.deltaTime: {}",
        Megabytes(EnvironmentTool::totalMemory()), Megabytes(EnvironmentTool::usedMemory()), FPS::instance()->text(),
        Milliseconds(_updateTimeAverage.value), Milliseconds(Time::deltaTime()), Milliseconds(CTime::deltaTime())));
}

}  // namespace vantrel
