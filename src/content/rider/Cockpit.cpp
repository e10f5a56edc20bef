/*
 * Names the cockpit's fields for reading and works out how the right grip is turned.
 */
#include "content/rider/Cockpit.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void Cockpit::Describe(Fields& fields) {
    fields.Add("seat", seat);
    fields.Add("grip", grip);
    fields.Add("peg", peg);
    fields.Add("lean", lean);
    fields.Add("sweep", sweep);
    fields.Add("handlebar", handlebar);
    fields.Add("barCoat", barCoat);
    fields.Add("barMirrors", barMirrors);
    fields.Add("floorboard", floorboard);
}

Quaternion Cockpit::gripRotation() const {
    constexpr float DROOP = 6;
    // The negative turn about z tips the outer end of the grip down by 6 degrees, while the sweep
    // about y takes it back.
    return Euler(0, sweep, -DROOP);
}

void RiderSeat::Describe(Fields& fields) {
    fields.Add("cockpit", cockpit);
}

}  // namespace vantrel
