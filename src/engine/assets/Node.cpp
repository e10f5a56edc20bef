/*
 * Converts a yaml-cpp document into a tree of Nodes that remember their key, line and file. Parse
 * builds the whole tree at once, and the accessors then check the kind of node on each use. Both
 * syntax errors and wrong kinds surface as an AssetError that names the place.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace vantrel {

class NodeBuilder {
public:
    static Node Build(const YAML::Node& yaml, const std::string& key, int line,
                      const std::shared_ptr<const std::string>& file) {
        Node node;
        node._key = key;
        node._line = line;
        node._file = file;
        if (yaml.IsScalar()) {
            node._kind = Node::Kind::Scalar;
            node._text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node._kind = Node::Kind::List;
            // Items carry the key of their list, so an error in one still names the field.
            // yaml-cpp counts lines from 0, hence the + 1.
            for (const YAML::Node& item : yaml) node._children.push_back(Build(item, key, item.Mark().line + 1, file));
        } else if (yaml.IsMap()) {
            node._kind = Node::Kind::Map;
            for (const auto& entry : yaml) {
                // The line is that of the key, as a nested value may begin further down.
                Node child = Build(entry.second, entry.first.Scalar(), entry.first.Mark().line + 1, file);
                // Checked before the child is added, so the error points at the second of the two.
                if (node.Find(child._key)) child.Fail("the key is given twice");
                node._children.push_back(std::move(child));
            }
        }
        return node;
    }
};

Node Node::Parse(const std::string& text, const std::string& file) {
    try {
        return NodeBuilder::Build(YAML::Load(text), "", 1, std::make_shared<const std::string>(file));
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

const std::string& Node::text() const {
    // Null passes as an empty text, and in the two methods below as an empty list or map.
    if (!isScalar() && !isNull()) Fail("expected a single value");
    return _text;
}

std::span<const Node> Node::items() const {
    if (!isList() && !isNull()) Fail("expected a list");
    return _children;
}

std::span<const Node> Node::entries() const {
    if (!isMap() && !isNull()) Fail("expected a map");
    return _children;
}

// Fails on a list or scalar instead of returning null, so callers that allow other kinds test
// isMap first. The result points into this node and is valid only as long as its children stay in
// place.
const Node* Node::Find(std::string_view key) const {
    for (const Node& entry : entries()) {
        if (entry._key == key) return &entry;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* entry = Find(key);
    if (!entry) Fail(fmt::format("the field '{}' is missing", key));
    return *entry;
}

// Always throws, and callers rely on that when they use a value right after a check. A message
// reads like "door.yaml:4: layer: a layer is 0 to 31"; the root has no key, so that part is left
// out.
void Node::Fail(std::string_view message) const {
    const std::string field = _key.empty() ? "" : _key + ": ";
    throw AssetError(fmt::format("{}:{}: {}{}", _file ? *_file : "", _line, field, message));
}

}  // namespace vantrel
