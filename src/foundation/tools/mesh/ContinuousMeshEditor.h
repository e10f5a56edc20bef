// A ribbon between left and right points along a path. U runs across it, and V along it.
#pragma once

#include <array>

#include "foundation/tools/mesh/MeshEditor.h"

namespace vantrel {

class ContinuousMeshEditor {
public:
    explicit ContinuousMeshEditor(float width = 1) : width(width) {}

    void Add(const Vector3& leftPosition, const Vector3& rightPosition, bool uvReverse = false);
    /// Closes the open section into a loop.
    void Bridge();
    /// The next pair starts a ribbon of its own.
    void EndSection();
    void Clear();

    MeshEditor meshEditor{true};
    float width;  ///< Metres along the left side that advance V by 1.

private:
    using Pair = std::array<Vector3, 2>;

    bool _first = true;
    bool _uvReverse = false;  ///< Of the section's first pair.
    float _UVv = 0;
    Pair _beginVector;
    Pair _beforeVector;
};

}  // namespace vantrel
