/*
 * Builds the scenery of the game's circuits and of a small test circuit, then checks it through
 * the meshes, the terrain and the planned frames, without drawing anything. Stage makes an object
 * holding a CircuitScenery; tests that want its meshes call Build themselves, because activating
 * it without a graphics device sets the light alone. The other tests place models directly through
 * SceneryMeshes, or read pictures pixel by pixel. Stages and parents that would disturb a later
 * measurement are destroyed at once.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/circuit/CircuitBuilder.h"
#include "content/scenery/CircuitLook.h"
#include "content/scenery/CircuitScenery.h"
#include "content/scenery/Crowd.h"
#include "content/scenery/Faces.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/SceneryModel.h"
#include "content/scenery/Surface.h"
#include "content/scenery/Terrain.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/SpriteAtlas.h"
#include "race/flow/MiniMap.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using SceneryTest = EngineTest;

// The object is inactive while it is put together, so the component does not come to life before
// its circuit and light are set. The reference belongs to the stage and dies with it.
CircuitScenery& Stage(std::shared_ptr<CircuitLayout> layout) {
    GameObject& stage = GameObject::Create("Stage");
    stage.SetActive(false);
    auto& scenery = stage.AddComponent<CircuitScenery>();
    scenery.circuit = std::move(layout);
    scenery.light = GameObject::Create("Sun", &stage.transform()).AddComponent<Light>();
    stage.SetActive(true);
    return scenery;
}

// The corners fill the first line of the text and the look begins on the second. The test of
// faulty looks relies on this when it expects an error at "Oblong.yaml:2", and on the corner named
// First.
std::shared_ptr<CircuitLayout> Oblong(const std::string& look) {
    const std::string corners =
        "corners: [{name: First, at: [0, 300], radius: 50}, {at: [200, 300], radius: 50},"
        " {at: [200, -300], radius: 50}, {at: [0, -300], radius: 50}]\n";
    return std::make_shared<CircuitLayout>(ReadAs<CircuitPlan>(Node::Parse(corners + "look: " + look, "Oblong.yaml")));
}

void ExpectClearRoad(const CircuitScenery& scenery) {
    constexpr float HEADROOM = 4.5f;
    const CircuitLayout& layout = *scenery.circuit;
    for (Renderer* renderer : Renderer::ShownBelow(scenery.gameObject())) {
        const auto* chunk = dynamic_cast<MeshRenderer*>(renderer);
        if (!chunk || chunk->sharedMaterial()->blend == Blend::Cutout) continue;  // A card's corners are clear.
        for (const Vector3& vertex : chunk->mesh->vertices) {
            // Skips vertices that cannot matter before the costlier Locate. The box hangs 4.5 m
            // down from the vertex, so something above the road's bounds still counts if it is
            // within headroom.
            if (!layout.bounds().Intersects({vertex - Vector3(0, HEADROOM, 0), vertex})) continue;
            const CircuitLayout::Place place = layout.Locate(vertex);
            const float height = vertex.y - layout.section(place.section).centre.y;
            // Negative clearance is on the road's side of the wall, with 0.4 m allowed. At a
            // clearance of -2, a vertex 3 m up fails, while one 0.2 m up or a bridge at 5 m
            // passes.
            ASSERT_FALSE(place.clearance < -0.4f && height > 0.3f && height < HEADROOM)
                << "at " << layout.section(place.section).distance << " m, " << height << " m up";
        }
    }
}

void ExpectLandBelowRoad(const CircuitLayout& layout) {
    const Terrain terrain(layout, CircuitLook::Of(layout));
    for (const CircuitLayout::Section& section : layout.sections()) {
        // The land is sampled under both walls and the centre. It must stay below the road so as
        // not to show through, yet less than 1 m below: for a centre at 10, between 9 and 10.
        for (const float offset :
             {section.WallOffset(CircuitLayout::Left), 0.0f, section.WallOffset(CircuitLayout::Right)}) {
            const Vector2 place = Faces::Level(section.At(offset));
            ASSERT_LT(terrain.HeightAt(place), section.centre.y) << "at " << section.distance << " m";
            ASSERT_GT(terrain.HeightAt(place), section.centre.y - 1) << "at " << section.distance << " m";
            ASSERT_FALSE(terrain.IsWet(place)) << "at " << section.distance << " m";
        }
    }
}

void ExpectWithinBudget(const CircuitLayout& layout, Camera& camera) {
    constexpr int VIEWS = 20;
    int triangles = 0, draws = 0;
    for (int view = 0; view < VIEWS; ++view) {
        // Spreads the views evenly over the lap: with 500 sections they stand at 0, 25, 50 and so
        // on up to 475.
        const CircuitLayout::Section& section = layout.section(view * layout.count() / VIEWS);
        camera.transform().setPosition(section.centre + Vector3(0, 2, 0));
        camera.transform().setRotation(LookRotation(section.forward));
        // The front view is taken to be this camera's, so no other camera may come before it in
        // the plan.
        const ViewPlan& plan = Graphics::PlanFrame().views.front();
        for (const auto* items : {&plan.opaque, &plan.transparent}) {
            for (const DrawItem& item : *items) triangles += item.mesh->triangleCount();
            draws += static_cast<int>(items->size());
        }
    }
    // The budget is for the average view, so a busy one can be made up for by a quiet one. Integer
    // division drops the fraction: 2819 draws over 20 views count as 140.
    EXPECT_LE(triangles / VIEWS, 35000);
    EXPECT_LE(draws / VIEWS, 140);
}

TEST_F(SceneryTest, EveryCircuitKeepsItsRoadClearAndItsViewsCheap) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    for (const std::string& path : Resources::List("Circuits")) {
        SCOPED_TRACE(path);
        CircuitScenery& scenery = Stage(Resources::Load<CircuitLayout>(path));
        scenery.Build();
        ExpectClearRoad(scenery);
        ExpectLandBelowRoad(*scenery.circuit);
        ExpectWithinBudget(*scenery.circuit, camera);
        // Destroyed immediately, or its chunks would be counted in the next circuit's views.
        DestroyImmediate(&scenery.gameObject());
    }
}

TEST_F(SceneryTest, FineDetailIsLeftOutBelowTheHighestSettings) {
    // A wide card in a model that reaches far, and a fine one nested in another model that comes from afar.
    const auto model = ReadAs<SceneryModel>(Node::Parse(R"(
reach: 250
parts:
  - {card: [4, 2]}
  - {use: Tier, fine: true}
)",
                                                        "test"));
    SceneryMeshes meshes;
    RandomGenerator random;
    meshes.Place(model, Matrix4(1), random);
    // Counted from the catalogue's own model, so the expectation follows when the Tier is changed.
    const int tierTriangles = [] {
        int count = 0;
        for (const auto& group : Catalogued<SceneryModel>("Tier")->groups()) count += group.shape.triangleCount();
        return count;
    }();
    for (const int level : {QualitySettings::HIGHEST_LEVEL - 1, QualitySettings::HIGHEST_LEVEL}) {
        SCOPED_TRACE(level);
        // Has to come before AddRenderers, since the chunks made there depend on the level in
        // force.
        QualitySettings::SetQualityLevel(level);
        GameObject& parent = GameObject::Create("Scenery");
        meshes.AddRenderers(parent, 0);
        int triangles = 0;
        for (const MeshRenderer* chunk : parent.GetComponentsInChildren<MeshRenderer>()) {
            triangles += chunk->mesh->triangleCount();
            // The nested Tier takes on the outer model's reach of 250. Below the highest level
            // that shrinks to 250 * 0.55 = 137.5.
            EXPECT_EQ(chunk->drawDistance, level == QualitySettings::HIGHEST_LEVEL ? 250 : 250 * 0.55f);
        }
        // The card is 2 triangles and is there at both levels; the fine Tier adds its own at the
        // highest alone.
        EXPECT_EQ(triangles, 2 + (level == QualitySettings::HIGHEST_LEVEL ? tierTriangles : 0));
        DestroyImmediate(&parent);
    }
}

TEST_F(SceneryTest, TheCrowdIsPaintedInFramesOfOnePicture) {
    const Surface& fans = *Catalogued<Surface>("Fans");
    const Image& picture = fans.texture()->image();
    const int width = static_cast<int>(fans.pixels.x);
    ASSERT_EQ(picture.width(), width * fans.frames);
    ASSERT_EQ(fans.frames, 3);
    // The later frames are the first with some arms up or down: most of it stays as it was.
    for (int frame = 1; frame < fans.frames; ++frame) {
        int changed = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const Pixel &first = picture.at(x, y), &later = picture.at(frame * width + x, y);
                // A pixel counts once if its alpha or red differs. For a frame of 128 by 128
                // pixels, more than 163 and fewer than 2048 must change.
                changed += first.a != later.a || first.r != later.r;
            }
        }
        EXPECT_GT(changed, width * picture.height() / 100) << frame;
        EXPECT_LT(changed, width * picture.height() / 8) << frame;
    }
}

TEST_F(SceneryTest, EachCrowdCheersInBurstsOfItsOwn) {
    // Two tiers side by side are one crowd; one down the road is another.
    SceneryMeshes meshes;
    RandomGenerator random;
    const SceneryModel& tier = *Catalogued<SceneryModel>("Tier");
    // The tiers at 1 and 30 are to share a crowd, while the third stands two spans further on and
    // needs its own.
    for (const float x : {1.0f, 30.0f, 30 + 2 * SceneryMeshes::CROWD_SPAN})
        meshes.Place(tier, glm::translate(Matrix4(1), {x, 0, 1}), random);
    GameObject& parent = GameObject::Create("Scenery");
    meshes.AddRenderers(parent, 0);
    for (const MeshRenderer* chunk : parent.GetComponentsInChildren<MeshRenderer>()) {
        const auto& uvs = chunk->mesh->uvs;
        const auto& corners = chunk->mesh->triangles;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const auto [low, high] = std::minmax({uvs[corners[i]].x, uvs[corners[i + 1]].x, uvs[corners[i + 2]].x});
            // The picture holds three frames side by side, so a card's left edge lies at 0, 1/3 or
            // 2/3. A card on frame 1 must stay between 1/3 and 2/3, or parts of two frames would
            // show.
            const float frame = std::round(low * 3);
            ASSERT_NEAR(low, frame / 3, 1e-4f) << "a card shows one whole frame";
            ASSERT_LE(high, (frame + 1) / 3 + 1e-4f);
        }
    }
    const Crowd& crowd = *parent.GetComponent<Crowd>();
    // Together these say that there are exactly two crowds, 0 and 1; -1 is the answer for an index
    // without one.
    ASSERT_GE(crowd.FrameOf(1), 0);
    ASSERT_EQ(crowd.FrameOf(2), -1);

    // A minute, watched frame by frame: each turn is to another frame, quick in a burst, with still spells between.
    std::array<std::vector<double>, 2> turns;
    std::array<std::set<int>, 2> shown;
    std::array<int, 2> last{crowd.FrameOf(0), crowd.FrameOf(1)};
    for (const double end = Time::time() + 60; Time::time() < end;) {
        RunFrames(1);
        for (int i = 0; i < 2; ++i) {
            shown[i].insert(crowd.FrameOf(i));
            // exchange hands back the previous frame while storing the current one, so a turn is
            // noted once, at the time of the frame in which it shows.
            if (crowd.FrameOf(i) != std::exchange(last[i], crowd.FrameOf(i))) turns[i].push_back(Time::time());
        }
    }
    // Counted after the minute of watching, whose own vectors and sets allocate. The five seconds
    // that follow must add nothing.
    const std::size_t allocations = AllocationCount();
    RunSeconds(5);
    EXPECT_EQ(AllocationCount(), allocations) << "a turn allocates nothing";
    int together = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_THAT(shown[i], testing::ElementsAre(0, 1, 2));
        int quick = 0, still = 0;
        for (std::size_t k = 1; k < turns[i].size(); ++k) {
            const double gap = turns[i][k] - turns[i][k - 1];
            // The 0.04 s on either side allows for turns being seen only at frame boundaries.
            EXPECT_GE(gap, Crowd::QUICKEST_TURN - 0.04);
            EXPECT_LE(gap, Crowd::LONGEST_SPELL + 0.04);
            quick += gap < Crowd::SLOWEST_TURN + 0.04;
            still += gap >= Crowd::SHORTEST_SPELL - 0.04;
        }
        EXPECT_GT(quick, 2 * still) << "bursts of several turns";
        EXPECT_GT(still, 8) << "spells between bursts";
    }
    // Comparing the times exactly is sound here: turns noted in the same frame store the same
    // value of Time::time().
    for (const double time : turns[0]) together += std::ranges::count(turns[1], time);
    EXPECT_LT(together, std::ssize(turns[0]) / 4) << "the crowds turn at moments of their own";
    DestroyImmediate(&parent);
}

TEST_F(SceneryTest, WithoutADeviceItSetsTheSunAndBuildsNothing) {
    const CircuitScenery& scenery = Stage(Oblong("{sun: {height: 30, bearing: 90}}"));
    Graphics::PlanFrame();
    // A height of 30 degrees gives y = sin 30 = 0.5 and leaves cos 30 = sqrt(0.75) for the
    // horizontal part, which a bearing of 90 turns wholly to +x.
    EXPECT_TRUE(IsNear(Light::Brightest()[0].toLight, {std::sqrt(0.75f), 0.5f, 0}));
    EXPECT_EQ(Renderer::ShownBelow(scenery.gameObject()).size(), 1u);
}

TEST_F(SceneryTest, RefusesAFaultyLookAndSaysWhere) {
    const std::pair<const char*, const char*> faults[] = {
        {"{barriers: [{kind: Rail, side: Left}]}", "no barrier at"},
        {"{barriers: [{kind: Hedge}]}", "Oblong.yaml:2: kind: there is no 'Hedge'"},
        {"{barriers: [{kind: Rail, from: Last+5}]}", "no corner 'Last'"},
        {"{barriers: [{kind: Rail, from: First+far}]}", "no place on the lap"},
        {"{barriers: [{kind: Rail}], landmarks: [{model: Chapel, position: [0, 100]}]}", "'Chapel' has no room"}};
    for (const auto& fault : faults) {
        // Reading the look and building from it both happen inside the lambda, because a fault may
        // come to light in either.
        EXPECT_THAT([&] { Stage(Oblong(fault.first)).Build(); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.second)));
    }
}

TEST_F(SceneryTest, TheMiniMapsRoadLiesUnderTheRacersPoints) {
    const CircuitLayout& layout = *Resources::Load<CircuitLayout>("Circuits/Harbour");
    const SpriteSource& sprite = *SpriteAtlas::Find("Mini Map - Harbour");
    // Drawn at its own size, so one pixel is one unit of the sprite and the positions below need
    // no scaling.
    const Image picture = sprite.Rasterise(Vector2Int(sprite.size));
    MiniMap mapping;
    mapping.Fit(CircuitBuilder::MiniMapArea(layout), sprite.size);
    for (const CircuitLayout::Section& section : layout.sections()) {
        // Map positions count from the middle with y up, pixels from the top left with y down. On
        // a sprite of 200 by 100, the position (10, 20) is the pixel (110, 30).
        const Vector2Int pixel = sprite.size / 2.0f + Vector2(mapping.ToPosition(section.centre)) * Vector2(1, -1);
        ASSERT_GT(picture.at(pixel.x, pixel.y).r, 200) << "at " << section.distance << " m";
    }
    EXPECT_TRUE(SpriteAtlas::Contains("Race - Map Title Image - Harbour"));
    EXPECT_FALSE(SpriteAtlas::Contains("Race - Map Title Image - Nowhere"));
}

}  // namespace
}  // namespace vantrel
