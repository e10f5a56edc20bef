/*
 * Single-component setters read the whole vector, swap one component through `With` and write the
 * vector back, so the transform sees one complete assignment. The translate helpers add to the
 * pose instead of replacing it. The finders turn a lookup by name or path into a transform or a
 * component, and pass a failed lookup on as null.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/tools/Vector3Tool.h"

/// Sets single components of a transform's pose and keeps the others; finds children.
namespace vantrel::TransformTool {

// `v` is a copy, so the caller's vector is untouched. `axis` must be 0 for x, 1 for y or 2 for z.
inline Vector3 With(Vector3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

inline void LocalPosition(Transform& t, float x, float y) {
    t.setLocalPosition({x, y, t.localPosition().z});
}
inline void LocalPosition(Transform& t, float x, float y, float z) {
    t.setLocalPosition({x, y, z});
}
inline void LocalPositionX(Transform& t, float x) {
    t.setLocalPosition(With(t.localPosition(), 0, x));
}
inline void LocalPositionY(Transform& t, float y) {
    t.setLocalPosition(With(t.localPosition(), 1, y));
}
inline void LocalPositionZ(Transform& t, float z) {
    t.setLocalPosition(With(t.localPosition(), 2, z));
}

inline void LocalEulerAnglesX(Transform& t, float x) {
    t.setLocalEulerAngles(With(t.localEulerAngles(), 0, x));
}
inline void LocalEulerAnglesY(Transform& t, float y) {
    t.setLocalEulerAngles(With(t.localEulerAngles(), 1, y));
}
inline void LocalEulerAnglesZ(Transform& t, float z) {
    t.setLocalEulerAngles(With(t.localEulerAngles(), 2, z));
}

inline void LocalScale(Transform& t, float x, float y) {
    t.setLocalScale({x, y, t.localScale().z});
}
inline void LocalScale(Transform& t, float x, float y, float z) {
    t.setLocalScale({x, y, z});
}
inline void LocalScaleX(Transform& t, float x) {
    t.setLocalScale(With(t.localScale(), 0, x));
}
inline void LocalScaleY(Transform& t, float y) {
    t.setLocalScale(With(t.localScale(), 1, y));
}
inline void LocalScaleZ(Transform& t, float z) {
    t.setLocalScale(With(t.localScale(), 2, z));
}

// Relative, unlike the setters above: two calls move the object twice.
inline void TranslateX(Transform& t, float x) {
    t.Translate({x, 0, 0});
}
inline void TranslateY(Transform& t, float y) {
    t.Translate({0, y, 0});
}
inline void TranslateZ(Transform& t, float z) {
    t.Translate({0, 0, z});
}

/// Moves `t1` to the world x and y of `t2`.
inline void PositionXY(Transform& t1, const Transform& t2) {
    // With `t1` at (1, 2, 3) and `t2` at (7, 8, 9), `t1` ends at (7, 8, 3).
    t1.setPosition(With(t2.position(), 2, t1.position().z));
}

using Vector3Tool::AngleSigned;

/// Degrees about the z axis from the up direction of `t` to the direction toward `target`.
inline float AngleSigned(const Transform& t, const Transform& target) {
    // With up at (0, 1, 0), a target straight to the right gives -90 and one straight to the left
    // gives 90.
    return AngleSigned(t.up(), target.position() - t.position(), Vector3Tool::forward);
}

inline Transform* Find(std::string_view name) {
    const GameObject* found = GameObject::Find(name);
    return found ? &found->transform() : nullptr;
}

template <class T>
T* Find(const Transform& t, std::string_view path) {
    // The path is resolved from `t`, and the component is asked for only on a child that was
    // found.
    const Transform* child = t.Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

template <class T>
T* FindChild(const Transform& t, std::string_view name) {
    // `name` is handed on as a path, so the two functions find the same child.
    return Find<T>(t, name);
}

}  // namespace vantrel::TransformTool
