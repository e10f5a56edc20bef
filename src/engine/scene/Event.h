#pragma once

#include <functional>
#include <list>

#include "engine/scene/Object.h"

namespace vantrel {

/// A list of listeners, called in the order in which they came. A listener may add listeners or clear the list.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    /// Listens for as long as the event lives.
    void Add(Listener listener) { _entries.push_back({std::move(listener), nullptr, false}); }
    /// Listens until `owner` is destroyed, so the listener may capture it.
    void Add(Object& owner, Listener listener) { _entries.push_back({std::move(listener), owner, true}); }

    void Remove(const Object& owner) {
        for (Entry& entry : _entries) {
            if (entry.owner == &owner) entry.Drop();
        }
    }

    void Clear() {
        for (Entry& entry : _entries) entry.Drop();
    }

    void operator()(Arguments... arguments) {
        if (_depth++ == 0) _entries.remove_if([](const Entry& entry) { return !entry.isListening(); });
        auto entry = _entries.begin();
        for (std::size_t left = _entries.size(); left > 0; --left, ++entry) {
            if (entry->isListening()) entry->listener(arguments...);
        }
        --_depth;
    }

private:
    struct Entry {
        Listener listener;
        Ref<Object> owner;
        bool needsOwner;

        bool isListening() const { return !needsOwner || owner; }
        void Drop() {
            owner = nullptr;
            needsOwner = true;
        }
    };

    std::list<Entry> _entries;
    int _depth = 0;
};

}  // namespace vantrel
