#pragma once

#include <vector>

#include "engine/physics/Overlap.h"

namespace vantrel {

/// Finds what the bodies' boxes touch, moves solid ones apart, and then tells the components.
class ContactSolver {
public:
    ContactSolver();

    void Step();

private:
    struct Touch {
        Ref<Collider> first;  ///< always a body's box
        Ref<Collider> second;
        Overlap overlap;  ///< as it frees the first
        bool isNew = false;
    };

    void Meet(BoxCollider& box, Collider& other, const std::optional<Overlap>& overlap);
    static void Tell(const Touch& touch, Collider* told, Collider* other, const Vector3& normal);

    std::vector<BoxCollider*> _moving;
    std::vector<Collider*> _fixed;
    std::vector<Touch> _touches;
    std::vector<Touch> _lastTouches;
};

}  // namespace vantrel
