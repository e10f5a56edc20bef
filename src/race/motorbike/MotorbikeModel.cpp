/*
 * Passes what the physics engine reports about one motorbike's model to its controller and its
 * computer rider, and helps authoring code to rebuild effects. A collision first stores its
 * contact point; a wall then goes to the controller, while another motorbike is counted and sent
 * down the same path as a trigger. A trigger by itself reaches the computer rider only, so without
 * one it does nothing. The effect helpers copy a template found by name, mount it switched off
 * below `render` and return null when nothing was found.
 */
#include "race/motorbike/MotorbikeModel.h"

#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/TransformHelper.h"
#include "race/ai/AIController.h"
#include "race/effects/BackfireController.h"
#include "race/effects/BrakeLightController.h"
#include "race/effects/FrontRearTireSkidController.h"
#include "race/effects/ParticleController.h"
#include "race/motorbike/MotorbikeController.h"

namespace vantrel {
namespace {

/// The model root of the motorbike that a collider belongs to; null for anything else.
Transform* MotorbikeRootOf(const Collider& collider) {
    // The layer is tested first, so a null result also means "not a motorbike" to the callers. The
    // collider may sit on a child of the root, hence the transform of its rigidbody is preferred;
    // a collider without a body stands for itself.
    if (collider.gameObject().layer() != Layers::MOTORBIKE) return nullptr;
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? &body->transform() : &collider.transform();
}

}  // namespace

void MotorbikeModel::Position::Describe(Fields& fields) {
    fields.Add("bottom", bottom);
    fields.Add("front", front);
    fields.Add("frontWheel", frontWheel);
    fields.Add("frontWheelBottom", frontWheelBottom);
    fields.Add("rearWheel", rearWheel);
    fields.Add("rearWheelBottom", rearWheelBottom);
    fields.Add("bodyBoxColiderCenter", bodyBoxColiderCenter);
}

// The entries added with Optional are the parts a model may lack, so their users must expect null.
// `_contactPoint` and `_transform` are not listed; CollisionEntered fills them during play.
void MotorbikeModel::Describe(Fields& fields) {
    TuneUp_MonoBehaviour::Describe(fields);
    fields.Add("motorbike", motorbike);
    fields.Optional("distanceLOD", distanceLOD);
    fields.Add("bodyBoxColider", bodyBoxColider);
    fields.Add("root", root);
    fields.Add("position", position);
    fields.Add("render", render);
    fields.Add("body", body);
    fields.Add("handle", handle);
    fields.Add("frontFork", frontFork);
    fields.Add("swingArm", swingArm);
    fields.Add("frontWheel", frontWheel);
    fields.Add("rearWheel", rearWheel);
    fields.Add("frontTires", frontTires);
    fields.Add("rearTires", rearTires);
    fields.Add("frontWheelDirt", frontWheelDirt);
    fields.Add("rearWheelDirt", rearWheelDirt);
    fields.Optional("muffler", muffler);
    fields.Add("riderPosition", riderPosition);
    fields.Add("leftHandPosition", leftHandPosition);
    fields.Add("rightHandPosition", rightHandPosition);
    fields.Add("audioListener", audioListener);
    fields.Add("shadow", shadow);
    fields.Optional("brakeLightOff", brakeLightOff);
    fields.Optional("brakeLightOn", brakeLightOn);
    fields.Add("backfires", backfires);
    fields.Add("frontRearTireSkid", frontRearTireSkid);
    fields.Add("roadSkidDust", roadSkidDust);
    fields.Add("roadNormalDirtDust", roadNormalDirtDust);
    fields.Add("roadDirtDust", roadDirtDust);
    fields.Add("roadGrassDust", roadGrassDust);
    fields.Add("updateNewDesign", updateNewDesign);
    fields.Add("updateOldDesign", updateOldDesign);
    fields.Add("update", update);
}

void MotorbikeModel::CollisionEntered(const Collision& collision) {
    // Only the model that the controller currently holds as `model` may react. A contact on any
    // other copy is dropped before it can change a counter or the stored contact point.
    if (!motorbike || motorbike->model != this) return;
    _contactPoint = collision.contact;
    if (collision.collider.gameObject().layer() == Layers::WALL) {
        // The push distance of 0 and the false flag mark a touch reported by physics, as opposed
        // to a wall that the path probe found.
        motorbike->RoadLimitProcess(collision.contact.normal, collision.contact.point, 0, false);
    } else if (MotorbikeRootOf(collision.collider)) {
        ++motorbike->otherMotorbikeHitCount;
        // This keeps the transform of the collider that was hit, which can be a child of the root
        // that the computer rider is given.
        if (_AIController) _transform = collision.collider.transform();
        // Colliding and overlapping thus look alike to the computer rider. The call needs no check
        // here, because TriggerEntered tests for the rider and the root itself.
        TriggerEntered(collision.collider);
    }
}

// The first contact is announced both as an entry and as a stay, in that order, so the rider's
// stay handling starts at once and does not wait for the next trigger report.
void MotorbikeModel::TriggerEntered(Collider& other) {
    Transform* otherRoot = _AIController ? MotorbikeRootOf(other) : nullptr;
    if (!otherRoot) return;
    _AIController->OnOtherMotorbikeEnter(*otherRoot);
    _AIController->OnOtherMotorbikeEnterStay(*otherRoot);
}

void MotorbikeModel::TriggerStayed(Collider& other) {
    Transform* otherRoot = _AIController ? MotorbikeRootOf(other) : nullptr;
    if (otherRoot) _AIController->OnOtherMotorbikeEnterStay(*otherRoot);
}

// Searches the list in order and copies the first template whose name matches exactly, so with
// duplicate names the earlier one wins. Paths that load nothing are skipped.
GameObject* MotorbikeModel::InstantiateEffect(const std::string& effectName) {
    for (const TemplatePath& path : GameEnvironment::instance().motorbike.effects) {
        const GameObject* effect = path.Load();
        if (effect && effect->name == effectName) return &Instantiate(*effect);
    }
    return nullptr;
}

void MotorbikeModel::MountEffect(Component& effect, const Vector3& localPosition) {
    // The effect is switched off before it is moved and is still off on return, so it has to be
    // activated by whoever wants to see it.
    effect.gameObject().SetActive(false);
    effect.transform().SetParent(render);
    // The local pose is relative to the parent, so it is written after SetParent; in the other
    // order it would describe a place below the old parent.
    effect.transform().setLocalPosition(localPosition);
    effect.transform().setLocalRotation({});
    effect.transform().setLocalScale(Vector3(1));
}

// An existing helper is reused, so repeated calls do not stack a second one on the part. The pose
// is memorised anew each time, so the part must be in its rest pose when this is called.
TransformHelper& MotorbikeModel::Initialize_TransformHelper(Transform& part) {
    TransformHelper* helper = part.gameObject().GetComponent<TransformHelper>();
    if (!helper) helper = &part.gameObject().AddComponent<TransformHelper>();
    helper->Memory();
    return *helper;
}

FrontRearTireSkidController* MotorbikeModel::Initialize_FrontRearTireSkidController(const std::string& effectName) {
    auto* skid = InstantiateEffects<FrontRearTireSkidController>(effectName);
    if (skid) MountEffect(*skid, Vector3(0));
    return skid;
}

ParticleController* MotorbikeModel::Initialize_RoadDustParticleController(const MotorbikeController& owner,
                                                                          const std::string& effectName) {
    auto* dust = InstantiateEffects<ParticleController>(effectName);
    // The position is worked out once from the owner's rear wheel measure, with the sign of z
    // turned round; a later change of that measure does not move the dust.
    if (dust) MountEffect(*dust, {0, ROAD_DUST_Y, -owner.rearWheelPosition.z});
    return dust;
}

void MotorbikeModel::UpdateProcess(Transform& top, const std::function<void()>& preProcess,
                                   const std::function<void(const std::string&, Transform&)>& childPreProcess,
                                   const std::function<void()>& postProcess) {
    preProcess();
    // Parts that a visit adds are not visited themselves, and one that is gone by its turn is
    // skipped by the null test below.
    std::vector<Ref<Transform>> parts;  // Listed first, because a visit may change the tree.
    top.gameObject().VisitTree([&](const GameObject& object) { parts.emplace_back(object.transform()); });
    for (const Ref<Transform>& part : parts) {
        try {
            if (part) childPreProcess(part == &top ? "Root" : part->name(), *part);
        } catch (const std::exception&) {
            // Only this part's visit is cut short, and what it changed before throwing stays.
            // Exceptions from `preProcess` and `postProcess` are not caught and reach the caller.
            continue;
        }
    }
    postProcess();
}

void MotorbikeModel::UpdateNewDesign() {
    updateNewDesign = true;
    RefreshComponents();
}

void MotorbikeModel::UpdateOldDesign() {
    updateOldDesign = true;
    RefreshComponents();
}

void MotorbikeModel::RefreshComponents() {
    // Both flags are raised before the direct call, so OnDrawGizmos already sees them set.
    update = updateTuneUpMonoBehaviour = true;
    OnDrawGizmos();
}

}  // namespace vantrel
