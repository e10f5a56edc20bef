#pragma once

// The small value classes of a motorbike's drive model. Speeds are km/h, angles degrees, and a force is a change
// of speed in km/h per second. A name that begins with `u` holds the absolute value of its twin.

namespace vantrel {

class Fields;

namespace drive {

struct Speed {
    float top = 0;
    float topOffset1 = 0;     ///< The race set-up's slot.
    float topOffset2 = 0;     ///< The computer rider's slot.
    float topSubOffset1 = 0;  ///< Caps the speed without moving the gear speeds.

    float before = 0, now = 0, uNow = 0;
    float now_ms = 0, uNow_ms = 0;    ///< Metres per second.
    float now_mms = 0, uNow_mms = 0;  ///< Metres in this frame.
    float reduce = 0;                 ///< Loss that the next SetNow takes.
    int int_before = 0, int_now = 0, int_uNow = 0;
    bool int_isDiff = false;  ///< The whole km/h changed in this frame.

    float totalTop() const { return top + topOffset1 + topOffset2; }
    float totalTopSub() const { return totalTop() + topSubOffset1; }

    /// The pending loss can stop the motorbike, but never turns it round.
    void SetNow(float value, float deltaTime);
    void AddReduce(float loss) { reduce += loss; }
    void Reset();
    void Describe(Fields& fields);
};

/// Takes a gain of speed at once and a loss at a limited rate, so that a crash does not jolt the suspension.
struct FollowSpeed {
    float force = 500;
    float now = 0;
    float diff = 0;  ///< Km/h per second.

    void SetNow(float speed, float deltaTime);
    void Reset() { now = diff = 0; }
    void Describe(Fields& fields);
};

struct Handle {
    float fade = 3;    ///< Units per second.
    float target = 0;  ///< -1 left .. +1 right.
    float now = 0, uNow = 0, showNow = 0, nowAngle = 0;
    float maxAngle = 45;
    float showMaxAngle = 22;
    float sign = 1;

    void Update(float fadeOffset, float deltaTime);
    void SetNow(float value);
    void Reset();
    void Describe(Fields& fields);
};

/// The turn angle that is really driven, and how much of the handle's angle the grip loses.
struct Curve {
    float nowAngle = 0, uNowAngle = 0;
    float losingAngle = 0, uLosingAngle = 0;

    void SetNowAngle(float handleAngle, float curveAngle);
    void Reset() { SetNowAngle(0, 0); }
};

struct Lean {
    float fade = 4;
    float targetAngle = 0;
    float nowAngle = 0, nowRatio = 0, uNowAngle = 0, uNowRatio = 0;  ///< Positive to the right.
    float maxAngle = 60;
    float limitAngleRatio = 0.015f;   ///< With less cornering grip than this the motorbike leans less.
    float tireHeightOffset = 0.045f;  ///< Metres that the shown model rises at full lean.

    void SetNowAngle(float angle);
    void Reset() { SetNowAngle(0); }
    void Describe(Fields& fields);
};

/// The wheelie.
struct Willy {
    float targetAngle = 0, nowAngle = 0, nowRatio = 0;
    float minAngle = 20, maxAngle = 30;
    float offReduceAngle = 0;  ///< Degrees per second at which the front wheel is coming down.

    void Reset() { targetAngle = nowAngle = nowRatio = offReduceAngle = 0; }
    void Describe(Fields& fields);
};

/// What a surface does to the drive: five full values, and the share of each that acts now.
struct FlagResistance {
    float resistance = 0;  ///< 0..1, how much of the surface acts.
    float brakeResistance = 0.3f, brakeResistanceOffset = 0;
    float handleResistance = -0.3f, handleResistanceOffset = 0;
    float moveResistance = 0.01f, moveResistanceOffset = 0;
    float curveMoveResistance = 0.0026316f, curveMoveResistanceOffset = 0;
    float curveResistance = 150, curveResistanceOffset = 0;

    /// Returns whether the surface acts at all.
    bool Update(float ratio);
    void Reset() { Update(0); }
    /// Adds another surface's ratio and offsets to this one's.
    void Add(const FlagResistance& other);
};

/// A loose surface, which builds up on the tires with the distance ridden and wears off again.
struct RoadDistanceResistance : FlagResistance {
    float distance = 0;          ///< Metres of build-up.
    float overflowDistance = 5;  ///< Build-up at which the surface acts fully.
    float limitDistance = 10;
    float reduce = 1;  ///< How much faster it wears off than it builds.

    /// Adds the metres ridden on this surface, or wears them off on another.
    void Update(const Speed& speed, float distanceRatio, bool wearOff);
    void Reset();
};

}  // namespace drive
}  // namespace vantrel
