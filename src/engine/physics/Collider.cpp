/*
 * Keeps the list of enabled colliders and answers rays against boxes and meshes. Enabling a
 * collider looks up its body and lists it, and disabling takes it off the list. A box works out
 * its world shape on demand and keeps it until its pose or fields change. A mesh collider instead
 * carries the ray into the mesh's space and the normal back out.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {

std::span<Collider* const> Collider::all() {
    return EnabledList<Collider>();
}

void Collider::Describe(Fields& fields) {
    fields.Add("isTrigger", isTrigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    return _body;
}

void Collider::Enabled() {
    _body = gameObject().GetComponentInParent<Rigidbody>();
    EnabledList<Collider>().push_back(this);
}

void Collider::Disabled() {
    std::erase(EnabledList<Collider>(), this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("size", size);
}

const OrientedBox& BoxCollider::box() const {
    const Transform& pose = transform();
    // `center` and `size` are public fields that anyone may set without notice, so they are
    // compared by value along with the pose version.
    if (pose.poseVersion() == _boxPoseVersion && center == _boxCenter && size == _boxSize) return _box;
    _boxPoseVersion = pose.poseVersion();
    _boxCenter = center;
    _boxSize = size;

    _box = {pose.TransformPoint(center),
            {pose.right(), pose.up(), pose.forward()},
            glm::abs(size * pose.worldScale()) / 2.f};
    Vector3 reach;
    // Each axis adds its share to the upright bounds: half sizes 2, 1, 1 turned 45 degrees about y
    // reach 0.71 * 2 + 0.71 * 1 = 2.12 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(_box.axes[axis]) * _box.halfSize[axis];
    _box.bounds = {_box.center - reach, _box.center + reach};
    return _box;
}

std::optional<SurfaceHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const OrientedBox& shape = box();
    const Vector3 offset = ray.origin - shape.center;
    SurfaceHit entry{-INFINITY};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = glm::dot(offset, shape.axes[axis]);
        const float speed = glm::dot(ray.direction, shape.axes[axis]);
        // A ray parallel to these two faces never crosses them: it either misses outright or this
        // axis sets no limit. This also avoids dividing by almost zero.
        if (std::abs(speed) < 1e-9f) {
            if (std::abs(start) > shape.halfSize[axis]) return std::nullopt;
            continue;
        }
        // The face by which the ray leaves. With half size 1, a start of -5 and a speed of 1, the
        // ray enters at 4 and leaves at 6. The latest entry and the earliest exit over the axes
        // bound the hit.
        const float face = std::copysign(shape.halfSize[axis], speed);
        const float near = (-face - start) / speed;
        if (near > entry.distance) entry = {near, speed > 0 ? -shape.axes[axis] : shape.axes[axis]};
        exit = std::min(exit, (face - start) / speed);
        if (entry.distance > exit || exit < 0) return std::nullopt;
    }
    // A negative entry means that the ray started inside.
    return entry.distance >= 0 ? std::optional(entry) : std::nullopt;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("mesh", mesh);
}

Bounds MeshCollider::bounds() const {
    return mesh ? mesh->bounds().Transformed(Compose(transform().position(), transform().rotation())) : Bounds();
}

std::optional<SurfaceHit> MeshCollider::Intersect(const Ray& ray, float maxDistance) const {
    if (!mesh) return std::nullopt;
    const Quaternion& rotation = transform().rotation();
    const Vector3 origin = ray.origin - transform().position();
    if (rotation == Quaternion()) return mesh->Intersect({origin, ray.direction}, maxDistance);

    // Turning and moving keep lengths, so the distance holds in both spaces and just the normal is
    // turned back.
    std::optional<SurfaceHit> hit =
        mesh->Intersect({Inverse(rotation) * origin, Inverse(rotation) * ray.direction}, maxDistance);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

}  // namespace vantrel
