#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantrel {

using PreferenceValue = std::variant<std::string, int, std::int64_t, bool, float>;

/// A map from case-sensitive keys to typed values. It iterates in the order in which the keys were first added.
class PreferenceTable {
public:
    struct Entry {
        std::string key;
        PreferenceValue value;
        bool operator==(const Entry&) const = default;
    };

    /// Null when the key is missing.
    const PreferenceValue* Find(std::string_view key) const;
    /// Leaves the table alone and answers false when the key is already there.
    bool Add(std::string_view key, PreferenceValue value);
    /// Adds the key, or replaces its value of any type in place.
    void Set(std::string_view key, PreferenceValue value);
    void Remove(std::string_view key);
    void Clear();

    /// The keys that begin with `prefix`, without it. They are valid until the table changes.
    std::vector<std::string_view> KeysUnder(std::string_view prefix) const;

    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _positions;
};

}  // namespace vantrel
