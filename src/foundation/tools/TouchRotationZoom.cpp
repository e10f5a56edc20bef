#include "foundation/tools/TouchRotationZoom.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/tools/TouchController.h"
#include "foundation/tools/Vector2Tool.h"

namespace vantrel {
namespace {

/// The share of the screen that the fingers would spread for one notch of the wheel.
constexpr float PINCH_PER_WHEEL_NOTCH = 0.015f;

}  // namespace

void TouchRotationZoom::CustomTouchController::Initialize(Listener listener) {
    *this = {};
    onTouch = std::move(listener);
}

void TouchRotationZoom::CustomTouchController::Process() {
    for (const Touch& touch : TouchController::touches()) {
        const int id = touch.fingerId;
        if (id < 0 || id >= CHECK_MOUSE_BUTTON_COUNT || touch.phase == TouchPhase::Stationary) continue;
        const bool began = touch.phase == TouchPhase::Began;
        if (began == inputBegan[id]) continue;

        const Vector2 delta = began ? Vector2Tool::zero : touch.position - inputPosition[id];
        inputPosition[id] = touch.position;
        if (touch.phase != TouchPhase::Moved) {
            inputBegan[id] = began;
            inputCount += began ? 1 : -1;
        }
        if (onTouch) onTouch(id, touch.position, delta, touch.phase, inputCount);
    }
}

void TouchRotationZoom::Describe(Fields& fields) {
    fields.Optional("activeTarget", activeTarget);
    fields.Add("rotation", rotation);
    fields.Add("rotationSensitivity", rotationSensitivity);
    fields.Add("rotationMomentum", rotationMomentum);
    fields.Add("rotationMomentumLimitTime", rotationMomentumLimitTime);
    fields.Add("rotationMomentumAmount", rotationMomentumAmount);
    fields.Add("rotationMomentumReduce", rotationMomentumReduce);
    fields.Add("zoom", zoom);
    fields.Add("zoomSensitivity", zoomSensitivity);
}

void TouchRotationZoom::Created() {
    _touchController.Initialize(std::bind_front(&TouchRotationZoom::OnTouch, this));
    if (activeTarget) _raycastLayerMask = LayerMask::Of({activeTarget->gameObject().layer()});
}

void TouchRotationZoom::EveryFrame() {
    _touchController.Process();
    ZoomByWheel();

    _rotationDeltaAverage =
        Vector2Tool::Lerp(_rotationDeltaAverage, Vector2Tool::zero, rotationMomentumReduce * Time::deltaTime());
    if (rotationMomentum && !_on && !NearlyEqual(_rotationDeltaAverage, Vector2Tool::zero)) {
        CallRotationTouch(_rotationDeltaAverage, TouchPhase::Moved);
    }
}

void TouchRotationZoom::OnTouch(int, Vector2 position, Vector2 deltaPosition, TouchPhase phase, int inputCount) {
    if (phase == TouchPhase::Began && inputCount == 1) return BeginGesture(position);
    if (!_on) return;

    switch (phase) {
        case TouchPhase::Began:
            _zoomDistance = FingerDistance();
            CallZoomTouch(0, phase);
            break;
        case TouchPhase::Moved: inputCount < 2 ? Drag(deltaPosition) : Pinch(); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            _on = inputCount > 0;
            _on ? CallZoomTouch(0, TouchPhase::Ended) : CallRotationTouch(Vector2Tool::zero, phase);
            break;
    }
}

void TouchRotationZoom::CallRotationTouch(Vector2 delta, TouchPhase phase) {
    if (rotation) OnRotationTouch(delta, phase);
}

void TouchRotationZoom::CallZoomTouch(float delta, TouchPhase phase) {
    if (zoom) OnZoomTouch(delta, phase);
}

void TouchRotationZoom::BeginGesture(Vector2 position) {
    if (_on || (!rotation && !zoom) || !IsOverTarget(position)) return;
    _on = true;
    _rotationDeltaAverage = Vector2Tool::zero;
    CallRotationTouch(Vector2Tool::zero, TouchPhase::Began);
}

void TouchRotationZoom::Drag(Vector2 deltaPosition) {
    const Vector2 turn = ScreenTool::ToRatio(deltaPosition) * rotationSensitivity;
    CallRotationTouch(turn, TouchPhase::Moved);
    const Vector2 speed = turn / std::max(Time::deltaTime(), rotationMomentumLimitTime);
    _rotationDeltaAverage = (_rotationDeltaAverage + speed * rotationMomentumAmount) * 0.5f;
}

void TouchRotationZoom::Pinch() {
    const float distance = FingerDistance();
    CallZoomTouch((distance - _zoomDistance) * zoomSensitivity, TouchPhase::Moved);
    _zoomDistance = distance;
}

void TouchRotationZoom::ZoomByWheel() {
    if (Input::wheel() == 0 || !IsOverTarget(Input::pointerPosition())) return;
    CallZoomTouch(0, TouchPhase::Began);
    CallZoomTouch(Input::wheel() * PINCH_PER_WHEEL_NOTCH * zoomSensitivity, TouchPhase::Moved);
    CallZoomTouch(0, TouchPhase::Ended);
}

bool TouchRotationZoom::IsOverTarget(Vector2 position) const {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !activeTarget) return false;
    const Ray ray = camera->ScreenPointToRay(position);
    RaycastHit hit;
    return Physics::Raycast(ray.origin, ray.direction, hit, INFINITY, _raycastLayerMask) &&
           hit.transform() == activeTarget;
}

float TouchRotationZoom::FingerDistance() const {
    const auto& positions = _touchController.inputPosition;
    return glm::distance(ScreenTool::ToRatio(positions[0]), ScreenTool::ToRatio(positions[1]));
}

}  // namespace vantrel
