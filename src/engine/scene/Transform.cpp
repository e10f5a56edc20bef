/*
 * Turns world-space reads and writes into the local position, rotation and scale that a transform
 * stores. A world setter converts its value into the parent's space and goes through the local
 * setter, which marks the subtree stale. The next read of a world pose recomputes it, parents
 * first. Changing the parent goes through `World`, which owns the list of roots and the activation
 * state.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/host/Log.h"
#include "engine/scene/World.h"

namespace vantrel {

const std::string& Transform::name() const {
    return _gameObject.name;
}

Vector3 Transform::worldScale() const {
    return _parent ? _parent->worldScale() * _localScale : _localScale;
}

void Transform::setPosition(const Vector3& position) {
    setLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
    setLocalRotation(glm::normalize(_parent ? Inverse(_parent->rotation()) * rotation : rotation));
}

void Transform::Translate(const Vector3& offset, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::Rotate(const Vector3& degrees, Space space) {
    // A turn about the object's own axes multiplies on the right of the rotation, one about the
    // world's axes on the left.
    if (space == Space::Self) {
        setLocalRotation(glm::normalize(_localRotation * Euler(degrees)));
    } else {
        setRotation(Euler(degrees) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (!NearlyEqual(point, position())) setRotation(LookRotation(point - position(), up));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const glm::mat3 axes(localToWorld());
    // A transform scaled to nothing maps every point to its origin.
    return glm::determinant(axes) == 0 ? Vector3(0) : glm::inverse(axes) * (point - position());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent && parent->IsChildOf(*this)) Log::Fatal("'" + name() + "' cannot be placed below itself.");

    // The world pose has to be read before `Link`, which changes the parent that it derives from.
    if (keepWorldPose && parent != _parent) {
        const Vector3 worldPosition = position();
        const Quaternion worldRotation = rotation();
        const Vector3 scale = worldScale();
        World::Link(*this, parent);
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->worldScale() : Vector3(1);
        // World scale 2 below a parent of scale 4 gives local scale 0.5. If the parent is flat on
        // one axis, the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) setLocalScale(scale / parentScale);
    } else {
        World::Link(*this, parent);
    }
    World::RefreshActivation(_gameObject);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A dead end does not stop the search: for "Body/Seat", a first "Body" without a "Seat" is
        // passed over for the next child of that name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::MarkTreeStale() {
    _isStale = true;
    // `MarkMoved` skips a child that is already stale, since its descendants are stale too.
    for (Transform* child : _children) child->MarkMoved();
}

void Transform::ComputeWorldPose() const {
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        // `localToWorld()` refreshes the parent, so its `_rotation` can be read directly on the
        // next line.
        _localToWorld = _parent->localToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    // When the counter wraps round to 0, it becomes 1.
    _poseVersion = std::max(_poseVersion + 1, 1u);
    _isStale = false;
}

}  // namespace vantrel
