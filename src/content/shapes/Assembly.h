#pragma once

// A model put together from pieces, shared kits of pieces and a livery: a motorbike's body, a helmet, a can of oil.
// docs/content.md explains the files.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/shapes/Marking.h"
#include "content/shapes/Piece.h"

namespace vantrel {

class LiveryMap;

struct Assembly {
    /// Another file's assembly, scaled about its origin and moved to `at`.
    struct Kit {
        std::shared_ptr<Assembly> assembly;
        Vector3 at{0};
        Vector3 scale{1};

        void Describe(Fields& fields);
    };

    /// The shapes of each mount, tagged with their coats, in the model's space.
    using Mounts = std::map<std::string, Shape>;

    std::vector<Kit> kits;
    std::vector<Piece> pieces;
    /// Lies on the kits' pieces too, under the kits' own markings.
    std::vector<Marking> livery;

    void Describe(Fields& fields);

    /// Throws, naming the piece, when one is not well formed. With a map, the far level paints into it the markings
    /// that nearer levels cut from the surface, but for words.
    Mounts Build(Detail detail, LiveryMap* livery = nullptr) const;
};

}  // namespace vantrel
