#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace vantrel {

class GameObject;

/// Whose axes a move or a turn is given in.
enum class Space { Self, World };

/// An object's place in the tree and its pose. The world pose is worked out when it is asked for, and kept until the
/// transform or one above it moves.
class Transform final : public Object {
public:
    GameObject& gameObject() const { return _gameObject; }
    const std::string& name() const;

    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void setLocalPosition(const Vector3& position) {
        _localPosition = position;
        MarkMoved();
    }
    void setLocalRotation(const Quaternion& rotation) {
        _localRotation = rotation;
        MarkMoved();
    }
    void setLocalScale(const Vector3& scale) {
        _localScale = scale;
        MarkMoved();
    }
    void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Euler(degrees)); }

    Vector3 position() const { return Vector3(localToWorld()[3]); }
    const Quaternion& rotation() const {
        Refresh();
        return _rotation;
    }
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    Vector3 worldScale() const;
    void setPosition(const Vector3& position);
    void setRotation(const Quaternion& rotation);
    void setEulerAngles(const Vector3& degrees) { setRotation(Euler(degrees)); }

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    /// Faces the direction, without roll.
    void setForward(const Vector3& direction) { setRotation(LookRotation(direction)); }
    /// Takes the shortest rotation from upright to the direction.
    void setUp(const Vector3& direction) { setRotation(FromToRotation({0, 1, 0}, direction)); }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});

    const Matrix4& localToWorld() const {
        Refresh();
        return _localToWorld;
    }
    Vector3 TransformPoint(const Vector3& point) const { return MultiplyPoint(localToWorld(), point); }
    Vector3 InverseTransformPoint(const Vector3& point) const;

    /// A number that differs from its last reading whenever the world pose may have changed. Never 0.
    std::uint32_t poseVersion() const {
        Refresh();
        return _poseVersion;
    }

    Transform* parent() const { return _parent; }
    /// Moves under `parent` (null: the top of the scene) as its last child, keeping the world pose or the local one.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    std::span<Transform* const> children() const { return _children; }
    /// The descendant at a path of names such as "Body/Seat", active or not; null when there is none.
    Transform* Find(std::string_view path) const;
    /// True for the ancestor itself too.
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class World;

    explicit Transform(GameObject& gameObject) : _gameObject(gameObject) {}

    void MarkMoved() {
        if (!_isStale) MarkTreeStale();
    }
    void Refresh() const {
        if (_isStale) ComputeWorldPose();
    }
    void MarkTreeStale();
    void ComputeWorldPose() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable bool _isStale = true;  ///< when set, it is set on all descendants too
    mutable std::uint32_t _poseVersion = 0;
    mutable Quaternion _rotation;
    mutable Matrix4 _localToWorld;
    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace vantrel
