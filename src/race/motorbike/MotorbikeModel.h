#pragma once

// The named parts of a motorbike. `root` is what the drive model moves: its origin is the rear wheel's contact
// point, and it carries this component, the body's box and a `Rigidbody` that meets motorbikes and walls, all on the
// motorbike layer. In a race `render`, with everything that is drawn below it, is detached and follows the root
// smoothly.

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "foundation/tools/TuneUp_MonoBehaviour.h"

namespace vantrel {

class AIController;
class BackfireController;
class BoxCollider;
class BrakeLightController;
class DistanceLOD;
class FrontRearTireSkidController;
class MotorbikeController;
class ParticleController;
class Renderer;
class TransformHelper;

class MotorbikeModel : public TuneUp_MonoBehaviour {
public:
    /// Points that stay with the root.
    struct Position {
        Ref<Transform> bottom;  ///< On the ground, midway between the wheels.
        Ref<Transform> front;   ///< The front tip, where the path probe ends.
        Ref<Transform> frontWheel, frontWheelBottom;
        Ref<Transform> rearWheel, rearWheelBottom;
        Ref<Transform> bodyBoxColiderCenter;

        void Describe(Fields& fields);
    };

    static constexpr float DISTANCE_LODS[] = {10, 20, 300, 0};
    static constexpr int DEFAULT_TIRE_ID = 2;
    static constexpr float ROAD_DUST_Y = 0.1f;

    void Describe(Fields& fields) override;
    void CollisionEntered(const Collision& collision) override;
    void TriggerEntered(Collider& other) override;
    void TriggerStayed(Collider& other) override;

    // Authoring: rebuilding a template's effects from the global list.

    /// A new copy of the effect template of that name, or null.
    template <class T>
    T* InstantiateEffects(const std::string& effectName) {
        GameObject* effect = InstantiateEffect(effectName);
        return effect ? effect->GetComponent<T>() : nullptr;
    }
    TransformHelper& Initialize_TransformHelper(Transform& part);
    FrontRearTireSkidController* Initialize_FrontRearTireSkidController(const std::string& effectName);
    ParticleController* Initialize_RoadDustParticleController(const MotorbikeController& owner,
                                                              const std::string& effectName);
    /// Visits the root as "Root" and then every transform below it. A visit that throws is skipped.
    static void UpdateProcess(Transform& top, const std::function<void()>& preProcess,
                              const std::function<void(const std::string&, Transform&)>& childPreProcess,
                              const std::function<void()>& postProcess);
    void UpdateNewDesign();
    void UpdateOldDesign();

    Ref<MotorbikeController> motorbike;
    Ref<DistanceLOD> distanceLOD;
    Ref<BoxCollider> bodyBoxColider;
    Ref<Transform> root;
    Position position;

    Ref<Transform> render;
    Ref<TransformHelper> body;  ///< The sprung part. It and the swing arm have memorised their poses.
    Ref<TransformHelper> handle, frontFork, swingArm;
    Ref<Transform> frontWheel, rearWheel;
    std::vector<Ref<Renderer>> frontTires{3}, rearTires{3};  ///< One for each detail level.
    Ref<Renderer> frontWheelDirt, rearWheelDirt;             ///< See-through; a race sets their colour.
    Ref<Transform> muffler;                                  ///< Optional. Its local angles are overwritten.
    Ref<Transform> riderPosition, leftHandPosition, rightHandPosition;
    Ref<Transform> audioListener;
    Ref<Transform> shadow;  ///< Shown in showrooms. A race copies its scale, about 1, to each half shadow.

    Ref<BrakeLightController> brakeLightOff, brakeLightOn;  ///< Optional.
    std::vector<Ref<BackfireController>> backfires;
    Ref<FrontRearTireSkidController> frontRearTireSkid;
    Ref<ParticleController> roadSkidDust, roadNormalDirtDust, roadDirtDust, roadGrassDust;

    bool updateNewDesign = false, updateOldDesign = false, update = false;

    Ref<AIController> _AIController;  ///< The computer rider that hears of contacts, if any.
    ContactPoint _contactPoint;       ///< Of the last collision.
    Ref<Transform> _transform;        ///< The other motorbike's, in the last collision that its computer rider heard.

private:
    static GameObject* InstantiateEffect(const std::string& effectName);
    void MountEffect(Component& effect, const Vector3& localPosition);
    void RefreshComponents();
};

}  // namespace vantrel
