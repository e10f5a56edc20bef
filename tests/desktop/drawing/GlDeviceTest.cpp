// Whole pictures, drawn off screen. The stage's camera sees x from -2 to 2 and y from -1 to 1, at 64 pixels a metre.
#include "desktop/drawing/DriverWarmUp.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "foundation/tools/CameraTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

// The tolerance lets a half blend land on 127 or 128 and still pass.
testing::AssertionResult Shows(const Pixel& actual, const Pixel& expected) {
    if (glm::distance(actual.ToColor(), expected.ToColor()) < 0.03f) return testing::AssertionSuccess();
    // The plus signs turn the bytes into ints, which would otherwise print as characters.
    return testing::AssertionFailure() << "it shows " << +actual.r << " " << +actual.g << " " << +actual.b << " "
                                       << +actual.a;
}

// The picture's centre is pixel (128, 64) and its rows run downwards, so y is subtracted: (-0.25,
// 0.25) reads pixel (112, 48).
testing::AssertionResult Shows(const Image& picture, const Vector2& metres, const Pixel& expected) {
    return Shows(picture.at(static_cast<int>(128 + metres.x * 64), static_cast<int>(64 - metres.y * 64)), expected);
}

/// Once with smooth edges, which draws through targets of its own, and once without.
class GlDeviceTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    // The camera member is initialized before this body runs, so it already exists when the
    // resolution is set. Twice as wide as high, with an orthographicSize of 1, gives the 4 by 2
    // metres the tests count on.
    GlDeviceTest() {
        Screen::SetResolution(256, 128);
        QualitySettings::SetQualityLevel(GetParam());
        RenderSettings::setFog(true);  // It outlasts a scene, and so a case.
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
    }
    ~GlDeviceTest() override { Host::Install<DrawingDevice>(nullptr); }

    // The fields are pasted into a YAML map, so they must be written as its entries. The camera
    // looks along +z from -5, which makes a larger z farther away.
    Camera& AddCamera(const std::string& fields) {
        return *Spawn("position: [0, 0, -5]\nCamera: {orthographic: true, orthographicSize: 1, " + fields + "}")
                    .GetComponent<Camera>();
    }

    // The material text follows the shader entry. It may be empty, as YAML allows a comma at the
    // end of a map.
    MeshRenderer& AddQuad(const Vector3& position, const std::string& material) {
        GameObject& quad = Spawn("MeshRenderer: {mesh: Quad, material: {shader: Unlit, " + material + "}}");
        quad.transform().setPosition(position);
        return *quad.GetComponent<MeshRenderer>();
    }

    // It draws layer 0 alone, so a test can hide an object from it by moving that object to layer
    // 1.
    Camera& camera = AddCamera("clearFlags: SolidColor, cullingMask: [0]");
};

INSTANTIATE_TEST_SUITE_P(Levels, GlDeviceTest, testing::Values(7, 8));

TEST_P(GlDeviceTest, TexturesStandUprightAndFollowUpdatesAcrossDevices) {
    Image image(32, 32, BLUE);
    // Row 0 of an image is its top, so red fills the upper left quarter. A texture drawn upside
    // down would show blue at the point checked.
    image.Paste(Image(16, 16, RED), 0, 0);
    const auto texture = std::make_shared<Texture>(image);
    AddQuad({0, 0, 0}, "").material().mainTexture = texture;
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {-0.25f, 0.25f}, RED));

    texture->Update(Image(16, 16, GREEN), 16, 16);
    // The second round draws on a new device, which has to receive the whole texture again, with
    // the green patch included.
    for (int device = 0; device < 2; ++device) {
        const Image picture = Graphics::CaptureScreen();
        EXPECT_TRUE(Shows(picture, {0.25f, -0.25f}, GREEN));
        EXPECT_TRUE(Shows(picture, {0.25f, 0.25f}, BLUE));
        Host::Install<DrawingDevice>(nullptr);
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
    }
}

TEST_P(GlDeviceTest, AShrunkTextureShowsTheMeanOfItsPixelsAfterEveryUpdate) {
    Image stripes(64, 64, RED);
    // Red and blue columns alternate, so the mean is half of each. Reading single texels would
    // give pure red or pure blue instead.
    for (int x = 1; x < 64; x += 2) stripes.Paste(Image(1, 64, BLUE), x, 0);
    const auto texture = std::make_shared<Texture>(stripes);
    MeshRenderer& quad = AddQuad({0, 0, 0}, "");
    quad.material().mainTexture = texture;
    quad.transform().setLocalScale({0.125f, 0.125f, 1});  // Eight pixels for 64 texels.
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, {128, 0, 128, 255}));

    // Green replaces the red columns. Any red left in the result would come from smaller copies
    // that were not rebuilt after the last update.
    for (int x = 0; x < 64; x += 2) texture->Update(Image(1, 64, GREEN), x, 0);
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, {0, 128, 128, 255}));
}

TEST_P(GlDeviceTest, BacksAreHiddenUnlessDoubleSidedAndMirroringKeepsTheFront) {
    AddQuad({-1.2f, 0, 0}, "").transform().setEulerAngles({0, 180, 0});
    AddQuad({0, 0, 0}, "doubleSided: true").transform().setEulerAngles({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // this front would vanish.
    AddQuad({1.2f, 0, 0}, "").transform().setLocalScale({-1, 1, 1});

    const Image picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, {-1.2f, 0}, BLACK));
    EXPECT_TRUE(Shows(picture, {0, 0}, WHITE));
    EXPECT_TRUE(Shows(picture, {1.2f, 0}, WHITE));
}

TEST_P(GlDeviceTest, EachMaterialCoversARedWallAsItSays) {
    // Alpha 80 is 128 of 255, about a half. Alpha blending leaves 127 of the wall's red and adds
    // 128 green, while additive keeps all 255 red. With no blend given, alpha is ignored. Cutout
    // draws a pixel whole or not at all: 80 passes and 40 does not.
    const std::pair<std::string, Pixel> cases[] = {
        {"color: '#00FF0080'", GREEN},
        {"color: '#00FF0080', blend: Alpha", {127, 128, 0, 255}},
        {"color: '#00FF0080', blend: Additive", {255, 128, 0, 255}},
        {"color: '#00FF0080', blend: Cutout", GREEN},
        {"color: '#00FF0040', blend: Cutout", RED},
        {"color: '#000000', emission: '#0000FF'", BLUE},
    };
    AddQuad({0, 0, 0}, "color: '#FF0000'");
    for (const auto& [material, expected] : cases) {
        // The decal lies a hair behind the wall, so only its depthOffset can bring it to the
        // front.
        MeshRenderer& decal = AddQuad({0, 0, 0.00001f}, material + ", depthOffset: 1");
        EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, expected)) << material;
        // Removed at once, or the next material would be drawn over this one as well as the wall.
        DestroyImmediate(&decal.gameObject());
    }
}

TEST_P(GlDeviceTest, SortingOrderBeatsDistanceAndTheClipCuts) {
    MeshRenderer& far = AddQuad({0, 0, 2}, "color: '#00FF00', blend: Alpha");
    AddQuad({0, 0, 0}, "color: '#FF0000', blend: Alpha");
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0.25f, 0}, RED));

    // The higher order now draws the farther quad last. Its clip runs from x 0 to 1, so green
    // shows just right of the centre and red just left of it.
    far.sortingOrder = 1;
    far.clip = ClipRect{{0, -1, 1, 2}};
    const Image picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, {0.05f, 0}, GREEN));
    EXPECT_TRUE(Shows(picture, {-0.05f, 0}, RED));
}

TEST_P(GlDeviceTest, AClipCutsAtItsEdgesInPerspectiveOnASlantedQuad) {
    camera.orthographic = false;
    MeshRenderer& quad = AddQuad({0.6f, 0.3f, 0}, "color: '#00FF00', blend: Alpha");
    quad.transform().setLocalScale(Vector3(1.6f));
    quad.transform().setEulerAngles({0, 50, 0});
    // The rectangle is in the quad's own coordinates and reaches 0.25 each way from its middle,
    // while the quad reaches 0.5. The points at 0.2 are therefore inside, and those at 0.32 are on
    // the quad but cut away.
    quad.clip = ClipRect{{-0.25f, -0.25f, 0.5f, 0.5f}};

    const Image picture = Graphics::CaptureScreen();
    const auto seen = [&](float x, float y) {
        // Screen points count y from the bottom and image rows from the top, so the row is turned
        // round.
        const Vector3 pixel = camera.WorldToScreenPoint(quad.transform().TransformPoint({x, y, 0}));
        return picture.at(static_cast<int>(pixel.x), picture.height() - 1 - static_cast<int>(pixel.y));
    };
    for (const float x : {-0.2f, 0.2f}) {
        for (const float y : {-0.2f, 0.2f}) EXPECT_TRUE(Shows(seen(x, y), GREEN)) << x << " " << y;
    }
    for (const auto& [x, y] : {std::pair(-0.32f, 0.0f), {0.32f, 0}, {0, -0.32f}, {0, 0.32f}}) {
        EXPECT_TRUE(Shows(seen(x, y), BLACK)) << x << " " << y;
    }
}

TEST_P(GlDeviceTest, SunLightsWhatFacesItAndFogCoversWhatIsFar) {
    // Black ambient light leaves the sun as the only source. The wall is first 5 metres from the
    // camera, short of the fog's start at 10.
    Spawn(
        "SceneAtmosphere: {ambientSky: '#000000', ambientGround: '#000000', fogColor: '#0000FF', fogStart: 10, "
        "fogEnd: 50}");
    Transform& sun = Spawn("Light: {color: '#FF0000', intensity: 1}").transform();
    MeshRenderer& wall = AddQuad({0, 0, 0}, "specular: 0, reflection: 0");
    for (Shader shader : {Shader::Lit, Shader::Glossy}) {
        wall.material().shader = shader;
        // Turned round, the sun shines towards the camera and strikes the wall's back, so the
        // front stays black.
        sun.setEulerAngles({0, 180, 0});
        EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, BLACK));
        // At 60 degrees down, the light meets the wall with a cosine of 0.5, which gives half of
        // 255.
        sun.setEulerAngles({60, 0, 0});
        EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, {128, 0, 0, 255}));
    }

    camera.orthographic = false;
    // 65 metres from the camera is past the fog's end at 50, so nothing of the wall's own colour
    // remains. The scale of 20 keeps it across the centre of the picture.
    wall.transform().setPosition({0, 0, 60});
    wall.transform().setLocalScale(Vector3(20));
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, BLUE));
    RenderSettings::setFog(false);
    EXPECT_TRUE(Shows(Graphics::CaptureScreen(), {0, 0}, {128, 0, 0, 255}));
}

TEST_P(GlDeviceTest, ALaterCameraStaysSharpOverABlurredOneAndKeepsToItsViewport) {
    camera.gameObject().AddComponent<Blur>().radius = 0.06f;
    AddQuad({-1, 0, 0}, "");
    // Clearing only depth keeps the first camera's picture. This viewport covers pixels 128 to 255
    // with its middle at 192, so the green quad begins at pixel 160, which is x 0.5 on the stage.
    // The points at 0.47 and 0.53 lie close on either side of that edge and show that it is still
    // sharp.
    AddCamera("clearFlags: Depth, depth: 1, cullingMask: [1], rect: [0.5, 0, 0.5, 1]");
    AddQuad({0, 0, 3}, "color: '#00FF00'").gameObject().setLayer(1);

    const Image picture = Graphics::CaptureScreen();
    // The white quad ends at pixel 96, where the blur leaves about half. Four pixels farther out
    // some of it must still be seen.
    EXPECT_NEAR(picture.at(96, 64).r, 128, 40);
    EXPECT_GT(picture.at(100, 64).r, 30);
    EXPECT_TRUE(Shows(picture, {0.53f, 0}, GREEN));
    EXPECT_TRUE(Shows(picture, {0.47f, 0}, BLACK));
}

TEST_P(GlDeviceTest, ABlurOnTheLastCameraSoftensWhatEveryCameraBeforeItDrew) {
    AddQuad({-1, 0, 0}, "");
    AddCamera("clearFlags: Depth, depth: 1, cullingMask: [1]");
    AddQuad({1, 0, 0}, "color: '#00FF00'").gameObject().setLayer(1);
    // This camera has an empty mask and draws nothing itself, so its blur can work only on what
    // the two before it left.
    AddCamera("clearFlags: Depth, depth: 2, cullingMask: []").gameObject().AddComponent<Blur>().radius = 0.06f;

    const Image picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, {-1, 0}, WHITE));
    EXPECT_TRUE(Shows(picture, {1, 0}, GREEN));
    EXPECT_TRUE(Shows(picture, {0, 0}, BLACK));
    // The quads' inner edges are at pixels 96 and 160, one from each camera, and both must be
    // softened.
    EXPECT_NEAR(picture.at(96, 64).r, 128, 40);
    EXPECT_NEAR(picture.at(160, 64).g, 128, 40);
}

TEST_P(GlDeviceTest, OnlyTheHighestLevelSmoothsASlantedEdge) {
    AddQuad({0, 0, 0}, "").transform().setEulerAngles({0, 0, 15});
    // A white quad on black has no greys unless its edges are smoothed. Both ways of drawing a
    // picture must agree with the level.
    const auto isGrey = [](const Pixel& pixel) { return pixel.r > 30 && pixel.r < 225; };
    for (const Image& picture : {Graphics::CaptureScreen(), Graphics::DrawCamera(camera, 256, 128)}) {
        EXPECT_EQ(std::ranges::count_if(picture.pixels(), isGrey) > 100, GetParam() == QualitySettings::HIGHEST_LEVEL);
    }
}

TEST_P(GlDeviceTest, OnlyBrightThingsBloom) {
    camera.gameObject().AddComponent<Bloom>();
    AddQuad({-1, 0, 0}, "");
    AddQuad({1, 0, 0}, "color: '#A0A0A0'");

    const Image picture = Graphics::CaptureScreen();
    // The white quad covers pixels 64 to 95, so any light at 96 has spilled over. Pixel 159 lies
    // just outside the grey quad, which is too dim to spill.
    EXPECT_GT(picture.at(96, 64).r, 30);
    EXPECT_EQ(picture.at(159, 64).r, 0);
}

TEST_P(GlDeviceTest, AFlareGoesOutBehindAWall) {
    camera.orthographic = false;
    camera.gameObject().AddComponent<FlareLayer>();
    Spawn("position: [0, 0, 1]\nLensFlare: {}");
    EXPECT_GT(Graphics::CaptureScreen().at(130, 62).r, 100);

    // The wall is black, so it adds no red of its own and 0 means that the flare is gone entirely.
    AddQuad({0, 0, 3}, "color: '#000000'");
    EXPECT_EQ(Graphics::CaptureScreen().at(130, 62).r, 0);
}

TEST_P(GlDeviceTest, TheSkyHasItsSunOppositeTheLightAndFogBelowTheHorizon) {
    Spawn(
        "SceneAtmosphere: {zenithColor: '#0000FF', horizonColor: '#0000FF', fogColor: '#00FF00', cloudCover: 0, "
        "sunGlow: 0, sunSize: 5}");
    // The light falls at 20 degrees towards the camera, which puts the sun 20 degrees up straight
    // ahead. The height of 0.63 fits a field of view of 60 degrees: tan 20 over tan 30 is 0.364 /
    // 0.577.
    Spawn("rotation: [20, 180, 0]\nLight: {}");
    camera.orthographic = false;
    camera.clearFlags = ClearFlags::Skybox;

    const Image picture = Graphics::CaptureScreen();
    EXPECT_TRUE(Shows(picture, {0, 0.63f}, WHITE));
    EXPECT_TRUE(Shows(picture, {1.9f, 0.9f}, BLUE));
    EXPECT_TRUE(Shows(picture, {0, -0.5f}, GREEN));
}

TEST_P(GlDeviceTest, WarmingTheDriverChangesNoPicture) {
    Spawn("SceneAtmosphere: {zenithColor: '#0000FF', horizonColor: '#4080FF', fogColor: '#00FF00', sunSize: 5}");
    Spawn("rotation: [20, 180, 0]\nLight: {color: '#FFC080', intensity: 1}");
    camera.orthographic = false;
    camera.clearFlags = ClearFlags::Skybox;
    Image stripes(16, 16, RED);
    stripes.Paste(Image(8, 16, BLUE), 0, 0);
    // Together with the sky, these cover all three shaders and several blends, so that a fault in
    // any of their programs would alter the picture.
    const std::pair<Shader, std::string> materials[] = {{Shader::Lit, "color: '#FF8000'"},
                                                        {Shader::Glossy, "color: '#80FF00'"},
                                                        {Shader::Unlit, "color: '#00FF0080', blend: Alpha"},
                                                        {Shader::Unlit, "color: '#00FF0080', blend: Additive"},
                                                        {Shader::Unlit, "color: '#FFFFFF', blend: Cutout"}};
    for (int index = 0; index < 5; ++index) {
        MeshRenderer& quad = AddQuad({index - 2.0f, 0.2f * index - 0.4f, index * 0.5f}, materials[index].second);
        quad.material().shader = materials[index].first;
        quad.material().mainTexture = std::make_shared<Texture>(stripes);
    }
    const Image before = Graphics::CaptureScreen();
    DriverWarmUp::SetOn(true);
    // Every program is linked again while the first picture is drawn, and the second meets each of them relinked.
    const Image whileWarming[] = {Graphics::CaptureScreen(), Graphics::CaptureScreen()};
    // The switch is static and would stay on for later cases, so it goes off before anything is
    // checked.
    DriverWarmUp::SetOn(false);
    // Compared byte for byte, without the tolerance of Shows.
    for (const Image& picture : whileWarming) EXPECT_TRUE(std::ranges::equal(picture.pixels(), before.pixels()));
}

TEST_P(GlDeviceTest, AModelFillsItsPictureOnAClearGround) {
    // The model is itself inactive and stands away from the origin, and must still be drawn. Its
    // hidden child is far larger than the ball and would shrink it in the picture if it counted
    // towards the size.
    GameObject& model = Spawn(R"(
active: false
position: [40, 7, 0]
children:
  Ball: {MeshRenderer: {mesh: Sphere, material: {shader: Unlit, color: '#FF0000'}}}
  Hidden: {active: false, scale: 9, MeshRenderer: {mesh: Cube}})");
    for (float fieldOfView : {0.0f, 30.0f}) {
        const Image picture = Graphics::DrawModel(model, {.width = 100, .height = 100, .fieldOfView = fieldOfView});
        // The ball must reach to within a few pixels of the border, yet leave a clear margin.
        for (int inside : {6, 93}) EXPECT_EQ(picture.at(inside, 50), RED);
        for (int outside : {2, 97}) EXPECT_EQ(picture.at(50, outside).a, 0);
        // An edge pixel may be partly clear, but its red must stay full. Red mixed with the empty
        // ground would leave a dark rim wherever the picture is laid over something else.
        for (const Pixel& pixel : picture.pixels()) ASSERT_TRUE(pixel.a == 0 || pixel.r > 250) << "a dark fringe";
    }
}

TEST_P(GlDeviceTest, CaptureReadsFromTheBottomLeftAndCanClearTheBackground) {
    // The quad fills the screen's lower left, from x -2 to -1 and y -1 to 0, so it is in the
    // captured corner only if the capture counts from the bottom.
    AddQuad({-1.5f, -0.5f, 0}, "color: '#FF0000'");
    Overlay::Button({0, 0, 64, 32}, "OK");

    const Image corner = CameraTool::Capture(&camera, 0, 0, 128, 64, true)->image();
    EXPECT_EQ(corner.at(10, 10), RED);
    // With the background cleared, a place where nothing was drawn is an empty pixel and not the
    // camera's black.
    EXPECT_EQ(corner.at(100, 10), Pixel());

    // No camera and a size of zero take the whole screen, overlay included, and there the
    // background stays opaque black.
    const Image whole = CameraTool::Capture(nullptr, 0, 0, 0, 0, true)->image();
    EXPECT_EQ(whole.at(255, 0), BLACK);
    // Crop counts from the top left, where the button is. The red quad lies in the lower half, so
    // bright green here can come only from the overlay.
    const Image button = whole.Crop({0, 0, 64, 32});
    EXPECT_GT(std::ranges::max(button.pixels(), {}, &Pixel::g).g, 200) << "the overlay's text";
}

}  // namespace
}  // namespace vantrel
