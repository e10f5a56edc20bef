// Turns one-finger drags that start on `activeTarget` into rotation reports, which run on with momentum after the
// release, and pinches into zoom reports. The mouse wheel over the target counts as a pinch. It belongs on a camera.
#pragma once

#include <array>
#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace vantrel {

class TouchRotationZoom : public Component {
public:
    /// Follows fingers 0 and 1 from their press to their release.
    class CustomTouchController {
    public:
        static constexpr int CHECK_MOUSE_BUTTON_COUNT = 2;
        using Listener = std::function<void(int id, Vector2 position, Vector2 delta, TouchPhase phase, int inputCount)>;

        void Initialize(Listener listener);
        /// Reads this frame's touches.
        void Process();

        int inputCount = 0;  ///< Fingers that are down.
        std::array<bool, CHECK_MOUSE_BUTTON_COUNT> inputBegan{};
        std::array<Vector2, CHECK_MOUSE_BUTTON_COUNT> inputPosition{};
        Listener onTouch;
    };

    void Describe(Fields& fields) override;

    void OnTouch(int id, Vector2 position, Vector2 deltaPosition, TouchPhase phase, int inputCount);
    void CallRotationTouch(Vector2 delta, TouchPhase phase);
    void CallZoomTouch(float delta, TouchPhase phase);

    virtual void OnRotationTouch(Vector2 /*delta*/, TouchPhase /*phase*/) {}
    virtual void OnZoomTouch(float /*delta*/, TouchPhase /*phase*/) {}

    Ref<Transform> activeTarget;
    bool rotation = true;
    float rotationSensitivity = 500;  ///< For a drag across the whole screen.
    bool rotationMomentum = true;
    float rotationMomentumLimitTime = 0.05f;  ///< Seconds; a shorter frame counts as this long.
    float rotationMomentumAmount = 0.08f;
    float rotationMomentumReduce = 12;  ///< Share lost in a second.
    bool zoom = true;
    float zoomSensitivity = 10;  ///< For a pinch across the whole screen.

protected:
    /// Overrides must call these.
    void Created() override;
    void EveryFrame() override;

    bool _on = false;  ///< A gesture on the target is in progress.

private:
    void BeginGesture(Vector2 position);
    void Drag(Vector2 deltaPosition);
    void Pinch();
    void ZoomByWheel();
    bool IsOverTarget(Vector2 position) const;
    /// In fractions of the screen.
    float FingerDistance() const;

    LayerMask _raycastLayerMask;
    Vector2 _rotationDeltaAverage;
    float _zoomDistance = 0;
    CustomTouchController _touchController;
};

}  // namespace vantrel
