/*
 * Turns what a circuit's file says about its scenery into values that the builders can use. The
 * Describe methods tie the file's keys to members, while LapMark::Read splits a place on the lap
 * into a corner's name and metres. Corners are looked up only when On is called with a layout, so
 * an unknown name comes to light then and not while reading. Stretch::On builds on LapMark::On to
 * give a span of the lap.
 */
#include "content/scenery/CircuitLook.h"

#include <glm/gtc/quaternion.hpp>

namespace vantrel {

// The result refers to the look in the layout's plan and is no copy, so the layout must outlive
// its use.
const CircuitLook& CircuitLook::Of(const CircuitLayout& layout) {
    if (!layout.plan().look) throw CircuitError(layout.plan().name + ": the circuit has no look");
    return *layout.plan().look;
}

void LapMark::Read(const Node& node) {
    const std::string& text = node.text();
    // The first digit or sign ends the corner's name: "Cranes-40" gives "Cranes" and -40, "120"
    // gives no name and 120, and "Cranes" leaves an empty rest, which strtof reads as 0. A corner
    // with a digit or a sign in its name cannot be used in a mark.
    const std::size_t number = std::min(text.find_first_of("+-0123456789"), text.size());
    char* end = nullptr;
    _metres = std::strtof(text.c_str() + number, &end);
    // Anything left behind the number, as in "40m", is refused.
    if (*end != 0) node.Fail("'" + text + "' is no place on the lap");
    _corner = text.substr(0, number);
    // Kept so that On can still point to this mark when its corner proves to be missing.
    _mention = node;
}

float LapMark::On(const CircuitLayout& layout) const {
    // A mark that was never read has no corner either, so it stands for metre 0 and the empty
    // _mention is not touched.
    if (_corner.empty()) return _metres;
    const auto& corners = layout.plan().corners;
    const auto corner = std::ranges::find(corners, _corner, &CircuitPlan::Corner::name);
    if (corner == corners.end()) _mention->Fail("there is no corner '" + _corner + "'");
    // Bends and corners run in the same order, so the corner's index finds its bend. The sum is
    // not wrapped: 40 metres before a middle at 25 gives -15.
    return layout.bends()[corner - corners.begin()].middle() + _metres;
}

Vector2 CircuitLook::Stretch::On(const CircuitLayout& layout) const {
    const float first = from.On(layout);
    const float last = to ? to->On(layout) : first;
    // On a lap of 1000 metres, from 900 to 100 gives 900 and 1100. Without a second mark, or with
    // two equal ones, the stretch is one whole lap.
    return {first, last > first ? last : last + layout.length()};
}

bool CircuitLook::Stretch::Covers(CircuitLayout::Side which) const {
    return side == Sides::Both || (side == Sides::Left) == (which == CircuitLayout::Left);
}

Vector3 CircuitLook::Sun::direction() const {
    // A positive turn about x would tip +z downward, hence the minus. Height 0 and bearing 90 give
    // +x.
    return Euler(-height, bearing, 0) * Vector3(0, 0, 1);
}

void CircuitLook::Stretch::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("side", side);
}

void CircuitLook::Sun::Describe(Fields& fields) {
    fields.Add("height", height);
    fields.Add("bearing", bearing);
    fields.Add("color", color);
    fields.Add("intensity", intensity);
}

void CircuitLook::Covering::Describe(Fields& fields) {
    fields.Add("surface", surface);
    fields.Add("color", color);
}

void CircuitLook::Hill::Describe(Fields& fields) {
    fields.Add("at", at);
    fields.Add("radius", radius);
    fields.Add("height", height);
}

void CircuitLook::Land::Describe(Fields& fields) {
    fields.Add("surface", surface);
    fields.Add("colors", colors);
    fields.Add("cliff", cliff);
    fields.Add("cell", cell);
    fields.Add("relief", relief);
    fields.Add("hills", hills);
}

void CircuitLook::Water::Describe(Fields& fields) {
    fields.Add("outlines", outlines);
    fields.Add("level", level);
    fields.Add("quays", quays);
    fields.Add("shallow", shallow);
    fields.Add("deep", deep);
    fields.Add("beach", beach);
}

void CircuitLook::Range::Describe(Fields& fields) {
    fields.Add("bearings", bearings);
    fields.Add("distance", distance);
    fields.Add("depth", depth);
    fields.Add("height", height);
    fields.Add("spacing", spacing);
    fields.Add("foot", foot);
    fields.Add("rock", rock);
    fields.Add("snowLine", snowLine);
    fields.Add("mesas", mesas);
}

void CircuitLook::Fencing::Describe(Fields& fields) {
    // This Describe hides the one in Stretch, so the base must be called by name, or from, to and
    // side would be left out.
    Stretch::Describe(fields);
    fields.Add("kind", kind);
}

void CircuitLook::Landmark::Describe(Fields& fields) {
    fields.Add("model", model);
    fields.Add("at", at);
    fields.Add("side", side);
    fields.Add("gap", gap);
    fields.Add("position", position);
    fields.Add("turn", turn);
    fields.Add("scale", scale);
}

void CircuitLook::Row::Describe(Fields& fields) {
    Stretch::Describe(fields);
    fields.Add("models", models);
    fields.Add("gap", gap);
    fields.Add("every", every);
    fields.Add("turn", turn);
}

void CircuitLook::Scatter::Describe(Fields& fields) {
    fields.Add("models", models);
    fields.Add("gaps", gaps);
    fields.Add("area", area);
    fields.Add("every", every);
    fields.Add("jitter", jitter);
    fields.Add("cover", cover);
    fields.Add("turn", turn);
}

void CircuitLook::Portrait::Describe(Fields& fields) {
    fields.Add("at", at);
    fields.Add("offset", offset);
    fields.Add("angles", angles);
}

void CircuitLook::Describe(Fields& fields) {
    fields.Add("sun", sun);
    fields.Add("sky", sky);
    fields.Add("haze", haze);
    fields.Add("shade", shade);
    fields.Add("asphalt", asphalt);
    fields.Add("dust", dust);
    fields.Add("dirt", dirt);
    fields.Add("grass", grass);
    fields.Add("lanes", lanes);
    fields.Add("centreLine", centreLine);
    fields.Add("land", land);
    fields.Add("water", water);
    fields.Add("ranges", ranges);
    fields.Add("barriers", barriers);
    fields.Add("landmarks", landmarks);
    fields.Add("rows", rows);
    fields.Add("scatters", scatters);
    fields.Add("portrait", portrait);
}

}  // namespace vantrel
