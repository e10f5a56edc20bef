/*
 * Moves the target along a spline while a flight runs. Play resets the clock and AfterFrame
 * advances it. Both end in PlaceTarget, which turns the elapsed time into a share of the path
 * through the progress curve.
 */
#include "engine/animation/CameraPathAnimator.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace vantrel {

namespace {

using Point = CameraPathAnimator::Point;

/// A Catmull-Rom spline through one member of the points, carried straight on beyond both ends.
Vector3 Interpolate(const std::vector<Point>& points, Vector3 Point::*member, float share) {
    const int last = static_cast<int>(points.size()) - 1;
    // A single point has no segment, and the index below would become -1.
    if (last == 0) return points[0].*member;

    const float position = Clamp01(share) * static_cast<float>(last);
    // With 5 points, share 0.3 gives position 1.2, which is segment 1 at t 0.2. Share 1 gives
    // position 4, held to segment 3 at t 1 so that index + 1 stays in range.
    const int index = std::min(static_cast<int>(position), last - 1);
    const float t = position - static_cast<float>(index);
    const Vector3 from = points[index].*member;
    const Vector3 to = points[index + 1].*member;
    const Vector3 leaving = index > 0 ? (to - points[index - 1].*member) / 2.f : to - from;
    const Vector3 arriving = index + 1 < last ? (points[index + 2].*member - from) / 2.f : to - from;
    // The second term is zero at t 0 and 1, so the curve passes exactly through the points.
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

void CameraPathAnimator::Point::Describe(Fields& fields) {
    fields.Add("position", position);
    fields.Add("lookAt", lookAt);
}

void CameraPathAnimator::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Add("points", points);
    fields.Add("duration", duration);
    fields.Add("progress", progress);
}

void CameraPathAnimator::Play() {
    _isPlaying = true;
    _elapsed = 0;
    PlaceTarget();
}

void CameraPathAnimator::AfterFrame() {
    if (!_isPlaying) return;
    _elapsed += Time::deltaTime();
    _isPlaying = _elapsed < duration;
    PlaceTarget();
}

void CameraPathAnimator::PlaceTarget() {
    if (!target || points.empty()) return;
    // Goes by the clock, not by the flag, so the frame that ends the flight still places the
    // target at the end. A duration of 0 is not divided by.
    const float share = progress.Evaluate(_elapsed < duration ? _elapsed / duration : 1);
    target->setPosition(transform().TransformPoint(Interpolate(points, &Point::position, share)));
    target->LookAt(transform().TransformPoint(Interpolate(points, &Point::lookAt, share)));
}

}  // namespace vantrel
