#pragma once

// A field that names an entry of the scenery's catalogue: a surface, a model or a barrier. Each kind has a folder of
// files, `T::FOLDER`, and each file is a map from names to entries. An entry is read when it is first used, so a race
// that nobody watches reads none.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace vantrel {

/// The entries of all files in a folder.
std::vector<const Node*> CatalogueEntries(const std::string& folder);

/// Throws `AssetError` for a faulty entry.
template <class T>
void CheckCatalogueFile(const std::string& path) {
    for (const Node& entry : Resources::LoadNode(path).entries()) ReadAs<T>(entry);
}

template <class T>
class Catalogued {
public:
    Catalogued() = default;
    Catalogued(std::string name) : _name(std::move(name)) {}

    void Read(const Node& node) {
        _name = node.text();
        _mention = node;
        _entry = nullptr;
    }

    const std::string& name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    /// These throw `AssetError` when the catalogue has no such entry.
    const T& operator*() const { return *operator->(); }
    const T* operator->() const {
        if (!_entry) _entry = Resources::Load<Entry>(PathOf(_name));
        if (_entry) return &_entry->value;
        const std::string fault = "there is no '" + _name + "' in " + T::FOLDER;
        if (_mention) _mention->Fail(fault);
        throw AssetError(fault);
    }

private:
    static std::string PathOf(const std::string& name) { return T::FOLDER + ("/" + name); }

    struct Entry {
        static std::shared_ptr<Entry> Load(const std::string& path) {
            for (const Node* node : CatalogueEntries(T::FOLDER)) {
                if (PathOf(node->key()) == path) return std::make_shared<Entry>(Entry{ReadAs<T>(*node)});
            }
            return nullptr;
        }

        T value;
    };

    std::string _name;
    std::optional<Node> _mention;
    mutable std::shared_ptr<Entry> _entry;
};

}  // namespace vantrel
