#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Places its object relative to a default local pose, which at first is the pose that it was created in.
class TransformHelper final : public Component {
public:
    Vector3 memoryPosition;
    Quaternion memoryRotation;

    void Describe(Fields& fields) override;

    void SetDefaultPosition() { _defaultPosition = transform().localPosition(); }
    void SetDefaultPosition(const Vector3& v) { _defaultPosition = v; }
    void SetDefaultRotation() { _defaultRotation = transform().localRotation(); }

    void DefaultPosition() { transform().setLocalPosition(_defaultPosition); }
    void DefaultRotation() { transform().setLocalRotation(_defaultRotation); }
    /// Takes the rotation without making it the default.
    void DefaultRotation(const Quaternion& q) { transform().setLocalRotation(q); }

    /// The default position plus an offset in the parent's axes.
    void PositionFixed(const Vector3& v) { transform().setLocalPosition(_defaultPosition + v); }
    void PositionFixed(float x, float y, float z) { PositionFixed({x, y, z}); }

    /// The default position plus an offset in the object's own axes.
    void TranslateFixed(const Vector3& v);
    void TranslateFixed(float x, float y, float z) { TranslateFixed({x, y, z}); }

    /// The default rotation, turned by Euler angles about the object's own axes.
    void RotateFixed(const Vector3& v) { transform().setLocalRotation(_defaultRotation * Euler(v)); }
    void RotateFixed(float x, float y, float z) { RotateFixed({x, y, z}); }

    /// Remembers the current local pose.
    void Memory();
    void SetMemoryToDefaultPosition() { _defaultPosition = memoryPosition; }
    void SetMemoryToDefaultRotation() { _defaultRotation = memoryRotation; }

private:
    void Created() override;

    Vector3 _defaultPosition;
    Quaternion _defaultRotation;
};

/// A snapshot of a transform's local pose.
struct TransformPRS {
    Vector3 position;
    Vector3 rotation;  ///< Euler angles
    Vector3 scale{1};

    TransformPRS() = default;
    explicit TransformPRS(const Transform& transform) { Read(transform); }

    void Describe(Fields& fields);
    void Read(const Transform& transform);
    void Set(Transform& transform) const;
};

}  // namespace vantrel
