#pragma once

#include <memory>

#include "engine/physics/CollisionMesh.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Rigidbody;

/// A shape that rays hit, on its object's layer. Below a `Rigidbody`, a box also makes contacts.
class Collider : public Component {
public:
    /// A trigger reports overlaps and pushes nothing. Rays hit it too.
    bool isTrigger = false;

    /// The enabled colliders, in the order in which they were enabled.
    static std::span<Collider* const> all();

    void Describe(Fields& fields) override;

    /// In world space.
    virtual Bounds bounds() const = 0;
    /// Where the ray enters the shape within `maxDistance`. A ray that starts inside, or behind a face, misses.
    virtual std::optional<SurfaceHit> Intersect(const Ray& ray, float maxDistance) const = 0;

    /// The body on or above its object when it was enabled, or null.
    Rigidbody* attachedRigidbody() const;

private:
    void Enabled() override;
    void Disabled() override;

    Ref<Rigidbody> _body;
};

/// A box in world space.
struct OrientedBox {
    Vector3 center;
    Vector3 axes[3];  ///< right, up, forward; of unit length
    Vector3 halfSize;
    Bounds bounds;
};

class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size{1};

    void Describe(Fields& fields) override;

    Bounds bounds() const override { return box().bounds; }
    /// The normal is exactly the transform's axis, or its opposite.
    std::optional<SurfaceHit> Intersect(const Ray& ray, float maxDistance) const override;

    const OrientedBox& box() const;

private:
    mutable OrientedBox _box;
    mutable std::uint32_t _boxPoseVersion = 0;
    mutable Vector3 _boxCenter;
    mutable Vector3 _boxSize;
};

/// One-sided triangles, placed by the transform's position and rotation; its scale is ignored.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;

    void Describe(Fields& fields) override;

    Bounds bounds() const override;
    std::optional<SurfaceHit> Intersect(const Ray& ray, float maxDistance) const override;
};

}  // namespace vantrel
