/*
 * Pairs each lower point with a raised copy, and lets U advance per metre as V does over the
 * height, times the random ratio.
 */
#include "foundation/tools/mesh/HeightPlaneGenerator.h"

namespace vantrel {

void HeightPlaneGenerator::AddVertices(const Vector3& v) {
    const Vector3 raised = v + Vector3(0, height, 0);
    // The first point measures from itself, which also discards a point left from before `Clear`.
    if (_meshEditor.vertices.empty()) _before = raised;
    _meshEditor.AddVertices(v);
    _meshEditor.AddVertices(raised);

    const float step = glm::distance(_before, raised);
    _distanceUV += _meshEditor.flipTriangles ? step : -step;
    const float u = std::abs(heightUV.max - heightUV.min) / height * widthUVRatio.random() * _distanceUV;
    _meshEditor.AddUV({u, heightUV.min});
    _meshEditor.AddUV({u, heightUV.max});
    _before = raised;
}

void HeightPlaneGenerator::Clear() {
    _meshEditor.Clear();
    _distanceUV = 0;
}

}  // namespace vantrel
