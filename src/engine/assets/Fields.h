#pragma once

// How authored values are loaded and copied. A field may be:
// - a bool, a number, a string, or an `enum class` (by name);
// - a vector `[x, y, z]` (z may be left out), a colour "#RRGGBB[AA]" or `[r, g, b, a]`, a quaternion (Euler angles),
//   a `Rect` `[x, y, width, height]` or a `LayerMask`;
// - a `std::vector`, `std::array` or `std::optional` of fields;
// - a class with `void Describe(Fields&)` (a map), or with `void Read(const Node&)` (such as `Curve`);
// - a `std::shared_ptr` to such a class or to one with `static std::shared_ptr<T> Load(const std::string& path)`,
//   given by its resource path or in place; copies share it;
// - a `Ref` to an object, a transform or a component, given as docs/architecture.md says;
// - a `BoundHandler`.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/BoundHandler.h"
#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Where a value is read: on which object, and inside the root of which file. Both are null in a data asset.
struct ReadContext {
    GameObject* owner = nullptr;
    GameObject* scope = nullptr;

    /// The object that a reference names; fails when there is none, or more than one.
    GameObject& Resolve(const Node& reference) const;
};

/// Maps the objects of a tree to those of its copy, and all others to themselves.
class Remap {
public:
    void Add(const Object& source, Object& copy) { _copies[&source] = &copy; }

    template <class T>
    T* operator()(T* source) const {
        const auto found = _copies.find(source);
        return found == _copies.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

template <class T>
void Read(T& value, const Node& node, const ReadContext& context = {});
template <class T>
void Copy(T& copy, const T& source, const Remap& remap);

/// The one list of a class's authored fields and button handlers. It serves loading, checking and copying.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void* value, const Node&, const ReadContext&);
        void (*copy)(void* copy, const void* source, const Remap&);
        bool (*isMissing)(const void* value);  ///< null for a field that may be left out
    };

    struct HandlerEntry {
        enum class Takes { Nothing, Object, Number, Text };

        std::string_view name;
        std::string_view owner;  ///< the class that declares it
        Takes takes;
        BoundHandler::Call call;
    };

    /// A field left out of the file keeps its value, except that a `Ref` must be set.
    template <class T>
    void Add(std::string_view name, T& value) {
        Optional(name, value);
    }
    template <class T>
    void Add(std::string_view name, Ref<T>& value) {
        Optional(name, value);
        _fields.back().isMissing = [](const void* ref) { return !*static_cast<const Ref<T>*>(ref); };
    }

    /// A `Ref` that may stay null.
    template <class T>
    void Optional(std::string_view name, T& value) {
        _fields.push_back({name, &value, &ReadErased<T>, &CopyErased<T>, nullptr});
    }

    /// A handler that templates can bind. It takes nothing, or one `GameObject&`, `int` or `const std::string&`.
    template <class Owner, class... Parameter>
    void Handler(std::string_view name, void (Owner::*handler)(Parameter...)) {
        _handlers.push_back({name, TypeName<Owner>(), TAKES<std::remove_cvref_t<Parameter>...>,
                             [handler](Component& target, [[maybe_unused]] const BoundHandler::Argument& argument) {
                                 (static_cast<Owner&>(target).*handler)(Pick<Parameter>(argument)...);
                             }});
    }

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    const std::vector<HandlerEntry>& handlers() const { return _handlers; }

    /// Reads one entry of a map into its field; fails on an unknown one.
    void ReadEntry(const Node& entry, const ReadContext& context) const;
    /// Fails, pointing at `node`, when a reference that must be set is null.
    void RequireReferences(const Node& node) const;
    void CopyFrom(const Fields& source, const Remap& remap) const;

private:
    using Takes = HandlerEntry::Takes;

    template <class... Parameter>
    static constexpr Takes TAKES = (std::is_same_v<Parameter, GameObject> || ...) ? Takes::Object
                                   : (std::is_same_v<Parameter, int> || ...)      ? Takes::Number
                                   : sizeof...(Parameter) == 1                    ? Takes::Text
                                                                                  : Takes::Nothing;

    template <class Parameter>
    static Parameter Pick(const BoundHandler::Argument& argument) {
        constexpr Takes takes = TAKES<std::remove_cvref_t<Parameter>>;
        if constexpr (takes == Takes::Object) {
            return *argument.object;
        } else if constexpr (takes == Takes::Number) {
            return argument.number;
        } else {
            return argument.text;
        }
    }

    template <class T>
    static void ReadErased(void* value, const Node& node, const ReadContext& context) {
        Read(*static_cast<T*>(value), node, context);
    }
    template <class T>
    static void CopyErased(void* copy, const void* source, const Remap& remap) {
        Copy(*static_cast<T*>(copy), *static_cast<const T*>(source), remap);
    }

    std::vector<Field> _fields;
    std::vector<HandlerEntry> _handlers;
};

template <class T>
T ReadAs(const Node& node) {
    T value{};
    Read(value, node);
    return value;
}

namespace Resources {

/// The shared asset at a resource path, made once by a provider, by `T::Load`, or from its YAML file. Null when there
/// is none.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    const auto fromFile = [](const std::string& file) -> std::shared_ptr<void> {
        if constexpr (requires { T::Load(file).get(); }) {
            return T::Load(file);
        } else if constexpr (
            requires(T value, Fields fields, Node node) { value.Describe(fields); } ||
            requires(T value, Node node) { value.Read(node); }) {
            const Node* node = FindNode(file);
            if (!node) return nullptr;
            auto asset = std::make_shared<T>();
            Read(*asset, *node);
            return asset;
        } else {
            return nullptr;
        }
    };
    return std::static_pointer_cast<T>(detail::Load(TypeName<T>(), path, fromFile));
}

}  // namespace Resources

}  // namespace vantrel

#include "engine/assets/FieldValues.h"
