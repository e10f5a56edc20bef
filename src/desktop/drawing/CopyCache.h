// The device's copies of meshes or textures, each made on first use and freed once its original is gone.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/Revision.h"

namespace vantrel {

template <typename Copy>
class CopyCache {
public:
    Copy& operator[](const Revision& revision) {
        auto [position, added] = _entries.try_emplace(revision.identity());
        if (added) position->second.lifetime = revision.lifetime();
        return position->second.copy;
    }

    void FreeOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.lifetime.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> lifetime;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> _entries;
};

}  // namespace vantrel
