#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace vantrel {

class Component;
class GameObject;
class Node;
class Remap;
struct ComponentType;
struct ReadContext;

/// A widget's field that calls a component's handler (see `Fields::Handler`). It is authored as the handler's name,
/// or as `{call: NAME, with: ARGUMENT, on: OBJECT}`. Without `on`, the nearest component on or above the widget that
/// has such a handler takes it. An object argument is the widget's own object unless `with` names another.
class BoundHandler {
public:
    struct Argument {
        Ref<GameObject> object;
        int number = 0;
        std::string text;
    };
    using Call = std::function<void(Component&, const Argument&)>;

    /// Binds from code. A copy of the widget keeps the same function.
    void Bind(Component& target, std::function<void()> call);

    bool isBound() const;
    const std::string& name() const { return _name; }

    /// Does nothing when unbound, or when the target is gone.
    void operator()() const;

    void Read(const Node& node, const ReadContext& context);
    void CopyFrom(const BoundHandler& source, const Remap& remap);

    /// Whether any file loaded so far binds that handler, for the asset check.
    static bool WasEverBound(const ComponentType& type, std::string_view handler);

private:
    std::string _name;
    Ref<Component> _target;
    Call _call;
    Argument _argument;
};

}  // namespace vantrel
