#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A fault in an authored file. Its text names the file, the line and the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a parsed YAML file. Maps keep their order. `Read` and `ReadAs` in Fields.h give typed values.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `AssetError` for malformed text or a repeated key. `file` is the name that errors show.
    static Node Parse(const std::string& text, const std::string& file);

    bool isNull() const { return _kind == Kind::Null; }
    bool isScalar() const { return _kind == Kind::Scalar; }
    bool isList() const { return _kind == Kind::List; }
    bool isMap() const { return _kind == Kind::Map; }

    /// Its key in the map that holds it; for an item of a list, the list's key.
    const std::string& key() const { return _key; }

    // These three fail on a node of another kind. Null counts as an empty text, list or map.
    const std::string& text() const;
    std::span<const Node> items() const;
    std::span<const Node> entries() const;

    /// The map's entry, or null.
    const Node* Find(std::string_view key) const;
    /// The map's entry; fails when it is missing.
    const Node& operator[](std::string_view key) const;

    /// Throws an `AssetError` that points at this node.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
    std::shared_ptr<const std::string> _file;
};

}  // namespace vantrel
