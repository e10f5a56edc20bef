/*
 * Sets the motorbike up for a race or for display, and clears away what the previous race left. A
 * race runs on a clone of the template model, while display uses the template itself with the
 * simulation switched off. InitializePlay removes the old clone, resets the state, builds the new
 * clone with its shadow and sounds, runs one step and then starts the road routines. Later steps
 * rely on objects that earlier ones create, so the order matters.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sound/AudioListener.h"
#include "foundation/tools/TransformHelper.h"
#include "race/effects/FrontRearTireSkidController.h"
#include "race/effects/ParticleController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

void DestroyObjectOf(const Transform* part) {
    if (part) Destroy(&part->gameObject());
}

// The pose is restored before any offset goes on, so sagging the same template again does not
// lower it further.
void ReturnToMemory(TransformHelper& part) {
    part.SetMemoryToDefaultPosition();
    part.SetMemoryToDefaultRotation();
    part.DefaultPosition();
    part.DefaultRotation();
}

/// Lowers the body from its memorised pose, as under a rider's weight.
void ApplySeatSag(MotorbikeModel& model) {
    ReturnToMemory(*model.body);
    model.body->PositionFixed(MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET);
    model.body->RotateFixed(MotorbikeController::SEAT_SUSPENSION_ROTATION_OFFSET);
    ReturnToMemory(*model.swingArm);
}

}  // namespace

void MotorbikeController::InitializePlay(const Vector3& position, const Vector3& forward, bool isUser) {
    user = isUser;
    play = true;
    // The old copy goes first, while v still holds the shadow that belongs to it; ResetRaceState
    // resets v.
    DestroyRaceModel();
    ResetRaceState();

    transform().setPosition(position);
    transform().setForward(forward);
    CreateRaceModel();
    PlaceOnGround();
    model->bodyBoxColider->setEnabled(true);
    model->frontRearTireSkid->Initialize(*model);
    CreateShadow();

    // UpdateTravelDirection eases from the last direction, so the first Process needs a real one
    // to start from.
    translateForward = model->root->forward();
    for (const auto& dust :
         {model->roadSkidDust, model->roadNormalDirtDust, model->roadDirtDust, model->roadGrassDust}) {
        dust->Initailize();
    }
    StartSounds();

    Process();
    // PlaceShownModel only eases height and pitch towards the root. Copying the pose here makes
    // the race start without a visible slide from the old place.
    model->render->setLocalPosition(model->root->localPosition());
    model->render->setLocalRotation(model->root->localRotation());
    v.pt_renderRotation = model->root->localRotation();

    // Routines of an earlier race would otherwise keep running beside the new ones and update the
    // same resistances twice a frame.
    StopAllRoutines();
    StartRoutine(RoadProcess());
}

void MotorbikeController::InitializeShow(const Vector3& position, const Vector3& eulerAngles, bool isUser) {
    user = isUser;
    // With play off, EveryFrame and PhysicsStep return at once, so the shown template stays where
    // it is put.
    play = false;
    setTurnOn(false);
    DestroyRaceModel();
    transform().setLocalPosition(position);
    transform().setLocalEulerAngles(eulerAngles);
    modelOriginal->gameObject().SetActive(true);
    ApplySeatSag(*modelOriginal);
    StopAllRoutines();
}

void MotorbikeController::ResetRaceState() {
    otherMotorbikeHitCount = roadLimitHitCount = roadDirtEnterCount = roadLineIndex = 0;
    mileage = roadDistanceFromLine = positionValue = 0;
    roadLineForwardDirection = Vector3(0);
    resultBoard.Reset();
    // Handlers are dropped too, so a listener for the finish has to subscribe after
    // InitializePlay.
    resultBoard.onFinish.Clear();

    speed.Reset();
    followSpeed.Reset();
    handle.Reset();
    curve.Reset();
    lean.Reset();
    willy.Reset();
    // This also zeroes the throttle and the brake.
    setReverse(false);
    _turnOn = _neutralRPMEnable = accelerationBrakeHandleEnable = false;
    clutch = 1;
    gearPosition = 1;
    tireSlip = nowRPMRatio = gravity = 0;
    suspensionHeightForce = suspensionHeightCompressSpring = suspensionAngle = 0;

    road = RoadType::None;
    roadNormalDirtResistance.Reset();
    roadCurbResistance.Reset();
    roadDirtResistance.Reset();
    roadGrassResistance.Reset();
    v.Reset(*this);
}

// Does nothing to the model when there is none, so it can run before the first race. The shown
// part is destroyed by itself because CreateRaceModel detaches it from the copy.
void MotorbikeController::DestroyRaceModel() {
    if (model) {
        DestroyObjectOf(model->render);
        if (model->frontRearTireSkid) Destroy(&model->frontRearTireSkid->gameObject());
        model->gameObject().SetActive(false);
        Destroy(&model->gameObject());
    }
    DestroyObjectOf(v.pt_shadow);
    model = nullptr;
}

void MotorbikeController::CreateRaceModel() {
    // The template is switched off before cloning, and the clone is switched on only once its root
    // has the right pose.
    modelOriginal->gameObject().SetActive(false);
    GameObject& copy = Instantiate(modelOriginal->gameObject());
    copy.name = "<Model> " + name();
    model = copy.GetComponent<MotorbikeModel>();
    model->root->setPosition(modelOriginal->root->position());
    model->root->setRotation(modelOriginal->root->rotation());
    copy.SetActive(true);
    _body = model->root->gameObject().GetComponent<Rigidbody>();

    // Detached, the shown part no longer follows the root by itself, which lets PlaceShownModel
    // smooth its movement.
    model->render->SetParent(nullptr);
    model->render->gameObject().name = "<Render> " + name();

    // SumSurfaces recolours this material during the race. A private copy keeps the tint off other
    // users of the template's material, and sharing it between both wheels lets one write colour
    // both.
    model->frontWheelDirt->setSharedMaterial(std::make_shared<Material>(*model->frontWheelDirt->sharedMaterial()));
    model->rearWheelDirt->setSharedMaterial(model->frontWheelDirt->sharedMaterial());

    ApplySeatSag(*model);
    // The sagged pose becomes the default, so the suspension's later offsets start from it.
    model->body->SetDefaultPosition();
    model->body->SetDefaultRotation();
}

// The template's one shadow gives way to two halves, which stretch and shrink as the motorbike leans.
void MotorbikeController::CreateShadow() {
    const GameEnvironment& environment = GameEnvironment::instance();
    v.pt_baseShadowScale = model->shadow->localScale();
    v.pt_shadow = GameObject::Create(model->shadow->name()).transform();
    v.pt_shadow->setLocalPosition(model->root->position());
    v.pt_shadow->setLocalRotation(model->root->rotation());
    DestroyObjectOf(model->shadow);

    const auto createHalf = [&](float side) -> Transform& {
        Transform& half = Instantiate(*environment.motorbike.halfShadow.Load(), v.pt_shadow).transform();
        half.setLocalPosition({0, environment.shadowHeight, -rearWheelPosition.z});
        half.setLocalRotation({});
        // A side of -1 mirrors the half across x: a base width of 2 gives scales of -2 and 2.
        // PlaceShadow keeps these signs.
        half.setLocalScale(v.pt_baseShadowScale * Vector3(side, 1, 1));
        return half;
    };
    v.pt_leftHalfShadow = createHalf(-1);
    v.pt_rightHalfShadow = createHalf(1);
}

// Loops start silent and keep playing; the simulation then only changes their volume. Only the
// user's motorbike gets the listener and the wind.
void MotorbikeController::StartSounds() {
    Transform& anchor = *model->audioListener;
    if (user) {
        anchor.gameObject().AddComponent<AudioListener>();
        windAudio.Play(anchor, 0);
    }
    for (Audio* loop : {&engineAudio1, &engineAudio2, &tireBrakeSkidAudio, &tireCurveSkidAudio}) loop->Play(anchor, 0);
}

}  // namespace vantrel
