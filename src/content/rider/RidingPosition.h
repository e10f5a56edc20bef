#pragma once

// How the rider fits one cockpit. All motions are made for the default cockpit; this moves a pose from there to this
// one's grips, pegs and ground, and leaves alone a hand or foot that the pose has taken elsewhere.
// Placements are in the motorbike's axes, with the origin between the rider's hips. Poses are in the axes of the
// rider's root, which is tilted to make up most of the difference in lean.

#include "content/rider/Cockpit.h"
#include "content/rider/Skeleton.h"
#include "race/motorbike/RiderPosition.h"

namespace vantrel {

class RidingPosition {
public:
    /// In the hand's axes, from the wrist to the middle of the grip that it holds; the grip runs along z.
    static constexpr Vector3 WRIST_TO_GRIP{-0.075f, 0.032f, 0};

    explicit RidingPosition(const Cockpit& cockpit);

    /// That of the default cockpit.
    static const RidingPosition& usual();
    static Placement AnkleOver(const Placement& sole);
    /// The hand turned as far from the wrist's place on the grip as `hand` is, but about the grip rather than about the
    /// wrist: a throttle twisted that way keeps the fingers round the grip and clear of the lever.
    static Placement TurnedOnGrip(const Placement& wrist, const Placement& hand);

    /// The rider's root, in the motorbike's space.
    const Placement& root() const { return _root; }
    const Placement& rightWrist() const { return _wrist; }
    /// Under the ball of the foot.
    const Placement& rightSole() const { return _sole; }

    /// The angles that take the shared motions to this cockpit, given the poses at speed and at a stop.
    RiderPosition Presets(const Skeleton& riding, const Skeleton& stopped) const;

    /// Fits a pose straight from a clip. `rise` is how far the motorbike has moved from under the rider.
    void FitClip(Skeleton& pose, const Vector3& rise = {}) const;
    /// Fits a pose of the race, which has the presets in it and its hands pinned to the grips. `legUp` is 0 while the
    /// right leg has its presets for a stop, and 1 once it has those for riding.
    void FitRace(Skeleton& pose, const RiderPosition& presets, float legUp) const;

private:
    Placement InRootAxes(const Placement& placement) const;
    void LevelHead(Skeleton& pose) const;
    void FitLegs(Skeleton& pose, const Vector3& rise) const;
    void StayOnSeat(Skeleton& pose) const;

    Placement _root;
    Placement _wrist;
    Placement _sole;
    float _extraLean;   ///< Degrees beyond the default cockpit's.
    float _hangingOff;  ///< The share of the shared motions' move off the seat in bends that suits this cockpit.
};

}  // namespace vantrel
