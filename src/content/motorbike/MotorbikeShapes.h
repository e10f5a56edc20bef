#pragma once

// Every shape of a motorbike model at one detail level, in the model's space and with its shade baked in.

#include "content/motorbike/MotorbikeDesign.h"
#include "content/shapes/LiveryMap.h"

namespace vantrel {

struct MotorbikeShapes {
    /// Beyond the closest level, parts that move too little to be seen are merged into the body, to save draws.
    MotorbikeShapes(const MotorbikeDesign& design, Detail detail);

    /// What is drawn, without the dirt.
    int triangleCount() const;

    Shape body;
    Shape fork;
    Shape handle;
    Shape swingArm;
    Shape muffler;

    /// These four are about their axles.
    Shape frontWheel;
    Shape rearWheel;
    Shape frontTire;
    Shape rearTire;

    /// The far level's livery, which its body's `Coat::Livery` vertices show; empty at the nearer levels.
    LiveryMap livery;

private:
    void BakeShade(const MotorbikeDesign& design, Detail detail);
};

}  // namespace vantrel
