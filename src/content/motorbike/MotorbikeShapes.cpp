/*
 * Builds the shapes of a motorbike for one detail level. The design's body comes apart by mount,
 * the controls join the parts that carry them, shade is baked, and only then are parts merged for
 * the farther levels. Level 0 keeps nine shapes, level 1 folds the swing arm and muffler into the
 * body, and level 2 leaves just the body and the two tires.
 */
#include "content/motorbike/MotorbikeShapes.h"

#include <stdexcept>
#include <utility>

#include "content/motorbike/ControlShapes.h"
#include "content/motorbike/WheelShapes.h"
#include "content/shapes/Occlusion.h"

namespace vantrel {

namespace {

// Extracting, rather than copying, takes claimed parts out of the map, so what remains after the
// last call is a name that no part uses. A design without this mount gets an empty shape.
Shape Take(Assembly::Mounts& mounts, const std::string& name) {
    auto node = mounts.extract(name);
    return node ? std::move(node.mapped()) : Shape();
}

}  // namespace

MotorbikeShapes::MotorbikeShapes(const MotorbikeDesign& design, Detail detail)
    : frontWheel(WheelShapes::Wheel(design.frontWheel, detail)),
      rearWheel(WheelShapes::Wheel(design.rearWheel, detail)),
      frontTire(WheelShapes::Tire(design.frontWheel, detail)),
      rearTire(WheelShapes::Tire(design.rearWheel, detail)) {
    Assembly::Mounts mounts = design.body.Build(detail, &livery);
    body = Take(mounts, "Body").Add(ControlShapes::Footrests(design, detail));
    fork = Take(mounts, "Fork").Add(ControlShapes::Fork(design, detail));
    handle = Take(mounts, "Handle").Add(ControlShapes::Handlebar(design, detail));
    swingArm = Take(mounts, "SwingArm");
    muffler = Take(mounts, "Muffler");
    if (!mounts.empty()) throw std::runtime_error("there is no mount named \"" + mounts.begin()->first + "\"");

    BakeShade(design, detail);
    if (detail.level == 0) return;
    // The exchange leaves the merged part empty, so that triangleCount does not count its
    // triangles twice.
    for (Shape* part : {&swingArm, &muffler}) body.Add(std::exchange(*part, {}));
    if (detail.level == 1) return;
    for (Shape* part : {&fork, &handle}) body.Add(std::exchange(*part, {}));
    // The wheels are built about their own axles, so they have to be moved into the model's space
    // before they join the body.
    body.Add(std::exchange(frontWheel, {}).Move(design.frontAxle()));
    body.Add(std::exchange(rearWheel, {}).Move(design.rearAxle()));
}

int MotorbikeShapes::triangleCount() const {
    int count = 0;
    for (const Shape* part :
         {&body, &fork, &handle, &swingArm, &muffler, &frontWheel, &rearWheel, &frontTire, &rearTire}) {
        count += part->triangleCount();
    }
    return count;
}

void MotorbikeShapes::BakeShade(const MotorbikeDesign& design, Detail detail) {
    constexpr float CELL = 0.025f;
    constexpr float STRENGTH = 0.6f;
    if (detail.level == 2) return;
    Occlusion occlusion({{-0.5f, 0, -0.5f}, {0.5f, 1.5f, design.frontAxle().z + 0.5f}}, CELL);
    occlusion.Add(Shape(frontTire).Move(design.frontAxle()));
    occlusion.Add(Shape(rearTire).Move(design.rearAxle()));
    const auto parts = {&body, &fork, &handle, &swingArm, &muffler};
    // The parts go in before the first one is shaded, because each is darkened by its neighbours
    // too.
    for (const Shape* part : parts) occlusion.Add(*part);
    for (Shape* part : parts) occlusion.Shade(*part, STRENGTH);
}

}  // namespace vantrel
