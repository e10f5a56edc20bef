// An upright band of fixed height along a path: a fence, a row of boards. U runs along it, and V up it.
#pragma once

#include "foundation/tools/MinMax.h"
#include "foundation/tools/mesh/MeshEditor.h"

namespace vantrel {

class HeightPlaneGenerator {
public:
    /// Unflipped it faces the left of the path, flipped the right. Either way U grows to the right of whoever sees it.
    explicit HeightPlaneGenerator(bool flipTriangles) : _meshEditor(true, flipTriangles) {}

    MeshEditor& meshEditor() { return _meshEditor; }

    /// Adds a point of the lower edge.
    void AddVertices(const Vector3& v);
    void Clear();
    std::shared_ptr<Mesh> BuildMesh() const { return _meshEditor.BuildMesh(); }

    floatMinMax widthUVRatio{1, 1};  ///< U is scaled by a draw from it at each point.
    float height = 1;                ///< Metres.
    floatMinMax heightUV{0, 1};

private:
    MeshEditor _meshEditor;
    Vector3 _before;
    float _distanceUV = 0;
};

}  // namespace vantrel
