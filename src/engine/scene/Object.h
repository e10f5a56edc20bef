#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vantrel {

namespace detail {

/// Names one life of one object. A slot's generation moves on when its object dies; slot 0 never holds an object.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

extern constinit std::uint32_t* generations;

inline bool IsAlive(Life life) {
    return generations[life.slot] == life.generation;
}

[[noreturn]] void FailOnNullRef(const char* signature);

}  // namespace detail

/// The base of everything that a `Ref` can point to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True from the moment that its `Ref`s read null. Its memory stays until the end of that frame.
    bool isDestroyed() const { return !detail::IsAlive(_life); }

    /// How many objects exist, those of templates included.
    static std::size_t liveCount();

private:
    template <class>
    friend class Ref;
    friend class World;

    void Retire();

    detail::Life _life;
};

/// A weak handle that reads null once its target is destroyed. Going through a null one stops the game with a
/// message. It converts to and from a plain pointer, so `if (ref)` and `ref == &object` work.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? static_cast<const Object*>(target)->_life : detail::Life()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return detail::IsAlive(_life) ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!detail::IsAlive(_life)) [[unlikely]] {
            detail::FailOnNullRef(__PRETTY_FUNCTION__);
        }
        return *_target;
    }

private:
    T* _target = nullptr;
    detail::Life _life;
};

}  // namespace vantrel
