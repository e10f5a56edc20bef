#pragma once

// A motorbike model as its file describes it. Lengths are centimetres and points are [forward, up, out], measured
// from where the rear tire touches the road, with the rider's weight on the springs.

#include <string>
#include <vector>

#include "content/rider/Cockpit.h"
#include "content/shapes/Assembly.h"
#include "content/shapes/Coat.h"

namespace vantrel {

struct WheelDesign {
    float radius = 30;
    float width = 12;
    float rimRadius = 22.5f;
    int spokes = 5;
    /// Degrees between the two branches of a split spoke at the rim; 0 for a plain one.
    float split = 0;
    /// Degrees that a spoke sweeps back from the hub to the rim.
    float sweep = 0;
    float spokeWidth = 2.4f;
    float discRadius = 15.5f;
    /// 1 for a disc on the right, 2 for one on each side.
    int discs = 2;
    /// The coat of a ring on the rim's lip.
    Coat stripe = Coat::Accent;

    void Describe(Fields& fields);
};

struct ForkDesign {
    /// Degrees that the steering axis leans back.
    float rake = 24;
    /// Height of the top clamp.
    float top = 90;
    /// From the centre line to each leg.
    float spread = 10;
    /// Share of a leg's length, from the axle, that the lower tube takes; the fatter of the two is the sleeve.
    float lowerShare = 0.36f;
    float lowerRadius = 2.1f;
    float upperRadius = 2.8f;
    Coat lowerCoat = Coat::Chrome;
    Coat upperCoat = Coat::Gold;
    Coat caliperCoat = Coat::Alloy;

    void Describe(Fields& fields);
};

struct MotorbikeDesign {
    std::string tuning;  ///< The template in "Prefab/Motorbike/Tuning/" with the driving values.
    std::string sound;   ///< "Engine Four" plays "Engine Four 1" and "Engine Four 2".

    /// Degrees that it leans at most before something would scrape.
    float maxLean = 55;

    float wheelBase = 140;
    WheelDesign frontWheel;
    WheelDesign rearWheel;
    ForkDesign fork;
    Cockpit cockpit;
    Vector3 swingArmPivot{55, 42, 0};
    /// The mouth of each exhaust, where it backfires; to the left is negative.
    std::vector<Vector3> exhausts;
    /// Its mounts are "Body", "Fork", "Handle", "SwingArm" and "Muffler".
    Assembly body;
    std::vector<ColorScheme> colors;

    void Describe(Fields& fields);

    /// These are in the model's space, in metres.
    Vector3 frontAxle() const { return FromDrawing({wheelBase, frontWheel.radius, 0}); }
    Vector3 rearAxle() const { return FromDrawing({0, rearWheel.radius, 0}); }
    /// Up the steering axis, which runs through the front axle.
    Vector3 steeringAxis() const;
    Vector3 steeringHead() const;
};

}  // namespace vantrel
