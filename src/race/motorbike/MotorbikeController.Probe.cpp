#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/CTime.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

constexpr float ROAD_LIMIT_REDUCE_GRAVITY_DIV = 2;
constexpr float ROAD_LIMIT_JACKKNIFE_SPEED = 100;  // The loss of speed that tips the motorbike the furthest.
constexpr float ROAD_LIMIT_JACKKNIFE_ANGLE = 45;
constexpr float ROAD_LIMIT_CRASH_AUDIO_DELAY = 0.5f;
constexpr int MAX_WALLS_IN_A_FRAME = 4;

bool Cast(Vector3Raycast& probe, LayerMask layers) {
    if (probe.now == probe.before) return false;
    probe.Calculate(GameEnvironment::instance().physicsRaycastGap);
    return probe.Raycast(layers);
}

}  // namespace

// Walls are settled first and the finish line is sought along what is left of the path, so that neither can hide
// the other. A long step that one wall deflects may still end beyond the next.
void MotorbikeController::ForwardProcess() {
    Vector3Raycast& probe = v.f_v3rForward;
    probe.before = probe.now;
    probe.now = model->position.front->position();
    if (!Cast(probe, forwardLayerMask)) return;

    const auto only = [&](int layer) { return LayerMask{forwardLayerMask.bits & LayerMask::Of({layer}).bits}; };
    if (Cast(probe, only(Layers::WALL))) {
        RoadLimitProcess(probe.hit.normal, probe.hit.point, probe.distance - probe.hit.distance, true);
    }
    for (int walls = 1; walls < MAX_WALLS_IN_A_FRAME && Cast(probe, only(Layers::WALL)); ++walls) {
        const Vector3 push = probe.hit.normal * (probe.distance - probe.hit.distance);
        model->root->Translate(push, Space::World);
        probe.now += push;
    }
    if (Cast(probe, only(Layers::FINISH))) resultBoard.CheckFinish(probe.hit, probe.distance, v.deltaTime);
}

void MotorbikeController::RoadLimitProcess(const Vector3& hitNormal, const Vector3&, float pushDistance, bool raycast) {
    Transform& root = *model->root;
    ++roadLimitHitCount;

    // 1 head-on and 0 grazing. A wall that the motorbike is leaving takes nothing, and gives nothing.
    const float frontHitAngleRatio = std::max(0.0f, (Angle(hitNormal, root.forward()) - 90) / 90);
    const float reduceSpeed = speed.now * frontHitAngleRatio;
    speed.AddReduce(reduceSpeed);

    root.Translate(hitNormal * pushDistance, Space::World);
    if (raycast) v.f_v3rForward.now = model->position.front->position();

    const float jackknifeRatio = Clamp01(reduceSpeed / ROAD_LIMIT_JACKKNIFE_SPEED);
    root.RotateAround(model->position.frontWheelBottom->position(), FlatDirection(root.right()),
                      ROAD_LIMIT_JACKKNIFE_ANGLE * jackknifeRatio);

    const float volume = GameEnvironment::instance().motorbike.roadLimitCrashAudioVolumeGraph.Evaluate(reduceSpeed);
    const float now = CTime::instance().realtimeSinceStartup;
    if (volume > 0 && now - v.rl_realtimeSinceStartup > ROAD_LIMIT_CRASH_AUDIO_DELAY) {
        roadLimitCrashAudio.Play(*model->audioListener, volume);
        v.rl_realtimeSinceStartup = now;
    }

    gravity /= ROAD_LIMIT_REDUCE_GRAVITY_DIV;
    if (wheelOnGround != NoWheel) wheelOnGround = FrontWheel;
}

}  // namespace vantrel
