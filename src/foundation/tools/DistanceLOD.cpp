/*
 * Created first forces every level into a known state, with level 0 on. From then on EveryFrame
 * averages the distance, LevelAt turns it into one level, and setEnabled reaches the renderers
 * only of levels whose state changes.
 */
#include "foundation/tools/DistanceLOD.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void DistanceLOD::Data::Describe(Fields& fields) {
    fields.Add("distance", distance);
    fields.Add("renderers", renderers);
}

void DistanceLOD::Data::setEnabled(bool enabled) {
    if (enabled != _enabled) Initialize(enabled);
}

void DistanceLOD::Data::Initialize(bool enabled) {
    _enabled = enabled;
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->setEnabled(enabled);
    }
}

void DistanceLOD::Describe(Fields& fields) {
    fields.Add("datas", datas);
}

void DistanceLOD::Initialize(std::span<const float> distances) {
    datas.clear();
    for (float distance : distances) datas.emplace_back().distance = distance;
}

void DistanceLOD::Add(int level, Renderer* renderer) {
    // `at` throws for a level that doesn't exist, so the levels must be made first.
    if (renderer) datas.at(level).renderers.push_back(renderer);
}

void DistanceLOD::Created() {
    // Uses Initialize because `_enabled` starts out true whatever state the renderers are in.
    for (int level = 0; level < datasLength(); ++level) datas[level].Initialize(level == 0);
}

void DistanceLOD::EveryFrame() {
    if (!target) return;
    const int shown =
        LevelAt(_distanceAverage.Put(glm::distance(target->localPosition(), transform().localPosition())));
    for (int level = 0; level < datasLength(); ++level) datas[level].setEnabled(level == shown);
}

int DistanceLOD::LevelAt(float distance) const {
    // Relies on ascending distances: with 50 and 100, a distance of 70 gives level 1, and 300
    // falls through to the last level.
    for (int level = std::max(beginLevel, 0); level < datasLength(); ++level) {
        if (datas[level].distance >= distance) return level;
    }
    return datasLength() - 1;
}

}  // namespace vantrel
