// What is planned and simulated without a drawing device.
#include "engine/graphics/Graphics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using GraphicsTest = EngineTest;

// One camera stays for the whole table and a single object comes and goes, so the size of the
// opaque list is 1 or 0 for the object alone.
TEST_F(GraphicsTest, ACameraDrawsOnlyWhatItCanSee) {
    // The cube is 1 unit wide. At x 14, z 10 it lies beside the view, but at scale 8 it reaches in
    // to x 10. At z 101 its nearest face is at 100.5, just past the far plane of 100, and the
    // backdrop flag lifts that limit.
    const std::pair<std::string, bool> cases[] = {
        {"position: [0, 0, 10], MeshRenderer: {mesh: Cube}", true},
        {"position: [0, 0, -10], MeshRenderer: {mesh: Cube}", false},
        {"position: [14, 0, 10], MeshRenderer: {mesh: Cube}", false},
        {"position: [14, 0, 10], scale: 8, MeshRenderer: {mesh: Cube}", true},
        {"position: [0, 0, 10], layer: 4, MeshRenderer: {mesh: Cube}", false},
        {"position: [0, 0, 10], MeshRenderer: {mesh: Cube, enabled: false}", false},
        {"position: [0, 0, 10], MeshRenderer: {mesh: Cube, drawDistance: 9}", false},
        {"position: [0, 0, 10], MeshRenderer: {}", false},
        {"position: [0, 0, 101], MeshRenderer: {mesh: Cube}", false},
        {"position: [0, 0, 101], MeshRenderer: {mesh: Cube, backdrop: true}", true},
    };
    Spawn("Camera: {cullingMask: [0], farClipPlane: 100}");
    for (const auto& [fields, seen] : cases) {
        GameObject& object = Spawn("{" + fields + "}");
        EXPECT_EQ(Graphics::PlanFrame().views.at(0).opaque.size(), seen ? 1u : 0u) << fields;
        // Without this the next case would still count the present object.
        DestroyImmediate(&object);
    }
}

TEST_F(GraphicsTest, PlanningASteadySceneAllocatesNothing) {
    Spawn("{Camera: {}, Bloom: {}, FlareLayer: {}, Light: {}}");
    Spawn("{position: [0, 0, 9], MeshRenderer: {mesh: Cube}, LensFlare: {}, ParticleSystem: {}}")
        .GetComponent<ParticleSystem>()
        ->Emit(20);
    // The first plan may allocate while its lists grow, so the count starts after it.
    Graphics::PlanFrame();

    const std::size_t before = AllocationCount();
    // Bound by reference, as copying the view's lists would itself allocate between the two
    // counts.
    const ViewPlan& view = Graphics::PlanFrame().views.at(0);
    EXPECT_EQ(AllocationCount(), before);
    // This also shows that the plan wasn't empty. The twenty particles can't be separate entries,
    // or the sum would be far above 3.
    EXPECT_EQ(view.opaque.size() + view.transparent.size() + view.flares.size(), 3u);
}

TEST_F(GraphicsTest, ScreenPointsAgreeWithTheProjection) {
    Camera& camera = *Spawn("{position: [3, 2, 1], rotation: [20, 130, 10], Camera: {rect: [0.25, 0.1, 0.5, 0.8]}}")
                          .GetComponent<Camera>();
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // On a screen of 1280 by 720 the rect starts at (320, 72) and measures 640 by 576. The
        // point (800, 216) is thus 0.75 across and 0.25 up, which is (0.5, -0.5) in clip space
        // after the division by w. The distance of 7 is arbitrary, since a point anywhere along
        // the ray must land there.
        const Vector3 point = camera.ScreenPointToRay({800, 216}).GetPoint(7);
        const Vector4 clip = camera.projectionMatrix(camera.aspect()) * camera.worldToViewMatrix() * Vector4(point, 1);
        EXPECT_TRUE(IsNear({Vector2(clip) / clip.w, 0}, {0.5f, -0.5f, 0}));
        EXPECT_TRUE(IsNear({Vector2(camera.WorldToScreenPoint(point)), 0}, {800, 216, 0}, 0.01f));
    }
}

TEST_F(GraphicsTest, StaticSceneryMergesByMaterialAndSquareAndKeepsItsFronts) {
    WriteAsset("Materials/Stone.yaml", "color: '#808080'");
    // A and B share a material and a 100-unit square, so they merge. Off is inactive, Other has no
    // Stone, and Far lies in the next square at z 150. That leaves three renderers: the batch,
    // Other and Far.
    GameObject& town = Spawn(R"(
position: [5, 0, 0]
StaticBatch: {cellSize: 100}
children:
  A: {position: [0, 0, 10], MeshRenderer: {mesh: Cube, material: Materials/Stone}}
  B: {position: [0, 0, 20], scale: [-2, 1, 1], MeshRenderer: {mesh: Cube, material: Materials/Stone}}
  Off: {position: [0, 0, 30], active: false, MeshRenderer: {mesh: Cube, material: Materials/Stone}}
  Other: {position: [0, 0, 40], MeshRenderer: {mesh: Cube}}
  Far: {position: [0, 0, 150], MeshRenderer: {mesh: Cube, material: Materials/Stone}})");
    RunFrames(1);

    EXPECT_EQ(Renderer::all().size(), 3u);
    const auto& batch = *town.transform().Find("Static Batch")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(batch.sharedMaterial()->name, "Stone");
    // B is 2 wide around x 5 and 1 deep around z 20, hence 6 and 20.5.
    EXPECT_TRUE(IsNear(batch.bounds().max, {6, 0.5f, 20.5f}));

    // B's negative scale mirrors it, which turns its triangles inside out unless their winding is
    // reversed on merging. Normals worked out anew from the winding, on a copy of the mesh, must
    // equal the stored ones.
    Mesh byWinding = *batch.mesh;
    byWinding.RecalculateNormals();
    for (std::size_t i = 0; i < byWinding.normals.size(); ++i) {
        EXPECT_TRUE(IsNear(byWinding.normals[i], batch.mesh->normals[i]));
    }
}

TEST_F(GraphicsTest, SkinFollowsTheBonesOfItsOwnCopy) {
    GameObject& source = Spawn(R"(
position: [0, 0, 3]
SkinnedMeshRenderer: {bones: [Shoulder, Elbow]}
children:
  Shoulder:
    children:
      Elbow: {position: [1, 0, 0]})");
    auto& skin = *source.GetComponent<SkinnedMeshRenderer>();
    skin.mesh = std::make_shared<Mesh>();
    // Both vertices start at the same place. The first hangs on the Elbow alone, the second half
    // on each bone.
    skin.mesh->vertices = {{2, 0, 0}, {2, 0, 0}};
    skin.mesh->boneWeights = {{{1}}, {{0, 1}, {0.5f, 0.5f}}};
    // The bind has to come before a bone moves, because later poses are measured against it.
    skin.BindToCurrentPose();

    auto& copy = *Instantiate(source).GetComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(IsNear(copy.BakeMesh().vertices[0], {2, 0, 3}));
    copy.bones[1]->setLocalEulerAngles({0, 0, 90});
    // The Elbow is at x 1 and the vertex 1 further out, so a quarter turn about z carries it from
    // (2, 0) to (1, 1). The half-weighted vertex lands midway between the two, at (1.5, 0.5).
    EXPECT_TRUE(IsNear(copy.BakeMesh().vertices[0], {1, 1, 3}));
    EXPECT_TRUE(IsNear(copy.BakeMesh().vertices[1], {1.5f, 0.5f, 3}));
    EXPECT_TRUE(IsNear(skin.BakeMesh().vertices[0], {2, 0, 3}));
}

TEST_F(GraphicsTest, ParticlesComeByDistanceAndOutliveTheEmission) {
    auto& dust = *Spawn("{position: [90, 0, 0], ParticleSystem: {rateOverDistance: 2, lifetime: 1, variation: 0}}")
                      .GetComponent<ParticleSystem>();
    // Being placed at x 90 mustn't count as distance travelled, which would give 180 particles.
    RunFrames(5);
    EXPECT_EQ(dust.particleCount(), 0);

    // 21 moves of 0.2 make 4.2 units, and at 2 a unit that is 8.4, so 8 whole particles.
    for (int frame = 0; frame < 21; ++frame) {
        dust.transform().Translate({0, 0, 0.2f});
        RunFrames(1);
    }
    EXPECT_EQ(dust.particleCount(), 8);

    dust.emission.enabled = false;
    // These 5 units would bring 10 more if the emission were still on.
    dust.transform().Translate({0, 0, 5});
    RunFrames(1);
    EXPECT_EQ(dust.particleCount(), 8);
    RunSeconds(1);
    EXPECT_EQ(dust.particleCount(), 0);

    dust.emission.enabled = true;
    // The distance asks for two billion particles in one frame, and the cap has to hold.
    dust.transform().Translate({0, 0, 1e9f});
    RunFrames(1);
    EXPECT_EQ(dust.particleCount(), dust.maxParticles);
}

TEST_F(GraphicsTest, AnOverlayButtonNeedsThePressAndTheReleaseOnIt) {
    struct Panel : Component {
        void DrawOverlay() override { clicks += Overlay::Button({0, 0, 100, 50}, "Reset"); }
        int clicks = 0;
    };
    const Panel& panel = GameObject::Create("Panel").AddComponent<Panel>();
    // Touches count y from the bottom of the screen and the overlay from the top, so 700 of 720 is
    // 20 down, inside the button's 50.
    const Vector2 on(50, 700), off(50, 20);
    // The clicks add up over the cases, so the one that clicks must stay last.
    for (const auto& [from, to] : {std::pair(on, off), {off, on}, {on, on}}) {
        InputFeed::PressTouch(0, from);
        RunFrames(1);
        InputFeed::MoveTouch(0, to);
        InputFeed::ReleaseTouch(0);
        RunFrames(3);
        EXPECT_EQ(panel.clicks, from == to ? 1 : 0);
    }
}

}  // namespace
}  // namespace vantrel
