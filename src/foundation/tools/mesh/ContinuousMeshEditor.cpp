/*
 * Feeds left-right pairs to a mesh editor that joins each pair to the one before, while V adds up
 * the length of the left side in units of `width`.
 */
#include "foundation/tools/mesh/ContinuousMeshEditor.h"

namespace vantrel {

void ContinuousMeshEditor::Add(const Vector3& leftPosition, const Vector3& rightPosition, bool uvReverse) {
    const Pair pair{leftPosition, rightPosition};
    if (_first) {
        _first = false;
        _beginVector = pair;
        _uvReverse = uvReverse;
    } else {
        _UVv += glm::distance(_beforeVector[0], leftPosition) / width;
    }
    meshEditor.AddVertices(pair);
    meshEditor.AddUV({uvReverse ? 1 : 0, _UVv});
    meshEditor.AddUV({uvReverse ? 0 : 1, _UVv});
    _beforeVector = pair;
}

void ContinuousMeshEditor::Bridge() {
    // Adds the first pair again instead of reusing its vertices, so the seam can end at the full V
    // while the start keeps 0.
    if (!_first) Add(_beginVector[0], _beginVector[1], _uvReverse);
}

void ContinuousMeshEditor::EndSection() {
    _first = true;
    _UVv = 0;
    _beginVector = _beforeVector = {};
    meshEditor.ResetAutoMakeTriangles();
}

void ContinuousMeshEditor::Clear() {
    meshEditor.Clear();
    EndSection();
}

}  // namespace vantrel
