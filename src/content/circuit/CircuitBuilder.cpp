/*
 * Turns a circuit's layout into the objects that a race runs on. Build asks CircuitQuads for the
 * ground, walls and road edges, makes a collision mesh from each group, adds the finish line, and
 * then creates the InGameManager and fills its road data, start position and mini map. All
 * measurements come from the one layout, so what the motorbikes touch agrees with what the manager
 * knows.
 */
#include "content/circuit/CircuitBuilder.h"

#include "content/circuit/CircuitQuads.h"
#include "content/circuit/CircuitTrack.h"
#include "data/GameEnvironment.h"
#include "engine/physics/Collider.h"
#include "race/flow/InGameManager.h"
#include "race/road/RoadData.h"

namespace vantrel::CircuitBuilder {
namespace {

constexpr float WALL_DEPTH = 3;
constexpr float WALL_HEIGHT = 12;  // Far above what is drawn: no jump clears it.
constexpr float FINISH_THICKNESS = 0.002f;
constexpr float MINI_MAP_HEIGHT = 200;
constexpr float MINI_MAP_MARGIN = 20;  // Metres.

struct GroundKind {
    RoadType surface;
    const char* name;
};
// AddCollider runs once for each row, so ground of a surface that is not listed here gets no
// collider.
constexpr GroundKind GROUND_KINDS[] = {{RoadType::Normal, "Road"},
                                       {RoadType::NormalDirt, "Dust"},
                                       {RoadType::Curb, "Kerbs"},
                                       {RoadType::Dirt, "Dirt"},
                                       {RoadType::Grass, "Grass"}};

// Makes one child object from the quads of a single surface. Walls and road lines use the default,
// None, so their quads must carry that surface to be picked up.
void AddCollider(GameObject& map, const char* name, int layer, const std::vector<CircuitQuad>& quads,
                 RoadType surface = RoadType::None) {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (const CircuitQuad& quad : quads) {
        if (quad.surface != surface) continue;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), quad.corners.begin(), quad.corners.end());
        // Two triangles share the diagonal from corner 0 to corner 2. For the second quad first is
        // 4, which gives 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // A circuit without kerbs, for example, gets no Kerbs object at all.
    if (indices.empty()) return;
    GameObject& object = GameObject::Create(name, &map.transform());
    object.setLayer(layer);
    object.AddComponent<MeshCollider>().mesh = std::make_shared<CollisionMesh>(vertices, indices);
}

GameObject& AddOnFinishLine(GameObject& map, const char* name, const CircuitLayout& layout) {
    GameObject& object = GameObject::Create(name, &map.transform());
    object.transform().setLocalPosition(layout.section(0).centre);
    object.transform().setLocalRotation(LookRotation(layout.section(0).forward));
    return object;
}

// The path probe reaches a hair ahead of a motorbike. The face stands as far beyond cross line 0, so that both are
// passed in the same frame and the ranking never jumps.
void AddFinish(GameObject& map, const CircuitLayout& layout) {
    const CircuitLayout::Section& line = layout.section(0);
    // The offsets run across the track from its centre line. With left at -12 and right at 14, the
    // box is centred at 1 and is 26 wide, so it also spans the aprons behind the walls.
    const float left = line.WallOffset(CircuitLayout::Left) - CircuitQuads::APRON_WIDTH;
    const float right = line.WallOffset(CircuitLayout::Right) + CircuitQuads::APRON_WIDTH;

    GameObject& finish = AddOnFinishLine(map, "Finish Mark", layout);
    finish.setLayer(Layers::FINISH);
    auto& box = finish.AddComponent<BoxCollider>();
    // Half the thickness is added so that the near face, not the middle of the box, lies exactly
    // one raycast gap past the line.
    box.center = {(left + right) / 2, 0, GameEnvironment::instance().physicsRaycastGap + FINISH_THICKNESS / 2};
    // Centred at height 0, the box reaches from 12 below to 12 above, as high as the walls.
    box.size = {right - left, 2 * WALL_HEIGHT, FINISH_THICKNESS};
}

}  // namespace

Bounds MiniMapArea(const CircuitLayout& layout) {
    return {layout.bounds().min - MINI_MAP_MARGIN, layout.bounds().max + MINI_MAP_MARGIN};
}

Vector2 MiniMapSize(const CircuitLayout& layout) {
    // The height is fixed and the width follows the area's shape. Bounds of 400 by 600 grow to 440
    // by 640 with the margins, so the picture is 137.5 by 200. The margins also keep z from being
    // zero in the division.
    const Vector3 area = MiniMapArea(layout).size();
    return {MINI_MAP_HEIGHT * area.x / area.z, MINI_MAP_HEIGHT};
}

void Build(GameObject& map, const Node& circuitPath) {
    const CircuitLayout& layout = CircuitLayout::NamedBy(circuitPath);

    const std::vector<CircuitQuad> ground = CircuitQuads::Ground(layout);
    for (const GroundKind& kind : GROUND_KINDS)
        AddCollider(map, kind.name, Layers::Of(kind.surface), ground, kind.surface);
    // The walls start 3 below the ground's level, so no gap is left at their foot.
    AddCollider(map, "Walls", Layers::WALL, CircuitQuads::Walls(layout, -WALL_DEPTH, WALL_HEIGHT));
    AddCollider(map, "Road Lines", Layers::ROAD_LINE, CircuitQuads::RoadEdges(layout));
    AddFinish(map, layout);

    auto& manager = map.AddComponent<InGameManager>();
    manager.mapName = layout.plan().name;
    manager.roadData = GameObject::Create("Road Data", &map.transform()).AddComponent<RoadData>();
    FillRoadData(*manager.roadData, layout);
    manager.motorbikeStartPosition = AddOnFinishLine(map, "Motorbike Position", layout).transform();
    manager.motorbikeLineupSpace = CircuitLayout::GRID_SPACE;

    const Vector2 pictureSize = MiniMapSize(layout);
    // Area and size come from the same two functions that the header offers for the picture, so
    // positions on the map match what is drawn.
    manager.miniMap.Fit(MiniMapArea(layout), pictureSize);
    // A picture of 137.5 by 200 is shifted by (68.75, -100), half its width to the right and half
    // its height down.
    manager.miniMap.positionOffset = pictureSize * Vector2(0.5f, -0.5f);  // The HUD places its top left corner.
}

}  // namespace vantrel::CircuitBuilder
