#pragma once

// A motorbike and its rider alone on an endless flat road, run by the game's own race and showroom code.

#include "engine/scene/GameObject.h"

namespace vantrel {

class MotorbikeController;
class RiderController;
struct MotorbikeData;

class TestRide {
public:
    /// `outfit` counts through the catalogue's suits and helmets. The two start on show, with the rider idling.
    TestRide(const MotorbikeData& record, int outfit);
    ~TestRide();

    /// Starts a race and waits on the grid until the rider has started the engine.
    void Start();
    /// Holds the controls, each -1..1, for a time.
    void Ride(float acceleratorBrake, float handle, float seconds);

    static void Wait(float seconds);

    Ref<MotorbikeController> motorbike;
    Ref<RiderController> rider;

private:
    Ref<GameObject> _road;
};

}  // namespace vantrel
