/*
 * Builds wheels and tires from a design measured in centimetres, mostly by spinning profiles about
 * the axle and setting bars and flat faces in the wheel's plane. Wheel joins rim, spokes, hub and
 * discs, and drops or simplifies them with distance. Tire and Dirt share one tire profile, so the
 * dirt follows the tread it lies on. Overlaps of a few millimetres or centimetres between parts
 * hide their joints.
 */
#include "content/motorbike/WheelShapes.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "content/shapes/Shapes.h"

namespace vantrel::WheelShapes {

namespace {

constexpr float FULL_TURN = 360;
constexpr float HUB_RADIUS = 0.042f;
const Vector3 AXLE(1, 0, 0);

int SidesOf(Detail detail) {
    return detail.pick(36, 18, 12);
}

/// A profile of (radius, distance to the right) spun about the axle.
Shape Turned(const std::vector<Vector2>& profile, int sides) {
    // The quarter turn takes the lathe's axis from y to x, so a profile's second coordinate points
    // to the right. The order of the points decides which way the skin faces: from left to right
    // it faces outward, as on a tire, and from right to left it faces the axle, as on a rim.
    return Shapes::Lathe(profile, sides).Turn(-90, {0, 0, 1});
}

/// A flat ring that faces right.
Shape Ring(float inner, float outer, float x, int sides) {
    return Turned({{outer, x}, {inner, x}}, sides);
}

float RimHalfWidth(const WheelDesign& wheel) {
    // Narrower than the tire, which bulges past it: a width of 19 cm gives 7.6 cm here against 9.5
    // cm at the tire's shoulder.
    return wheel.width * CENTIMETRE * 0.4f;
}

Shape Rim(const WheelDesign& wheel, Detail detail) {
    const float radius = wheel.rimRadius * CENTIMETRE, half = RimHalfWidth(wheel);
    const int sides = SidesOf(detail);
    if (detail.level > 0) return Turned({{radius, half}, {radius - 0.035f, 0}, {radius, -half}}, sides).Tag(Coat::Rim);
    // The rim stops 9 mm short of the bead to leave room for the coloured ring, which bridges the
    // gap and goes on 2 mm under the tire. Farther levels have no ring, so their rim runs out to
    // the bead itself.
    const float lip = radius - 0.009f;
    Shape rim = Turned({{lip, half},
                        {radius - 0.021f, half * 0.7f},
                        {radius - 0.034f, 0},
                        {radius - 0.021f, -half * 0.7f},
                        {lip, -half}},
                       sides)
                    .Tag(Coat::Rim);
    return rim.Add(Ring(lip, radius + 0.002f, half + 0.001f, sides).Tag(wheel.stripe).Mirror());
}

/// A tapering bar of diamond section between two points of the wheel's plane.
Shape Bar(const Vector3& from, const Vector3& to, float width, float depth) {
    constexpr float TAPER = 0.7f;
    // The two ends must differ and must not lie along the axle, or there is no direction to
    // normalize.
    const Vector3 across = glm::normalize(glm::cross(to - from, AXLE)) * (width / 2);
    const Vector3 out = AXLE * (depth / 2);
    const auto ring = [&](const Vector3& at, float scale) {
        return std::vector{at + across * scale, at + out * scale, at - across * scale, at - out * scale};
    };
    return Shapes::Loft({ring(from, 1), ring(to, TAPER)}, true).FaceAwayFrom((from + to) / 2.0f);
}

Vector3 OnCircle(float radius, float degrees) {
    // Degrees count from straight up towards +z: 0 gives (0, radius, 0) and 90 gives (0, 0,
    // radius).
    return {0, radius * std::cos(glm::radians(degrees)), radius * std::sin(glm::radians(degrees))};
}

Shape Spokes(const WheelDesign& wheel, Detail detail) {
    constexpr int FAR_SPOKES = 7;
    // The tips end 2 cm inside the bead radius, which is beyond the rim's deepest point at 3.4 cm
    // inside it, so they vanish into the rim. The roots start within the hub for the same reason.
    const float reach = wheel.rimRadius * CENTIMETRE - 0.02f, width = wheel.spokeWidth * CENTIMETRE;
    const float depth = std::min(0.04f, width * 1.6f);
    // Far off, every other wire of a laced wheel is enough: the rest would be thinner than a pixel.
    const int count = detail.level == 2 && wheel.spokes > FAR_SPOKES ? wheel.spokes / 2 : wheel.spokes;
    Shape spokes;
    for (int i = 0; i < count; ++i) {
        // Uses the reduced count, so that the remaining spokes are still spread evenly: 18 wires
        // become 9, set 40 degrees apart.
        const float angle = FULL_TURN * i / count;
        const Vector3 root = OnCircle(HUB_RADIUS * 0.7f, angle);
        if (detail.level == 2) {
            // Far off a spoke is a flat strip, seen from either side.
            const Vector3 tip = OnCircle(reach, angle - wheel.sweep);
            const Vector3 across = glm::normalize(glm::cross(tip - root, AXLE)) * width;
            Shape strip;
            strip.AddFace({root - across, root + across, tip + across * 0.7f, tip - across * 0.7f});
            strip.FaceAwayFrom(-AXLE);
            // Move changes the strip itself, and the copy is taken after that. With a depth of 4
            // cm the strip sits at +2 cm, and its flipped copy goes back by the full 4 cm to -2
            // cm.
            spokes.Add(strip.Move(AXLE * (depth / 2))).Add(Shape(strip).Flip().Move(-AXLE * depth));
            continue;
        }
        if (wheel.split == 0 || detail.level > 0) {
            spokes.Add(Bar(root, OnCircle(reach, angle - wheel.sweep), width * detail.pick(1.0f, 1.3f, 2.0f), depth));
            continue;
        }
        // A split spoke divides at 42% of its reach, having taken a third of the sweep by then.
        // The stem runs 15% past that point so that no gap opens between the two branches.
        const Vector3 fork = OnCircle(reach * 0.42f, angle - wheel.sweep / 3);
        spokes.Add(Bar(root, fork * 1.15f, width * 1.5f, depth));
        // The branches end half the split to either side: a split of 20 degrees puts them at -10
        // and +10 from the swept tip.
        for (const float side : {-0.5f, 0.5f}) {
            spokes.Add(
                Bar(fork, OnCircle(reach, angle - wheel.sweep + side * wheel.split), width * 0.8f, depth * 0.8f));
        }
    }
    return spokes.Tag(Coat::Rim);
}

/// The rotor, its drilled holes and the star that carries it, on the right.
Shape Disc(const WheelDesign& wheel, Detail detail) {
    constexpr int ARMS = 6, HOLES = 15;
    const float outer = wheel.discRadius * CENTIMETRE, inner = outer - 0.036f, x = DiscOffset(wheel);
    const int sides = detail.pick(24, 10, 8);
    Shape disc = Ring(inner, outer, x, sides).Tag(Coat::Alloy);
    if (detail.level > 0) return disc;
    // The rotor has no thickness, so a flipped copy makes it visible through the spokes from the
    // other side.
    disc.Add(Shape(disc).Flip());
    // The holes are dark faces 1 mm in front of the rotor and the star lies 1 mm behind it. In the
    // same plane they would flicker against it.
    const Vector3 plane = AXLE * x, face = AXLE * (x + 0.001f);
    for (int i = 0; i < ARMS; ++i) {
        const float angle = FULL_TURN * i / ARMS;
        Shape arm;
        arm.AddFace({OnCircle(0.03f, angle - 25), OnCircle(inner + 0.002f, angle + 14),
                     OnCircle(inner + 0.002f, angle + 25), OnCircle(0.03f, angle + 25)});
        disc.Add(arm.Move(plane - AXLE * 0.001f).Tag(Coat::Engine));
    }
    for (int i = 0; i < HOLES; ++i) {
        const float angle = FULL_TURN * i / HOLES;
        Shape slot;
        slot.AddFace({OnCircle(inner + 0.008f, angle), OnCircle(outer - 0.007f, angle + 6),
                      OnCircle(outer - 0.007f, angle + 8), OnCircle(inner + 0.008f, angle + 2.4f)});
        disc.Add(slot.Move(face).Tag(Coat::Engine));
    }
    return disc;
}

/// From the left bead over the crown to the right one.
std::vector<Vector2> TireProfile(const WheelDesign& wheel, Detail detail) {
    const float crown = wheel.radius * CENTIMETRE, bead = wheel.rimRadius * CENTIMETRE;
    const float half = wheel.width * CENTIMETRE / 2, height = crown - bead;
    const Vector2 seat(bead, RimHalfWidth(wheel)), shoulder(bead + height * 0.45f, half);
    const Vector2 flank(bead + height * 0.83f, half * 0.62f);
    std::vector<Vector2> right =
        detail.pick<std::vector<Vector2>>({flank, shoulder, seat}, {shoulder, seat}, {{bead - 0.03f, half}});
    std::vector<Vector2> profile;
    for (auto point = right.rbegin(); point != right.rend(); ++point) profile.emplace_back(point->x, -point->y);
    profile.emplace_back(crown, 0);
    profile.insert(profile.end(), right.begin(), right.end());
    return profile;
}

}  // namespace

float DiscOffset(const WheelDesign& wheel) {
    return wheel.width * CENTIMETRE * 0.25f + 0.035f;
}

Shape Wheel(const WheelDesign& wheel, Detail detail) {
    // Far off the tire's flanks hide the rim, and the spokes and the disc are all that show of the wheel.
    Shape shape = detail.level == 2 ? Spokes(wheel, detail) : Rim(wheel, detail).Add(Spokes(wheel, detail));
    const float hub = DiscOffset(wheel);
    // The hub is just long enough to reach the discs on both sides.
    if (detail.level == 0) shape.Add(Shapes::Rod(-AXLE * hub, AXLE * hub, HUB_RADIUS, 10).Tag(Coat::Rim));
    Shape disc = Disc(wheel, detail);
    return shape.Add(wheel.discs == 2 ? disc.Mirror() : disc);
}

Shape Tire(const WheelDesign& wheel, Detail detail) {
    // Where each point of the profile lies in the texture: a sidewall takes a fifth of it.
    const auto across = detail.pick<std::vector<float>>({0, 0.2f, 0.34f, 0.5f, 0.66f, 0.8f, 1},
                                                        {0, 0.2f, 0.5f, 0.8f, 1}, {0.1f, 0.5f, 0.9f});
    const int sides = SidesOf(detail);
    Shape tire = Turned(TireProfile(wheel, detail), sides);
    for (std::size_t i = 0; i < tire.vertices.size(); ++i) {
        // The lathe lays down sides + 1 vertices for each profile point, the extra one closing the
        // seam with its own u. With 36 sides, vertex 40 belongs to point 40 / 37 = 1, the left
        // shoulder, and gets v = 0.2.
        tire.vertices[i].uv = {tire.vertices[i].uv.x * 2, across[i / (sides + 1)]};
    }
    return tire;
}

Shape Dirt(const WheelDesign& wheel) {
    std::vector<Vector2> tread = TireProfile(wheel, {});
    // Without the two bead points the skin ends at the shoulders. It has the same sides as a tire
    // of the default detail, so lifting it by 2 mm is enough to keep it clear of the rubber.
    tread = {tread.begin() + 1, tread.end() - 1};
    return Turned(tread, SidesOf({})).Inflate(0.002f);
}

}  // namespace vantrel::WheelShapes
