/*
 * Runs one step of contacts between the boxes of bodies and the colliders they meet. `Step` sorts
 * the enabled colliders, tests pairs of bodies and then bodies against fixed colliders, and `Meet`
 * moves solid ones apart and records the touch. Touches from the step before tell which ones are
 * new. Components are told last, when the raw pointers gathered for the step are no longer used,
 * so callbacks must stay out of the pair loops.
 */
#include "engine/physics/ContactSolver.h"

#include "engine/physics/Rigidbody.h"

namespace vantrel {

namespace {

/// Enough for a full grid in one heap, so that a crash allocates nothing.
constexpr std::size_t TOUCH_CAPACITY = 256;

// Reads the body without a check, so `collider` must have one. Two bodies must accept each other's
// layers; a fixed collider has no say.
bool Meets(const Collider& collider, const Collider& other) {
    return collider.attachedRigidbody()->collidesWith.Contains(other.gameObject().layer());
}

std::optional<Overlap> FindFixedOverlap(const BoxCollider& box, const Collider& fixed) {
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&fixed)) {
        // Trigger boxes do not react to meshes. Whatever is not a mesh is taken for a box by the
        // cast below.
        return box.isTrigger ? std::nullopt : FindOverlap(box.box(), *mesh);
    }
    return FindOverlap(box.box(), static_cast<const BoxCollider&>(fixed).box());
}

void Separate(const Collider& box, const Collider& other, const Overlap& overlap) {
    Rigidbody* otherBody = other.attachedRigidbody();
    // Two bodies share the move: at a depth of 0.1 each goes 0.05, while against a fixed collider
    // the body goes the full 0.1.
    const Vector3 move = overlap.normal * (otherBody ? overlap.depth / 2 : overlap.depth);
    box.attachedRigidbody()->transform().Translate(move, Space::World);
    if (otherBody) otherBody->transform().Translate(-move, Space::World);
}

}  // namespace

ContactSolver::ContactSolver() {
    _touches.reserve(TOUCH_CAPACITY);
    _lastTouches.reserve(TOUCH_CAPACITY);
}

void ContactSolver::Step() {
    _moving.clear();
    _fixed.clear();
    for (Collider* collider : Collider::all()) {
        // A mesh below a body lands in neither list and so makes no contacts.
        if (!collider->attachedRigidbody()) {
            _fixed.push_back(collider);
        } else if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            _moving.push_back(box);
        }
    }

    // Swapping keeps the reserved memory of both lists in use.
    _lastTouches.swap(_touches);
    _touches.clear();
    for (std::size_t i = 0; i < _moving.size(); ++i) {
        BoxCollider& box = *_moving[i];
        for (BoxCollider* other : std::span(_moving).subspan(i + 1)) {
            // Boxes of one body may overlap freely; pushing them apart would move the same body
            // both ways.
            if (other->attachedRigidbody() == box.attachedRigidbody()) continue;
            if (Meets(box, *other) && Meets(*other, box)) Meet(box, *other, FindOverlap(box.box(), other->box()));
        }
    }
    // Walls come last, so that one body never leaves another inside a wall.
    for (BoxCollider* box : _moving) {
        for (Collider* fixed : _fixed) {
            if (Meets(*box, *fixed)) Meet(*box, *fixed, FindFixedOverlap(*box, *fixed));
        }
    }

    for (const Touch& touch : _touches) {
        Tell(touch, touch.first, touch.second, touch.overlap.normal);
        Tell(touch, touch.second, touch.first, -touch.overlap.normal);
    }
}

void ContactSolver::Meet(BoxCollider& box, Collider& other, const std::optional<Overlap>& overlap) {
    if (!overlap) return;
    const bool isNew = std::ranges::none_of(
        _lastTouches, [&](const Touch& touch) { return touch.first == &box && touch.second == &other; });
    // A touch begins with a real overlap but lasts until the gap exceeds the skin. A box pushed
    // out to depth 0 therefore still touches in the next step, and its collision is not reported
    // as new again.
    if (isNew && overlap->depth <= 0) return;

    if (overlap->depth > 0 && !box.isTrigger && !other.isTrigger) Separate(box, other, *overlap);
    _touches.push_back({box, other, *overlap, isNew});
}

void ContactSolver::Tell(const Touch& touch, Collider* told, Collider* other, const Vector3& normal) {
    if (!told || !other) return;
    const bool isTrigger = told->isTrigger || other->isTrigger;
    const Rigidbody* body = told->attachedRigidbody();
    // Components beside the body are told, even when the box sits on a child object; a collider
    // without a body tells its own object.
    const GameObject& object = body ? body->gameObject() : told->gameObject();

    // By index: a callback may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        // Checked anew for each component, since the callback before it may have disabled this one
        // or destroyed the other collider.
        if (!component.isActiveAndEnabled() || other->isDestroyed()) continue;
        if (isTrigger && touch.isNew) {
            component.TriggerEntered(*other);
        } else if (isTrigger) {
            // A solid touch that merely continues calls nothing.
            component.TriggerStayed(*other);
        } else if (touch.isNew) {
            component.CollisionEntered({*other, {touch.overlap.point, normal}});
        }
    }
}

}  // namespace vantrel
