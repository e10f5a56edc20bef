#pragma once

// What labels share by a key, such as the layout of the many "0%" of a list. A thing lives as long as somebody holds
// it; once the table has grown past its bound, it forgets the keys of those that nobody holds any longer.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace vantrel {

template <class T>
class SharedByKey {
public:
    explicit SharedByKey(std::size_t bound) : _bound(bound) {}

    /// The one that is held under the key, or else a new one from `make`.
    template <class Make>
    std::shared_ptr<T> Get(const std::string& key, const Make& make) {
        if (_held.size() > _bound) std::erase_if(_held, [](const auto& entry) { return entry.second.expired(); });
        std::weak_ptr<T>& held = _held[key];
        std::shared_ptr<T> shared = held.lock();
        if (!shared) {
            shared = make();
            held = shared;
        }
        return shared;
    }

private:
    std::size_t _bound;
    std::unordered_map<std::string, std::weak_ptr<T>> _held;
};

}  // namespace vantrel
