#pragma once

// Paints the crown of a tree, or a bush, leaf by leaf. Places and sizes are shares of the picture, from its top left.

#include <vector>

#include "engine/graphics/Image.h"

namespace vantrel {

class Fields;

struct Foliage {
    void Describe(Fields& fields);
    void PaintOn(Image& image) const;

    std::vector<Vector3> lumps;  ///< Round masses of leaves, the farthest first: x, y and radius.
    int boughs = 0;              ///< Tiers of a conifer, which fills a triangle that stands on the bottom edge.
    float leaf = 0.012f;         ///< Radius.
    Color dark{0.1f, 0.2f, 0.08f, 1};
    Color light{0.5f, 0.68f, 0.22f, 1};
};

}  // namespace vantrel
