// A cross-section extruded along a path, with a flat ribbon for its shadow. A profile point's x and z give its offset
// to the right, and its y its height in the world. The inner profile makes the surface; the outer one's points are
// placed and textured but not joined. U runs along the path, and V along the profile.
#pragma once

#include "foundation/tools/mesh/ContinuousMeshEditor.h"

namespace vantrel {

class ContinuousHeightModelMeshEditor {
public:
    using Profile = std::vector<Vector3>;

    ContinuousHeightModelMeshEditor(Profile outBases, Profile inBases, bool flipTriangles);

    const Profile& outBases() const { return _outBases; }
    void setOutBases(Profile profile);
    const Profile& inBases() const { return _inBases; }
    void setInBases(Profile profile);
    bool flipTriangles() const { return _flipTriangles; }
    void setFlipTriangles(bool flip) { _flipTriangles = flip; }

    /// Widens the shadow to the widest gap between the profiles, and then by `shadowPadding`.
    void MakeShadowWidth();
    /// True unless both profiles have the same number of points, and two at least.
    bool Error() const;

    /// Does nothing while there is an `Error`.
    void Add(const Vector3& position, const Vector3& right);
    /// Closes the open section into a loop.
    void Bridge();
    /// The ends are left open.
    void FirstCap() {}
    void LastCap();
    void EndSection();
    void Clear();

    MeshEditor meshEditor;
    ContinuousMeshEditor shadowMeshEditor;
    bool shadow = true;
    float shadowPadding = 1;  ///< Metres.

private:
    struct Station {
        Vector3 position;
        Vector3 right;
    };

    void AddProfile(const Profile& profile, const Station& station);
    void AddShadow(const Station& station);
    void JoinToPreviousStation();

    Profile _outBases;
    Profile _inBases;
    bool _flipTriangles;
    bool _first = true;
    float _height = 0;  ///< Metres along the inner profile.
    float _UVu = 0;
    std::vector<float> _UVvs;
    Station _beginVector;
    Station _beforeVector;
    float _shadowWidth = 0;
};

}  // namespace vantrel
