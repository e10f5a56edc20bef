/*
 * Assembles a rider below a given object: a model with a rig, the bones under it, a helmet mount
 * on the head and a skinned suit. One solved sitting stance both poses the bones and shapes the
 * skin, so the two agree from the start. The controller and the fit are added last and are given
 * the finished model. `ApplyPose` also serves the fit later, whenever it changes or restores the
 * bones.
 */
#include "content/rider/RiderBuilder.h"

#include "content/rider/Choreography.h"
#include "content/rider/RiderBody.h"
#include "content/rider/RiderFit.h"
#include "content/shapes/MeshDetail.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "race/rider/RiderController.h"
#include "race/rider/RiderModel.h"

namespace vantrel {

namespace {

/// From the head's joint to the middle of the helmet, in the axes of an upright head.
const Vector3 HELMET_CENTRE(0, 0.06f, 0.018f);

void AddBones(RiderModel& model) {
    auto& bones = model.bip.bips;
    for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
        // Relies on each parent having a lower index than its children, so that it is already in
        // the list.
        Transform* parent = bone == Bones::BIP ? model.subRoot : bones[Skeleton::ParentOf(bone)];
        bones.emplace_back(GameObject::Create(Skeleton::NameOf(bone), parent).transform());
    }
    model.helmetPosition = GameObject::Create("Helmet Position", bones[Bones::BIP_HEAD]).transform();
    // The offset is given for an upright head, so it is turned into the head bone's own axes. The
    // opposite turn on the mount leaves it level when the head is upright.
    model.helmetPosition->setLocalPosition(Inverse(Skeleton::UPRIGHT) * HELMET_CENTRE);
    model.helmetPosition->setLocalRotation(Inverse(Skeleton::UPRIGHT));
}

void AddSkin(RiderModel& model, const Skeleton& pose, const GameObject& suit) {
    model.suit = GameObject::Create("Suit", model.subRoot);
    auto& detail = model.suit->AddComponent<MeshDetail>();
    for (int level = 0; level < Detail::LEVELS; ++level)
        detail.meshes[level] = RiderBody::instance().BuildMesh(pose, {level});

    auto& skin = model.suit->AddComponent<SkinnedMeshRenderer>();
    skin.mesh = detail.meshes[0];
    // Weights and bind poses refer to bones by index, so this list must keep the skeleton's order.
    skin.bones = model.bip.bips;
    skin.boundsPadding = 0.16f;
    // The suit's template lends only its material; the mesh is built here.
    skin.setSharedMaterial(suit.GetComponent<Renderer>()->sharedMaterial());
}

}  // namespace

void BuildRider(GameObject& object, const Node& parameters) {
    GameObject& root = GameObject::Create("Model", &object.transform());
    auto& model = root.AddComponent<RiderModel>();
    model.root = root.transform();
    model.subRoot = GameObject::Create("Rig", model.root).transform();
    model.subRoot->gameObject().AddComponent<Animation>().clips = Choreography::instance().BuildClips();

    const Skeleton pose = Choreography::instance().sitting.Solve();
    AddBones(model);
    ApplyPose(pose, model);
    AddSkin(model, pose, *ReadAs<TemplatePath>(parameters["suit"]).Load());

    auto& rider = object.AddComponent<RiderController>();
    rider.modelOriginal = model;
    auto& fit = root.AddComponent<RiderFit>();
    fit.rider = rider;
    fit.model = model;
}

void ApplyPose(const Skeleton& pose, RiderModel& model) {
    for (int bone = 0; bone < Bones::BIP_SIZE; ++bone) {
        // Placements are relative to the parent, so the order of the bones does not matter.
        model.bip.bips[bone]->setLocalPosition(pose.local(bone).position);
        model.bip.bips[bone]->setLocalRotation(pose.local(bone).rotation);
    }
}

}  // namespace vantrel
