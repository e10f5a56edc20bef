/*
 * Keeps the entries in a vector in the order they were added, and beside it a sorted map from each
 * key to its index there. Both must change together, or a lookup would reach the wrong entry.
 */
#include "foundation/storage/PreferenceTable.h"

namespace vantrel {

const PreferenceValue* PreferenceTable::Find(std::string_view key) const {
    const auto found = _positions.find(key);
    return found == _positions.end() ? nullptr : &_entries[found->second].value;
}

bool PreferenceTable::Add(std::string_view key, PreferenceValue value) {
    if (!_positions.emplace(key, _entries.size()).second) return false;
    _entries.push_back({std::string(key), std::move(value)});
    return true;
}

void PreferenceTable::Set(std::string_view key, PreferenceValue value) {
    if (const auto found = _positions.find(key); found != _positions.end()) {
        _entries[found->second].value = std::move(value);
    } else {
        Add(key, std::move(value));
    }
}

void PreferenceTable::Remove(std::string_view key) {
    const auto found = _positions.find(key);
    if (found == _positions.end()) return;
    const std::size_t removed = found->second;
    _positions.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
    // The entries behind the removed one have moved up: after removing index 1 of three, index 2
    // becomes 1.
    for (auto& [name, position] : _positions) {
        if (position > removed) --position;
    }
}

void PreferenceTable::Clear() {
    _entries.clear();
    _positions.clear();
}

std::vector<std::string_view> PreferenceTable::KeysUnder(std::string_view prefix) const {
    std::vector<std::string_view> keys;
    // Sorted keys with one prefix stand together, so the walk can stop at the first that lacks it.
    for (auto at = _positions.lower_bound(prefix); at != _positions.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(std::string_view(at->first).substr(prefix.size()));
    }
    return keys;
}

}  // namespace vantrel
