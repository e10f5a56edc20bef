/*
 * Gives the placed parts their meshes and materials in one colour scheme. Dress goes through the
 * detail levels, sending each body shape through AddPaintwork and the wheels through AddWheels,
 * and both hang their meshes on new child objects made by AddRenderer. AddEffects then fills
 * renderers that the rig already has and adds the backfires. The parts must have been placed
 * before, since meshes are converted into their parts' spaces here.
 */
#include "content/motorbike/MotorbikeRig.h"
#include "content/motorbike/MotorbikeEffects.h"
#include "content/motorbike/WheelShapes.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/MeshRenderer.h"
#include "foundation/tools/DistanceLOD.h"
#include "race/effects/BackfireController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {

namespace {

bool IsTailLamp(const Shape::Vertex& vertex) {
    return vertex.tag == static_cast<int>(Coat::TailLamp);
}

bool IsGlass(const Shape::Vertex& vertex) {
    return vertex.tag == static_cast<int>(Coat::Glass);
}

}  // namespace

void MotorbikeRig::Dress(const ColorScheme& colors) {
    _levels.Initialize(Detail::DISTANCES);
    // The livery comes with the coarsest shapes. Without one, _farPaint is not set here, and that
    // level can fall back to plain paint.
    if (const LiveryMap& livery = _shapes.back().livery; !livery.empty()) _farPaint = livery.MaterialOf(colors);
    for (int level = 0; level < Detail::LEVELS; ++level) {
        const MotorbikeShapes& shapes = _shapes[level];
        for (const auto& [name, shape] : {std::pair{"Body", &shapes.body},
                                          {"Fork", &shapes.fork},
                                          {"Handle", &shapes.handle},
                                          {"Swing Arm", &shapes.swingArm},
                                          {"Muffler", &shapes.muffler}}) {
            // The shape is copied first because _shapes is kept for every colour of the design and
            // must stay in the model's space.
            AddPaintwork(Part(name), Shape(*shape).Apply(ToPart(Part(name))), colors, level);
        }
        AddWheels(shapes, colors, level);
    }
    AddEffects(colors);
}

// Makes a child of the part, named for instance "Paint 0", and registers it with the LOD. Only
// level 0 starts enabled. The number in the name also keeps Part() from taking it for a part of
// the rig.
MeshRenderer& MotorbikeRig::AddRenderer(Transform& part, const std::string& name, int level) {
    auto& renderer = GameObject::Create(name + " " + std::to_string(level), &part).AddComponent<MeshRenderer>();
    renderer.setEnabled(level == 0);
    _levels.Add(level, &renderer);
    return renderer;
}

// Close up each finish has its material. Further off all is drawn as paint, but for glass at the middle level, and
// far off with the livery map.
void MotorbikeRig::AddPaintwork(Transform& part, const Shape& shape, const ColorScheme& colors, int level) {
    const auto add = [&](const char* name, Finish finish, const std::shared_ptr<Mesh>& mesh) {
        // A shape may have nothing in a given finish; no object is made for it then.
        if (!mesh) return;
        MeshRenderer& renderer = AddRenderer(part, name, level);
        renderer.mesh = mesh;
        renderer.setSharedMaterial(Coats::MaterialOf(finish));
    };
    if (level == Detail::LEVELS - 1 && _farPaint) {
        // Tail lamps are left out because AddEffects makes one lamp for all levels.
        const Shape solid = shape.Where([&](const Shape::Vertex& vertex) { return !IsTailLamp(vertex); });
        if (solid.empty()) return;
        MeshRenderer& renderer = AddRenderer(part, "Paint", level);
        renderer.mesh = _shapes.back().livery.MeshOf(solid, colors);
        renderer.setSharedMaterial(_farPaint);
        return;
    }
    if (level < 2) add("Glass", Finish::Glass, Coats::MeshOf(shape, colors, Finish::Glass));
    if (level == 0) {
        add("Paint", Finish::Paint, Coats::MeshOf(shape, colors, Finish::Paint));
        add("Metal", Finish::Metal, Coats::MeshOf(shape, colors, Finish::Metal));
        add("Lamps", Finish::Glow, Coats::MeshOf(shape, colors, Finish::Glow));
        return;
    }
    // Glass is left out at level 1, where it was added above with its own material. At level 2 it
    // stays in and is drawn as paint.
    const Shape solid = shape.Where(
        [&](const Shape::Vertex& vertex) { return !IsTailLamp(vertex) && (level == 2 || !IsGlass(vertex)); });
    add("Paint", Finish::Paint, Coats::MeshOf(solid, colors));
}

// Unlike the body's shapes, wheels and tires are not passed through ToPart, so they must be
// modelled about their own axle. The tires take their material from the tire template and are
// recorded in the model by level.
void MotorbikeRig::AddWheels(const MotorbikeShapes& shapes, const ColorScheme& colors, int level) {
    const GameObject* usualTire = Resources::LoadTemplate("Prefab/Tire/Tire 1");
    const auto add = [&](Transform& axle, const Shape& wheel, const Shape& tire) -> Renderer& {
        AddPaintwork(axle, wheel, colors, level);
        MeshRenderer& renderer = AddRenderer(axle, "Tire", level);
        renderer.mesh = ToMesh(tire);
        renderer.setSharedMaterial(usualTire->GetComponent<Renderer>()->sharedMaterial());
        return renderer;
    };
    _model.frontTires[level] = add(Part("Front Wheel"), shapes.frontWheel, shapes.frontTire);
    _model.rearTires[level] = add(Part("Rear Wheel"), shapes.rearWheel, shapes.rearTire);
}

void MotorbikeRig::AddEffects(const ColorScheme& colors) {
    // These parts must have a MeshRenderer in the rig already; AddRenderer is not used for them.
    const auto rendererOf = [&](std::string_view name) -> MeshRenderer& {
        return *Part(name).gameObject().GetComponent<MeshRenderer>();
    };
    for (const auto& [name, wheel] :
         {std::pair{"Front Dirt", &_design.frontWheel}, {"Rear Dirt", &_design.rearWheel}}) {
        rendererOf(name).mesh = ToMesh(WheelShapes::Dirt(*wheel));
        MotorbikeEffects::MakeDirt(rendererOf(name));
        // Registered at level 0 alone, so the dirt belongs to the closest view.
        _levels.Add(0, &rendererOf(name));
    }

    // One lamp serves all detail levels, so it stands a little proud of the body.
    constexpr float LAMP_CLEARANCE = 0.002f;
    // Cut from the finest body shape only, and inflated while still in the model's space, in
    // metres, before it is converted for the part.
    const auto lamp =
        Coats::MeshOf(_shapes[0].body.Where(IsTailLamp).Inflate(LAMP_CLEARANCE).Apply(ToPart(Part("Body"))), colors);
    // Lit and unlit lamps share one mesh and differ only in material.
    rendererOf("Brake Light Off").mesh = rendererOf("Brake Light On").mesh = lamp;
    rendererOf("Brake Light Off").setSharedMaterial(Coats::MaterialOf(Finish::TailLamp));
    MotorbikeEffects::MakeLitBrakeLight(rendererOf("Brake Light On"));
    MotorbikeEffects::MakeShadow(rendererOf("Shadow"));

    constexpr float FLAME_RISE = 12;
    for (const Vector3& mouth : _design.exhausts) {
        GameObject& flame = Instantiate(*Resources::LoadTemplate("Prefab/Motorbike/Effects/Backfire"), &Part("Body"));
        // The flame is placed after it is attached, as Place works through the parent. The 12
        // degrees about x tip whatever points backward along -z upward.
        Place(flame.transform(), FromDrawing(mouth), Euler(FLAME_RISE, 0, 0));
        _model.backfires.emplace_back(flame.GetComponent<BackfireController>());
    }
}

}  // namespace vantrel
