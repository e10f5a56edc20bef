#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Flies a transform along a smooth path that is given in this object's own space, on engine time. At the end of the
/// path it stops and the transform stays there.
class CameraPathAnimator final : public Component {
public:
    struct Point {
        Vector3 position;
        Vector3 lookAt;

        void Describe(Fields& fields);
    };

    Ref<Transform> target;
    std::vector<Point> points;       ///< passed at even intervals of the progress
    float duration = 5;              ///< seconds
    Curve progress{{0, 0}, {1, 1}};  ///< share of the path over share of the duration

    void Describe(Fields& fields) override;

    /// Starts from the beginning, and places the target at once.
    void Play();
    void Stop() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying; }

private:
    void AfterFrame() override;
    void PlaceTarget();

    bool _isPlaying = false;
    float _elapsed = 0;
};

}  // namespace vantrel
