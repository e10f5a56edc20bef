/*
 * Ties a design's fields to their names in the design file and derives the steering line from
 * them. MotorbikeDesign::Describe nests the wheels, fork and cockpit under names of their own.
 */
#include "content/motorbike/MotorbikeDesign.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/assets/Fields.h"

namespace vantrel {

void WheelDesign::Describe(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("width", width);
    fields.Add("rimRadius", rimRadius);
    fields.Add("spokes", spokes);
    fields.Add("split", split);
    fields.Add("sweep", sweep);
    fields.Add("spokeWidth", spokeWidth);
    fields.Add("discRadius", discRadius);
    fields.Add("discs", discs);
    fields.Add("stripe", stripe);
}

void ForkDesign::Describe(Fields& fields) {
    fields.Add("rake", rake);
    fields.Add("top", top);
    fields.Add("spread", spread);
    fields.Add("lowerShare", lowerShare);
    fields.Add("lowerRadius", lowerRadius);
    fields.Add("upperRadius", upperRadius);
    fields.Add("lowerCoat", lowerCoat);
    fields.Add("upperCoat", upperCoat);
    fields.Add("caliperCoat", caliperCoat);
}

void MotorbikeDesign::Describe(Fields& fields) {
    // TemplateText in MotorbikeBuilder reads "tuning", "sound", "maxLean" and "colors" from the
    // raw node by these same names, so a rename has to be made in both places.
    fields.Add("tuning", tuning);
    fields.Add("sound", sound);
    fields.Add("maxLean", maxLean);
    fields.Add("wheelBase", wheelBase);
    fields.Add("frontWheel", frontWheel);
    fields.Add("rearWheel", rearWheel);
    fields.Add("fork", fork);
    fields.Add("cockpit", cockpit);
    fields.Add("swingArmPivot", swingArmPivot);
    fields.Add("exhausts", exhausts);
    fields.Add("colors", colors);
    // Called directly, so the body's fields stand beside the design's own and must not share names
    // with them.
    body.Describe(fields);
}

Vector3 MotorbikeDesign::steeringAxis() const {
    return {0, std::cos(glm::radians(fork.rake)), -std::sin(glm::radians(fork.rake))};
}

Vector3 MotorbikeDesign::steeringHead() const {
    const float rise = FromDrawing({0, fork.top, 0}).y - frontAxle().y;
    // Dividing by the axis's y turns a height into a distance along the axis. By default the rise
    // is 0.9 - 0.3 = 0.6 m and the distance 0.6 / 0.914 = 0.657 m, which puts the head 0.267 m
    // behind the axle. The rake must stay below 90 degrees.
    return frontAxle() + steeringAxis() * (rise / steeringAxis().y);
}

}  // namespace vantrel
