/*
 * Makes the surface under the wheels act on the motorbike. Constant surface data is copied into
 * the resistances once, at creation. During a race one routine for each special surface watches
 * the current road, runs its sound, dust and bouncing, and lets its resistance build up or wear
 * off. RoadProcess starts them and adds their resistances together once a frame for the movement
 * code, which reads only the sums.
 */
#include "race/motorbike/MotorbikeController.h"
#include "engine/graphics/Renderer.h"
#include "foundation/tools/CTime.h"
#include "race/effects/ParticleController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/motorbike/RoadSurface.h"

namespace vantrel {
namespace {

constexpr Color WHEEL_DEFAULT_COLOR{0, 0, 0, 0};
constexpr float ROAD_AUDIO_FADE_OUT_SPEED = 10;
constexpr float ROAD_EFFECT_FADE_OUT_SPEED = 50;

void Fill(drive::FlagResistance& resistance, MotorbikeAudio& audio, const RoadSurface& surface) {
    audio.ID = surface.audioID;
    resistance.brakeResistance = surface.brakeResistance;
    resistance.handleResistance = surface.handleResistance;
    resistance.moveResistance = surface.moveResistance;
    resistance.curveMoveResistance = surface.curveMoveResistance;
    resistance.curveResistance = surface.curveResistance;
}

// Used for surfaces whose effect grows with the distance ridden on them; the curb acts at once and
// needs only Fill.
void FillBuildUp(drive::RoadDistanceResistance& resistance, MotorbikeAudio& audio, const RoadSurface& surface) {
    Fill(resistance, audio, surface);
    resistance.overflowDistance = surface.overflowDistance;
    resistance.limitDistance = surface.limitDistance;
    resistance.reduce = surface.reduce;
}

}  // namespace

void MotorbikeController::InitializeCreate() {
    FillBuildUp(roadNormalDirtResistance, roadNormalDirtAudio, ROAD_NORMAL_DIRT);
    Fill(roadCurbResistance, roadCurbAudio, ROAD_CURB);
    FillBuildUp(roadDirtResistance, roadDirtAudio, ROAD_DIRT);
    FillBuildUp(roadGrassResistance, roadGrassAudio, ROAD_GRASS);
}

Routine MotorbikeController::RoadProcess() {
    // Needs the race model, so it may start only after CreateRaceModel. Front and rear wheel share
    // this material, and colouring it once is enough.
    v.r_wheelMaterial = model->rearWheelDirt->sharedMaterial();
    v.r_wheelMaterial->color = v.r_wheelColor = WHEEL_DEFAULT_COLOR;
    // Each routine gets exactly one of the two resistance pointers. RoadDirtProcess dereferences
    // the second whenever the first is null.
    StartRoutine(RoadDirtProcess(&ROAD_NORMAL_DIRT, &roadNormalDirtAudio, model->roadNormalDirtDust, nullptr,
                                 &roadNormalDirtResistance));
    StartRoutine(RoadDirtProcess(&ROAD_CURB, &roadCurbAudio, nullptr, &roadCurbResistance, nullptr));
    StartRoutine(RoadDirtProcess(&ROAD_DIRT, &roadDirtAudio, model->roadDirtDust, nullptr, &roadDirtResistance));
    StartRoutine(RoadDirtProcess(&ROAD_GRASS, &roadGrassAudio, model->roadGrassDust, nullptr, &roadGrassResistance));
    while (true) {
        SumSurfaces();
        co_await NextFrame();
    }
}

// Several surfaces act at once while their build-ups wear off.
void MotorbikeController::SumSurfaces() {
    FlagResistance& sum = v.r_roadResistance;
    sum.Reset();
    sum.Add(roadNormalDirtResistance);
    sum.Add(roadDirtResistance);
    sum.Add(roadGrassResistance);
    // Taken before the curb is added. The curb slows the motorbike but does not count as loose
    // ground, so tires still squeal on it and the turning pivot does not shift.
    v.r_roadResistanceSubRoadCurb = sum.resistance;
    sum.Add(roadCurbResistance);

    // Each colour is weighted by its resistance, so the dirt on the wheels fades as the build-up
    // wears off.
    const Color tint = ROAD_NORMAL_DIRT.wheelColor * roadNormalDirtResistance.resistance +
                       ROAD_DIRT.wheelColor * roadDirtResistance.resistance +
                       ROAD_GRASS.wheelColor * roadGrassResistance.resistance;
    if (!NearlyEqual(tint, v.r_wheelColor)) v.r_wheelMaterial->color = v.r_wheelColor = tint;
}

Routine MotorbikeController::RoadDirtProcess(const RoadSurface* surface, Audio* audio, Ref<ParticleController> particle,
                                             FlagResistance* flagResistance,
                                             RoadDistanceResistance* roadDistanceResistance) {
    // The wait sits in the loop's step, so the continue below also waits a frame instead of
    // spinning while the clock stands still.
    for (bool inside = false;; co_await NextFrame()) {
        if (CTime::deltaTime() <= 0) continue;

        if (!inside && road == surface->road) {
            inside = true;
            ++roadDirtEnterCount;
            audio->Play(*model->audioListener, 1);
            v.r_timeCount.Reset(false);
        } else if (inside && road != surface->road && road != RoadType::None) {  // A jump does not end a surface.
            inside = false;
            audio->Stop();
            if (particle) particle->setQuantityRatio(0);
            v.r_wheelPosition = 0;
        }

        if (inside) {
            // The sound reaches full strength at speed 10 and the dust at 50, so at 25 the volume
            // is 1 and the dust 0.5.
            audio->setVolume(std::min(1.0f, speed.uNow / ROAD_AUDIO_FADE_OUT_SPEED));
            if (particle) particle->setQuantityRatio(std::min(1.0f, speed.uNow / ROAD_EFFECT_FADE_OUT_SPEED));
            BounceWheels(*surface);
        }

        if (flagResistance) {
            flagResistance->Update(inside ? 1 : 0);
        } else if (inside) {
            roadDistanceResistance->Update(speed, 1, false);
        } else if (roadDistanceResistance->resistance > 0) {
            // Outside the surface, the remaining build-up wears off with the share of rolling that
            // the brakes leave, until nothing remains.
            roadDistanceResistance->Update(speed, v.m_tireLockElse, true);
        }
    }
}

void MotorbikeController::BounceWheels(const RoadSurface& surface) {
    // SuspensionHeightProcess adds this offset to both wheels. It grows with speed up to the
    // limit, and r_sign swings it up and down.
    v.r_wheelPosition = std::min(speed.uNow / surface.wheelBounce, surface.wheelBouncePositionLimit) * v.r_sign;
    if (speed.uNow <= surface.wheelBounceSpeed) return;  // Less than one bounce a second.
    // The time between two flips shrinks with speed: a bounce speed of 20 gives 0.25 seconds at
    // 80. The return above also keeps a standing motorbike from dividing by zero.
    v.r_timeCount.checkTime = surface.wheelBounceSpeed / speed.uNow;
    if (v.r_timeCount.Update(v.deltaTime)) v.r_sign = -v.r_sign;
}

}  // namespace vantrel
