/*
 * Sweeps two cross sections along a path and builds a mesh from the stations it is given, with an
 * optional flat shadow strip beside it. Each accepted `Add` appends a block of vertices and, after
 * the first, joins it to the block before. `Bridge` leads the strip back to its first station, and
 * `LastCap` ends it so that the next `Add` starts a separate one. Both profiles must have the same
 * number of points, at least two, or `Add` does nothing.
 */
#include "foundation/tools/mesh/ContinuousHeightModelMeshEditor.h"

namespace vantrel {
namespace {

constexpr float SHADOW_HEIGHT = 0.1f;

/// Metres to the right of the path.
float XZLength(const Vector3& point) {
    // Folds x and z into one signed sideways distance: x -3 and z 4 give -5.
    const float length = std::hypot(point.x, point.z);
    return point.x < 0 ? -length : length;
}

}  // namespace

ContinuousHeightModelMeshEditor::ContinuousHeightModelMeshEditor(Profile outBases, Profile inBases, bool flipTriangles)
    : _flipTriangles(flipTriangles) {
    // The shadow width needs both profiles, so this first call leaves it alone and the next one
    // computes it.
    setOutBases(std::move(outBases));
    setInBases(std::move(inBases));
}

void ContinuousHeightModelMeshEditor::setOutBases(Profile profile) {
    _outBases = std::move(profile);
    MakeShadowWidth();
}

void ContinuousHeightModelMeshEditor::setInBases(Profile profile) {
    _inBases = std::move(profile);
    _height = 0;
    // Running lengths along the profile become texture coordinates from 0 to 1. Segments of 1 and
    // 3 give a height of 4 and the values 0, 0.25 and 1.
    _UVvs.assign(_inBases.size(), 0);
    for (std::size_t i = 1; i < _inBases.size(); ++i) {
        _height += glm::distance(_inBases[i - 1], _inBases[i]);
        _UVvs[i] = _height;
    }
    // If all points coincide the height is 0, and the coordinates stay 0 instead of being divided
    // by it.
    if (_height > 0) {
        for (float& v : _UVvs) v /= _height;
    }
    MakeShadowWidth();
}

void ContinuousHeightModelMeshEditor::MakeShadowWidth() {
    if (_inBases.empty() || _inBases.size() != _outBases.size()) return;
    for (std::size_t i = 0; i < _inBases.size(); ++i) {
        _shadowWidth = std::max(_shadowWidth, std::abs(XZLength(_inBases[i]) - XZLength(_outBases[i])));
    }
    _shadowWidth += shadowPadding;
}

bool ContinuousHeightModelMeshEditor::Error() const {
    return _inBases.size() < 2 || _inBases.size() != _outBases.size();
}

void ContinuousHeightModelMeshEditor::Add(const Vector3& position, const Vector3& right) {
    if (Error()) return;
    const Station station{position, right};
    if (_first) {
        _beginVector = station;
    } else if (_height > 0) {
        // Dividing by the profile's length keeps the texture's proportions: a step of 2 with a
        // height of 4 advances u by 0.5. This must precede `AddProfile`, which writes the value.
        _UVu += glm::distance(_beforeVector.position, position) / _height;
    }
    // `JoinToPreviousStation` relies on this order, with the in profile at the start of each
    // block.
    AddProfile(_inBases, station);
    AddProfile(_outBases, station);
    if (shadow) AddShadow(station);
    if (!_first) JoinToPreviousStation();
    _first = false;
    _beforeVector = station;
}

void ContinuousHeightModelMeshEditor::Bridge() {
    if (_first) return;
    // The first station is added again with new vertices, so u runs on instead of jumping back to
    // 0. The section stays open until it is ended.
    Add(_beginVector.position, _beginVector.right);
    shadowMeshEditor.Bridge();
}

void ContinuousHeightModelMeshEditor::LastCap() {
    if (!_first) EndSection();
}

// Resets only the running state. Vertices already made stay in the mesh.
void ContinuousHeightModelMeshEditor::EndSection() {
    _first = true;
    _UVu = 0;
    _beginVector = _beforeVector = {};
    shadowMeshEditor.EndSection();
}

void ContinuousHeightModelMeshEditor::Clear() {
    meshEditor.Clear();
    shadowMeshEditor.Clear();
    EndSection();
}

void ContinuousHeightModelMeshEditor::AddProfile(const Profile& profile, const Station& station) {
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vector3 point = station.position + station.right * XZLength(profile[i]);
        // The height comes from the profile alone, so the station's y is ignored. A station at
        // (10, 7, 0) with right (1, 0, 0) and a profile point (2, 3, 0) gives (12, 3, 0).
        meshEditor.AddVertices({point.x, profile[i].y, point.z});
        meshEditor.AddUV({_UVu, _UVvs[i]});
    }
}

void ContinuousHeightModelMeshEditor::AddShadow(const Station& station) {
    const Vector3 left = station.position - station.right * (_shadowWidth / 2);
    const Vector3 right = station.position + station.right * (_shadowWidth / 2);
    shadowMeshEditor.Add({left.x, SHADOW_HEIGHT, left.z}, {right.x, SHADOW_HEIGHT, right.z});
}

void ContinuousHeightModelMeshEditor::JoinToPreviousStation() {
    const int length = static_cast<int>(_inBases.size());
    // A station takes two profiles of vertices. With 3 points a profile and 12 vertices in the
    // mesh, the current block starts at 6 and the previous one at 0.
    const int current = static_cast<int>(meshEditor.vertices.size()) - 2 * length;
    const int previous = current - 2 * length;
    // Three points make two quads; the first uses vertices 0, 1, 6 and 7.
    for (int k = 0; k + 1 < length; ++k) {
        meshEditor.MakePoly(previous + k, previous + k + 1, current + k, current + k + 1, !_flipTriangles);
    }
}

}  // namespace vantrel
