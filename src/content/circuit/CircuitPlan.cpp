/*
 * Ties the members of a plan to the keys of a circuit file: the plan holds a verge and a list of
 * corners, each corner holds a run-off, and one Verge description serves both places.
 */
#include "content/circuit/CircuitPlan.h"

#include "content/scenery/CircuitLook.h"
#include "engine/assets/Fields.h"

namespace vantrel {

void CircuitPlan::Verge::Describe(Fields& fields) {
    fields.Add("surface", surface);
    fields.Add("width", width);
}

void CircuitPlan::Corner::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("at", at);
    fields.Add("radius", radius);
    fields.Add("height", height);
    fields.Add("width", width);
    fields.Add("runOff", runOff);
}

void CircuitPlan::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("width", width);
    fields.Add("verge", verge);
    fields.Add("corners", corners);
    fields.Add("look", look);
}

}  // namespace vantrel
