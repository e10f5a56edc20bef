/*
 * Spawns small scenes from YAML text and compares what the display components leave behind: the
 * shown renderer, the camera viewport, positions, scales and colours. Expected numbers are worked
 * out for a 1280x720 screen, except in the letterbox cases, which set their own size before
 * spawning. A camera controller has done its fitting by the time Spawn returns, while detail
 * levels, the letterbox, followers and billboards need frames to run.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "foundation/tools/CameraController.h"
#include "foundation/tools/CameraTool.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/Frame2D.h"
#include "foundation/tools/LensFlareHelper.h"
#include "foundation/tools/ScreenTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using DisplayComponentsTest = EngineTest;

// The limit applies to the distance over x, y, width and height together, so expected values need
// about four decimals.
testing::AssertionResult HasViewport(const GameObject& object, const Vector4& expected) {
    const Rect rect = object.GetComponent<Camera>()->rect;
    if (glm::distance(Vector4(rect.min(), rect.size()), expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
}

TEST_F(DisplayComponentsTest, OneDetailLevelShowsByAveragedDistance) {
    GameObject& model = Spawn(R"(
DistanceLOD:
  datas: [{distance: 10, renderers: [A]}, {distance: 30, renderers: [B]}, {distance: 60, renderers: [C]}]
children: {A: {MeshRenderer: {}}, B: {MeshRenderer: {}}, C: {MeshRenderer: {}}})");
    // Two levels shown at once, or none, give "not one" and fail just as the wrong level does.
    const auto shown = [] { return Renderer::all().size() == 1 ? Renderer::all()[0]->name() : "not one"; };
    DistanceLOD::beginLevel = 1;
    RunFrames(1);
    EXPECT_EQ(shown(), "A") << "without a target";

    DistanceLOD::target = GameObject::Create("Camera").transform();
    // A level holds up to and including its distance: 45 is past 30 and gives C, 30 still gives B,
    // and 100 is past every limit but stays at C. A distance of 5 would mean A, but beginLevel 1
    // stops at B. Five frames let the average settle.
    for (const auto& [distance, level] : {std::pair(45, "C"), {100, "C"}, {30, "B"}, {5, "B"}}) {
        model.transform().setLocalPosition({distance, 0, 0});
        RunFrames(5);
        EXPECT_EQ(shown(), level) << distance;
    }
    model.transform().setLocalPosition({100, 0, 0});
    RunFrames(1);
    EXPECT_EQ(shown(), "B") << "one far sample is averaged away";
}

TEST_F(DisplayComponentsTest, TheLetterboxShowsOnlyOnATallScreenWithAnAndroidEntry) {
    struct Case {
        Vector2Int screen;
        std::string platform;
        float logoY;  ///< 0 when nothing is shown.
        float logoScale;
    };
    // With orthographicSize 100 a 1024x768 view reaches 133.3 sideways, where a 16:9 picture is 75
    // high from the centre, so the bar runs from 75 to 100 with its middle at 87.5. Cases without
    // the last two fields get zeros, meaning nothing is shown.
    for (const Case& test : {Case{{1024, 768}, "Android", 87.5f, 2},
                             {{1280, 800}, "Android", 95, 2 / 3.f},
                             {{1280, 800}, "All"},
                             {{2400, 1080}, "Android"}}) {
        ScreenTool::Refresh(test.screen.x, test.screen.y);
        GameObject& box = Spawn(R"(
Camera: {orthographicSize: 100, cullingMask: []}
children: {Bars: {active: false}, Logo: {scale: 2}}
LetterboxController: {cullingMask: [3], background: Bars, CI: Logo, shows: [{platform: )" +
                                test.platform + "}]}");
        RunFrames(1);

        // When no bar is due the children are removed, not just hidden.
        ASSERT_EQ(box.transform().children().size(), test.logoY > 0 ? 2u : 0u);
        EXPECT_EQ(box.GetComponent<Camera>()->cullingMask.Contains(3), test.logoY > 0);
        if (test.logoY == 0) continue;
        EXPECT_TRUE(box.transform().Find("Bars")->gameObject().activeSelf());
        EXPECT_NEAR(box.transform().Find("Logo")->localPosition().y, test.logoY, 1e-3f);
        EXPECT_NEAR(box.transform().Find("Logo")->localScale().x, test.logoScale, 1e-4f);
    }
}

TEST_F(DisplayComponentsTest, ACameraIsFittedToItsResolution) {
    // Sizes are divided by 1280x720. TopLeft puts a view 360 high at y 0.5, then the offset adds
    // 128 / 1280 = 0.1 to x and takes 36 / 720 = 0.05 from y. With no fields the view is 9:16 and
    // centred: 405 / 1280 = 0.3164. The 1920x1080 override applies only once matchRatio compares
    // shapes instead of sizes.
    const std::tuple<std::string, Vector4, Vector3> cases[] = {
        {"", {0.3418f, 0, 0.3164f, 1}, {1, 1, 1}},
        {"nativeResolution: {width: 1280, height: 360, fitMode: TopLeft, positionOffset: [128, -36]}",
         {0.1f, 0.45f, 1, 0.5f},
         {1, 1, 1}},
        {"nativeResolution: {width: 640, height: 720, autoScale: FitWidth}", {0, 0, 1, 1}, {2, 2, 1}},
        {"nativeResolution: {width: 640, height: 720, autoScale: FitHeight, fitMode: BottomRight}",
         {0.5f, 0, 0.5f, 1},
         {1, 1, 1}},
        {"nativeResolution: {width: 640, height: 720, autoScale: StretchToFit}", {0, 0, 1, 1}, {2, 1, 1}},
        {"overrideResolutions: [{width: 1920, height: 1080}]", {0.3418f, 0, 0.3164f, 1}, {1, 1, 1}},
        {"overrideResolutions: [{width: 1920, height: 1080, matchRatio: true}], "
         "displayVR: {use: true, right: true, keepScale: true}",
         {0.5f, 0.25f, 0.5f, 0.5f},
         {1, 1, 1}},
        {"nativeResolution: {autoScale: None}", {0, 0, 1, 1}, {1, 1, 1}},
        {"nativeResolution: {parent: .}", {0, 0, 1, 1}, {1, 1, 1}},
    };
    for (const auto& [fields, viewport, scale] : cases) {
        // No case expects a zero rectangle or a scale of 7, so a controller that writes nothing is
        // caught.
        const GameObject& object =
            Spawn("{scale: 7, Camera: {rect: [0, 0, 0, 0]}, CameraController: {" + fields + "}}");
        EXPECT_TRUE(HasViewport(object, viewport)) << fields;
        EXPECT_TRUE(IsNear(object.transform().localScale(), scale)) << fields;
    }

    const GameObject& parent = Spawn(R"(
Camera: {}
CameraController: {nativeResolution: {width: 640, height: 720}}
children:
  Inset:
    Camera: {}
    CameraController: {nativeResolution: {parent: .., width: 320, height: 180, fitMode: TopRight}})");
    // The inset is placed within its parent's viewport, which spans 0.25 to 0.75 across, so a
    // width of 0.25 at the right edge starts at 0.5.
    EXPECT_TRUE(HasViewport(parent.transform().Find("Inset")->gameObject(), {0.5f, 0.75f, 0.25f, 0.25f}));
    // The angle spans the diagonal of a 36x24 film frame: 2 * atan(43.267 / 100) is 46.793
    // degrees.
    EXPECT_NEAR(CameraController::LensToFOVof35mmFilm(50), 46.793f, 1e-3f);
}

TEST_F(DisplayComponentsTest, AFlareTakesItsOffsetFromTheLightAndFollowsItsTarget) {
    const Transform& scene = Spawn(R"(
children:
  Sun: {rotation: [60, 90, 0]}
  Eye: {position: [1, 2, 3]}
  Flare: {LensFlareHelper: {target: Eye, updateLight: Sun, update: true}})")
                                 .transform();
    // The offset is taken here, while Eye is still at (1, 2, 3), and the frame below adds it to
    // the moved Eye. The sun's yaw of 90 points it towards +x, so the flare lies on the -x side.
    scene.Find("Flare")->gameObject().GetComponent<LensFlareHelper>()->OnDrawGizmos();
    scene.Find("Eye")->setLocalPosition({0, 0, 100});
    RunFrames(1);
    EXPECT_TRUE(IsNear(scene.Find("Flare")->position(), {-15, 5, 100}, 1e-3f));
}

TEST_F(DisplayComponentsTest, BillboardsStayUprightAndRotatorsKeepTheirRate) {
    Spawn("{position: [5, 9, 0], Camera: {isMain: true}}");
    const Transform& tree = Spawn("Billboard: {}").transform();
    const Transform& moon = Spawn("{position: [0, 0, 2], ViewRotate: {rotateAround: true, angle: 90}}").transform();
    RunSeconds(1);
    // The camera is 9 higher than the tree, but height is left out of the direction, so the tree
    // does not tilt.
    EXPECT_TRUE(IsNear(tree.forward(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(moon.position(), {2, 0, 0}, 1e-3f));
}

TEST_F(DisplayComponentsTest, APosedCameraFramesItsTargetWithoutPerspective) {
    const GameObject& target = Spawn("{position: [5, 1, 20], scale: [4, 2, 6], MeshRenderer: {mesh: Cube}}");
    Camera& camera = *Spawn("Camera: {}").GetComponent<Camera>();
    CameraTool::Pose(camera, target, 320, 0, -10, 1);
    // The camera stands at the target's own centre, so the near plane of -10 is what takes in the
    // half behind it.
    EXPECT_TRUE(HasViewport(camera.gameObject(), {0, 0, 0.25f, 1}));
    EXPECT_TRUE(camera.orthographic);
    EXPECT_TRUE(IsNear(camera.transform().position(), {5, 1, 20}));
    EXPECT_TRUE(IsNear({camera.orthographicSize, camera.nearClipPlane, camera.farClipPlane}, {2.02f, -10, 4}));
}

TEST_F(DisplayComponentsTest, AFrameIsBlackUntilItGetsAPicture) {
    Frame2D& frame = *Spawn("Frame2D: {material: {color: '#FF0000'}}").GetComponent<Frame2D>();
    EXPECT_EQ(frame.color(), Color(0, 0, 0, 1));
    const auto picture = std::make_shared<Texture>(Image(2, 2));
    frame.setTexture(picture);
    EXPECT_EQ(frame.material->mainTexture, picture);
    EXPECT_EQ(frame.color(), Color(1));
}

}  // namespace
}  // namespace vantrel
