/*
 * Chooses at compile time how a field of a given type is read and copied. Read and Copy are chains
 * of type tests that call themselves again for items, optionals and described classes, until a
 * plain value, a reference or a class's own method ends the descent. Reading needs the context to
 * resolve references, and copying needs the remap to redirect them. The first matching test wins,
 * so the order of the branches is part of the behaviour.
 */
#pragma once

// The bodies of `Read` and `Copy` for each kind of field. Include Fields.h, not this file.

#include "engine/assets/Fields.h"

namespace vantrel {

namespace detail {

void ReadPlain(bool& value, const Node& node);
void ReadPlain(int& value, const Node& node);
void ReadPlain(std::int64_t& value, const Node& node);
void ReadPlain(float& value, const Node& node);
void ReadPlain(double& value, const Node& node);
void ReadPlain(std::string& value, const Node& node);
void ReadPlain(Vector2& value, const Node& node);
void ReadPlain(Vector2Int& value, const Node& node);
void ReadPlain(Vector3& value, const Node& node);
void ReadPlain(Vector4& value, const Node& node);
void ReadPlain(Quaternion& value, const Node& node);
void ReadPlain(Rect& value, const Node& node);
void ReadPlain(LayerMask& value, const Node& node);
int ReadLayer(const Node& node);

// True when T is an instance of the template, as in IS<std::vector<int>, std::vector>. std::array
// needs its own test below because its size is not a type parameter.
template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <class T>
concept Described = requires(T value, Fields fields) { value.Describe(fields); };
template <class T>
concept SelfReading = requires(T value, Node node) { value.Read(node); };

template <class T>
void ReadReference(Ref<T>& value, const Node& node, const ReadContext& context) {
    // Null is accepted here even for a reference that must be set; RequireReferences turns that
    // down once the whole map has been read.
    if (node.isNull()) {
        value = nullptr;
        return;
    }
    GameObject& object = context.Resolve(node);
    if constexpr (std::is_same_v<T, GameObject>) {
        value = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        value = object.transform();
    } else {
        value = object.GetComponent<T>();
        if (!value) node.Fail("'" + node.text() + "' has no " + std::string(TypeName<T>()));
    }
}

template <class T>
void ReadShared(std::shared_ptr<T>& value, const Node& node, const ReadContext& context) {
    if (node.isNull()) {
        value = nullptr;
        return;
    }
    using Asset = std::remove_const_t<T>;
    if constexpr (Described<Asset> || SelfReading<Asset>) {
        // A map or list is an asset written in place, and makes a new object for this field alone.
        // A scalar is taken as a resource path, even if the class could read one itself.
        if (!node.isScalar()) {
            auto asset = std::make_shared<Asset>();
            Read(*asset, node, context);
            value = asset;
            return;
        }
    }
    // For a type that cannot be written in place, a map or list ends here too, and text() fails on
    // it.
    value = Resources::Load<Asset>(node.text());
    if (!value) node.Fail("there is no " + std::string(TypeName<Asset>()) + " '" + node.text() + "'");
}

template <class T>
void ReadItems(T& values, const Node& node, const ReadContext& context) {
    const std::span<const Node> items = node.items();
    if constexpr (IS_ARRAY<T>) {
        // An array has a fixed size and needs exactly that many items.
        if (items.size() != values.size()) node.Fail("expected " + std::to_string(values.size()) + " items");
    } else {
        // Old items are dropped, so fields left out of an item get the class's defaults and not
        // earlier values. A null node gives an empty vector.
        values = T(items.size());
    }
    for (std::size_t i = 0; i < items.size(); ++i) Read(values[i], items[i], context);
}

}  // namespace detail

template <class T>
void Read(T& value, const Node& node, const ReadContext& context) {
    using namespace detail;
    if constexpr (std::is_enum_v<T>) {
        const std::optional<T> parsed = ParseEnum<T>(node.text());
        if (!parsed) node.Fail("'" + node.text() + "' is no " + std::string(TypeName<T>()));
        value = *parsed;
    } else if constexpr (IS<T, Ref>) {
        ReadReference(value, node, context);
    } else if constexpr (IS<T, std::shared_ptr>) {
        ReadShared(value, node, context);
    } else if constexpr (IS<T, std::vector> || IS_ARRAY<T>) {
        ReadItems(value, node, context);
    } else if constexpr (IS<T, std::optional>) {
        value.reset();
        if (!node.isNull()) Read(value.emplace(), node, context);
    } else if constexpr (requires { value.Read(node, context); }) {
        // The form with a context is tried first, for classes such as BoundHandler that resolve
        // objects.
        value.Read(node, context);
    } else if constexpr (SelfReading<T>) {
        value.Read(node);
    } else if constexpr (Described<T>) {
        // The list holds pointers to the members of `value`, so it must not outlive it.
        const Fields fields = Fields::Of(value);
        for (const Node& entry : node.entries()) fields.ReadEntry(entry, context);
        // Must follow the loop, since only then is it known which references the file has set.
        fields.RequireReferences(node);
    } else {
        ReadPlain(value, node);
    }
}

template <class T>
void Copy(T& copy, const T& source, const Remap& remap) {
    using namespace detail;
    if constexpr (IS<T, Ref>) {
        copy = remap(source.get());
    } else if constexpr (IS<T, std::vector> || IS_ARRAY<T>) {
        if constexpr (!IS_ARRAY<T>) copy = T(source.size());
        // Goes item by item so that references nested in the items are remapped; assigning the
        // whole container would leave them pointing into the source tree.
        for (std::size_t i = 0; i < source.size(); ++i) Copy(copy[i], source[i], remap);
    } else if constexpr (IS<T, std::optional>) {
        copy.reset();
        if (source) Copy(copy.emplace(), *source, remap);
    } else if constexpr (requires { copy.CopyFrom(source, remap); }) {
        copy.CopyFrom(source, remap);
    } else if constexpr (Described<T> && !SelfReading<T>) {
        // Describe is not const, hence the cast; the source is only read. Members that Describe
        // does not list keep the value they had in the copy.
        Fields::Of(copy).CopyFrom(Fields::Of(const_cast<T&>(source)), remap);
    } else {
        // Shared assets end here as well, so both sides point to the same one.
        copy = source;
    }
}

}  // namespace vantrel
