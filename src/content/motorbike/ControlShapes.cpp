/*
 * Models the steering parts and footrests out of tubes, rods, boxes and lathed forms, sized and
 * placed by the design. Most parts are made for the right side, tagged with their coats and then
 * mirrored, so the order of Mirror and Add decides what appears on both sides. Fork and Handlebar
 * meet at the steering head, where the legs of one run up to the top clamp of the other. The
 * detail level decides how much is made: level 0 has everything, and higher levels return early
 * with less.
 */
#include "content/motorbike/ControlShapes.h"

#include "content/motorbike/WheelShapes.h"
#include "content/shapes/Curves.h"
#include "content/shapes/Shapes.h"

namespace vantrel::ControlShapes {

namespace {

// In metres, like the other sizes written out here; lengths from the design are in centimetres and
// are multiplied by CENTIMETRE.
constexpr float GRIP_HALF_LENGTH = 0.06f;
constexpr float BAR_RADIUS = 0.012f;
const Vector3 RIGHT(1, 0, 0), UP(0, 1, 0), FORWARD(0, 0, 1);

Shape Pipe(const std::vector<Vector3>& path, float radius, Detail detail) {
    return Shapes::Tube(Curves::Spline(path, detail.steps()), {radius}, detail.sides(radius));
}

Shape Rod(const Vector3& from, const Vector3& to, float radius, Detail detail) {
    return Shapes::Rod(from, to, radius, detail.sides(radius));
}

/// What the hand holds is seen closest of all, and is rounder than its size alone would make it.
int GripSides(Detail detail) {
    return detail.pick(14, 6, 4);
}

/// A plate across both legs, square to the steering axis.
Shape Clamp(const MotorbikeDesign& design, const Vector3& at, Detail detail) {
    // The width spans both legs and 3.5 cm beyond each leg's centre: a spread of 10 gives 0.2 +
    // 0.07 = 0.27 m.
    const Vector3 size(design.fork.spread * 2 * CENTIMETRE + 0.07f, 0.028f, 0.072f);
    Shape plate = detail.level == 0 ? Shapes::RoundedBox(size, 0.012f) : Shapes::Box(size);
    // Turning up by -rake about the x axis gives the direction of steeringAxis(). The turn comes
    // before the move so that the plate tilts about its own centre.
    return plate.Turn(-design.fork.rake, RIGHT).Move(at).Tag(Coat::Engine);
}

Shape Calipers(const MotorbikeDesign& design) {
    constexpr float BEHIND_AXLE = -100;
    const WheelDesign& wheel = design.frontWheel;
    // The caliper is first set upright above a wheel centred on the origin, a little inside the
    // disc's edge: a disc radius of 15.5 puts it at 0.155 - 0.018 = 0.137 m.
    const Vector3 place(WheelShapes::DiscOffset(wheel) + 0.008f, wheel.discRadius * CENTIMETRE - 0.018f, 0);
    Shape caliper = Shapes::RoundedBox({0.042f, 0.05f, 0.115f}, 0.013f).Move(place);
    caliper.Tag(design.fork.caliperCoat);
    // A bracket from the axle out to the caliper's centre, hence half of place.y for its middle.
    caliper.Add(Shapes::Box({0.016f, place.y, 0.05f}).Move({place.x + 0.016f, place.y / 2, 0}).Tag(Coat::Engine));
    // The turn is about the axle, so it must come before the move. It adds up to -80 degrees,
    // which swings the caliper from above the axle to behind it and slightly higher.
    caliper.Turn(BEHIND_AXLE + 20, RIGHT).Move(design.frontAxle());
    // A single disc is on the right, where the caliper already is.
    return wheel.discs == 2 ? caliper.Mirror() : caliper;
}

/// From the steering head to the inner end of the right grip.
Shape Bar(const MotorbikeDesign& design, const Vector3& end, Detail detail) {
    const Vector3 head = design.steeringHead();
    const Coat coat = design.cockpit.barCoat;
    if (design.cockpit.handlebar == Cockpit::Handlebar::ClipOn) {
        const Vector3 leg = head + RIGHT * (design.fork.spread * CENTIMETRE) - design.steeringAxis() * 0.03f;
        return Pipe({leg, end}, BAR_RADIUS * 1.2f, detail).Tag(coat);
    }
    // Just over halfway from the steering head to a point on the centre line at the grip's height.
    // The bar starts here at x = 0, so its mirrored halves meet.
    const Vector3 middle = glm::mix(head, Vector3(0, end.y, end.z + 0.03f), 0.55f);
    const Vector3 riser = RIGHT * 0.045f;
    // The last 5 cm run along the grip's axis, so the bar enters the grip straight.
    Shape bar = Pipe({middle, middle + riser * 1.6f, end - design.cockpit.gripAxis() * 0.05f, end}, BAR_RADIUS, detail)
                    .Tag(coat);
    bar.Add(Rod(head + riser, middle + riser + UP * 0.015f, 0.017f, detail).Tag(Coat::Alloy));
    return bar;
}

Shape Mirror(const Vector3& foot, Coat coat, Detail detail) {
    const Vector3 centre = foot + Vector3(0.12f, 0.16f, 0.04f);
    const Vector3 radii(0.062f, 0.038f, 0.022f);
    const int sides = detail.pick(10, 5, 4);
    Shape mirror = Pipe({foot, foot + Vector3(0.02f, 0.09f, 0.03f), centre}, 0.005f, detail).Tag(coat);
    Shape shell = Shapes::Lathe({{1, 0}, {0.85f, 0.7f}, {0, 1.3f}}, sides).Tag(coat);
    shell.Add(Shapes::Lathe({{0, 0}, {1, 0}}, sides).Tag(Coat::Mirror));
    // The dome is lathed pointing up; the quarter turn points it forward and leaves the glass
    // facing the rider. Scaling after that turn lets radii read as width, height and depth. The
    // shell sits 1 cm back so that the stalk ends inside it.
    return mirror.Add(shell.Turn(90, RIGHT).Scale(radii).Turn(14, FORWARD).Move(centre - FORWARD * 0.01f));
}

}  // namespace

Shape Fork(const MotorbikeDesign& design, Detail detail) {
    const ForkDesign& fork = design.fork;
    const Vector3 side = RIGHT * (fork.spread * CENTIMETRE), axis = design.steeringAxis();
    const Vector3 foot = design.frontAxle() + side;
    // The legs end short of the top clamp, which dives with the body under braking.
    const Vector3 top = design.steeringHead() + side - axis * 0.05f;
    // Where the lower tube gives way to the upper: a lowerShare of 0.36 puts it 36% of the way
    // from foot to top.
    const Vector3 seal = glm::mix(foot, top, fork.lowerShare);
    const float lower = fork.lowerRadius * CENTIMETRE, upper = fork.upperRadius * CENTIMETRE;
    if (detail.level == 2) return Pipe({foot, top}, upper, detail).Tag(fork.upperCoat).Mirror();

    Shape leg = Pipe({foot, seal}, lower, detail).Tag(fork.lowerCoat);
    leg.Add(Pipe({seal, top}, upper, detail).Tag(fork.upperCoat));
    if (detail.level == 1) return leg.Mirror();

    leg.Add(
        Rod(seal - axis * 0.012f, seal + axis * 0.012f, std::max(lower, upper) + 0.002f, detail).Tag(Coat::Plastic));
    leg.Add(Rod(foot - axis * 0.03f, foot + axis * 0.075f, lower + 0.005f, detail).Tag(Coat::Engine));
    leg.Add(Rod(design.frontAxle(), foot + RIGHT * (lower + 0.011f), 0.013f, detail).Tag(Coat::Alloy));
    // The clamp and calipers are added after Mirror. The clamp already spans both legs, and
    // Calipers does its own mirroring by the number of discs.
    return leg.Mirror().Add(Clamp(design, design.steeringHead() - axis * 0.19f, detail)).Add(Calipers(design));
}

Shape Handlebar(const MotorbikeDesign& design, Detail detail) {
    if (detail.level == 2) return {};
    const Cockpit& cockpit = design.cockpit;
    const Vector3 along = design.cockpit.gripAxis(), grip = FromDrawing(cockpit.grip);
    const Vector3 inner = grip - along * GRIP_HALF_LENGTH, outer = grip + along * GRIP_HALF_LENGTH;
    const Vector3 switches = inner - along * 0.035f;
    // With hidden bars the grips, levers and switches are still made, but not the bar, leg tops,
    // reservoir and top clamp.
    const bool hidden = cockpit.handlebar == Cockpit::Handlebar::Hidden;

    Shape half = Shapes::Tube({inner, outer}, {0.017f}, GripSides(detail)).Tag(Coat::Rubber);
    if (!hidden) half.Add(Bar(design, inner, detail));
    if (cockpit.barMirrors) half.Add(Mirror(switches, cockpit.barCoat, detail));
    if (detail.level > 0) return half.Mirror();

    half.Add(Shapes::Rod(outer, outer + along * 0.022f, 0.018f, GripSides(detail)).Tag(Coat::Alloy));
    half.Add(Rod(switches, inner, 0.024f, detail).Tag(Coat::Plastic));
    // The lever lies a finger's breadth in front of the fingers closed round the grip.
    const Vector3 reach = glm::cross(along, UP) * 0.08f - UP * 0.014f;
    // For a grip pointing straight out to the right, the cross product points forward, so reach is
    // 8 cm ahead and 1.4 cm down.
    half.Add(Pipe({switches, inner + reach * 0.9f, outer + reach}, 0.006f, detail).Tag(Coat::Alloy));
    if (hidden) return half.Mirror();

    const Vector3 cap = design.steeringHead() + RIGHT * (design.fork.spread * CENTIMETRE);
    const float upper = design.fork.upperRadius * CENTIMETRE;
    // The tops of the legs belong to the handlebar. They reach 8 cm below the head while Fork's
    // legs stop 5 cm below it, so the two overlap by 3 cm, and being 2 mm thinner these slide
    // inside.
    half.Add(Rod(cap - design.steeringAxis() * 0.08f, cap + design.steeringAxis() * 0.024f, upper - 0.002f, detail)
                 .Tag(design.fork.upperCoat));
    const Vector3 reservoir = switches + Vector3(-0.01f, 0.025f, 0.04f);
    // Added after Mirror, so there is one reservoir, on the right.
    half.Mirror().Add(Shapes::RoundedBox({0.05f, 0.036f, 0.036f}, 0.008f).Move(reservoir).Tag(Coat::Plastic));
    return half.Add(Clamp(design, design.steeringHead(), detail));
}

Shape Footrests(const MotorbikeDesign& design, Detail detail) {
    constexpr float PEG_RADIUS = 0.012f;
    if (design.cockpit.floorboard || detail.level > 0) return {};
    // The design's point is the top of the peg, where the foot rests, so the peg's centre lies one
    // radius lower.
    const Vector3 peg = FromDrawing(design.cockpit.peg) - UP * PEG_RADIUS;
    const Vector3 root = peg - RIGHT * 0.055f, toe = root + Vector3(0, -0.035f, 0.12f);
    Shape rest = Rod(peg - RIGHT * 0.1f, peg + RIGHT * 0.05f, PEG_RADIUS, detail);
    return rest.Add(Pipe({root, toe, toe, toe + RIGHT * 0.05f}, 0.007f, detail)).Tag(Coat::Alloy).Mirror();
}

}  // namespace vantrel::ControlShapes
