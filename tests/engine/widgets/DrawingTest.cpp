/*
 * Draws widget trees and inspects the result. Most trees come from YAML through SpawnWidgets, and
 * Capture turns the screen into an image whose pixels are counted or sampled; where the choice of
 * texture or a warning is all that matters, planning a frame is enough. Sprite names reach the
 * atlas, which asks the registered providers for a source; that source knows its size at once and
 * paints its pixels later. Tests that count colours over the whole screen must remove one tree
 * before they spawn the next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetInspector.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/ui/UI.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using WidgetDrawingTest = WidgetTest;

// The solid art is white, so a sprite without a colour shows as WHITE, and a tinted one in exactly
// its tint.
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

TEST_F(WidgetDrawingTest, OrdersByPanelThenDepthThenTree) {
    // Top lies over Raised despite its depth of -5, because its panel decides first. Raised comes
    // before the two large squares in the tree but has the greater depth. Second beats First by
    // its later place alone.
    SpawnWidgets(R"(
children:
  Layer:
    Panel: {}
    children: {Top: {position: [-100, 0], Sprite: {sprite: Frame - Solid, size: [20, 20], depth: -5}}}
  Raised: {Sprite: {sprite: Frame - Solid, size: [240, 20], color: "#0000FF", depth: 1}}
  First: {Sprite: {sprite: Frame - Solid, size: [400, 400]}}
  Second: {Sprite: {sprite: Frame - Solid, size: [300, 300], color: "#FF0000"}}
)");
    const Image screen = Capture();
    EXPECT_EQ(PixelAt(screen, {-100, 0}), WHITE);
    EXPECT_EQ(PixelAt(screen, {0, 0}), BLUE);
    EXPECT_EQ(PixelAt(screen, {0, 100}), RED);
}

TEST_F(WidgetDrawingTest, FillsAndClipsCoverExactlyTheirShare) {
    const std::string square = "Sprite: {sprite: Frame - Solid, size: [200, 200]";
    struct Case {
        std::string yaml;
        int pixels;
        Vector2 covered;
    };
    // The first square sits off the pixel grid yet must still cover 200 × 200 whole pixels. A
    // quarter filled from the right is 50 × 200 = 10000, and a clockwise quarter is the upper
    // right one. Clipping inside leaves 50 × 40 = 2000, and clipping outside leaves 40000 - 2000 =
    // 38000.
    const Case cases[] = {
        {square + "}\nposition: [0.4, 0.3]", 40000, {0, 0}},
        {square + ", fill: RightToLeft, fillAmount: 0.25}", 10000, {90, 0}},
        {square + ", fill: BottomToTop, fillAmount: 0.5}", 20000, {0, -90}},
        {square + ", fill: Clockwise, fillAmount: 0.25}", 10000, {50, 50}},
        {square + ", fill: Anticlockwise, fillAmount: 0.5, fillStart: 90}", 20000, {-50, 50}},
        {square + "}\nPanel: {clipping: Inside, clipSize: [50, 40], clipOffset: [60, 0]}", 2000, {60, 0}},
        {square + "}\nPanel: {clipping: Outside, clipSize: [50, 40]}", 38000, {60, 0}},
    };
    for (const auto& [yaml, pixels, covered] : cases) {
        GameObject& sprite = SpawnWidgets(yaml);
        const Image screen = Capture();
        EXPECT_EQ(std::ranges::count(screen.pixels(), WHITE), pixels) << yaml;
        EXPECT_EQ(PixelAt(screen, covered), WHITE) << yaml;
        DestroyImmediate(&sprite);
    }
}

TEST_F(WidgetDrawingTest, SlicedFramesKeepTheirBorder) {
    SpawnWidgets("Sprite: {sprite: Frame - Square Outline, size: [400, 100]}");
    // A border 2 pixels thick on all sides leaves an inner area of 396 × 96. Plain stretching
    // would thicken the border and change the count.
    EXPECT_EQ(std::ranges::count(Capture().pixels(), WHITE), 400 * 100 - 396 * 96);
}

TEST_F(WidgetDrawingTest, AnchorsAndStretchFollowTheScreenUnderBothRoots) {
    for (const auto channel : {UI::RootChannel::_2D, UI::RootChannel::_3D}) {
        // Set before the tree is spawned, so that the widgets come up under this root.
        UI::rootChannel = channel;
        GameObject& tree = SpawnWidgets(R"(
children:
  Back: {Sprite: {sprite: Frame - Solid, stretch: Both, color: "#0000FF"}}
  Corner:
    position: [-640, 360]
    Anchor: {side: TopLeft}
    Sprite: {sprite: Frame - Solid, size: [20, 20], pivot: TopLeft}
)");
        // One size is wider than 16:9 and the other narrower, so the corner written for 1280 × 720
        // has to move in both.
        for (const Vector2Int& size : {Vector2Int(1700, 720), Vector2Int(640, 480)}) {
            Screen::SetResolution(size.x, size.y);
            RunFrames(1);
            const Image screen = Capture();
            EXPECT_EQ(screen.at(1, 1), WHITE);
            EXPECT_EQ(screen.at(22, 22), BLUE);
            // Black is what shows where nothing is drawn, so the background may leave no gap at an
            // edge.
            EXPECT_EQ(std::ranges::count(screen.pixels(), BLACK), 0);
        }
        DestroyImmediate(&tree);
    }
}

TEST_F(WidgetDrawingTest, ProvidedPicturesArePaintedOnceAndOnlyWhenDrawn) {
    int paintings = 0;
    SpriteAtlas::AddProvider([&](const std::string& name) -> std::optional<SpriteSource> {
        if (name != "Portrait") return {};
        // The declared size is in units and has nothing to do with the 8 × 4 pixels painted. The
        // counter goes up with each call of the painter.
        return SpriteSource::FromPicture({200, 100}, [&] { return ++paintings, Image(8, 4, RED); });
    });
    Sprite& sprite = *SpawnWidgets("Sprite: {sprite: Portrait}").GetComponent<Sprite>();
    EXPECT_EQ(sprite.size(), Vector2(200, 100));
    sprite.FitHeight(35);
    // The proportions hold: 35 high is 35 × 200 / 100 = 70 wide. Sizing needs the declared size,
    // not the pixels, so nothing has been painted yet.
    EXPECT_EQ(sprite.size(), Vector2(70, 35));
    EXPECT_EQ(paintings, 0);

    Capture();
    sprite.setHeight(50);
    // At 50 high the sprite is 100 wide and reaches x 50. Had it kept its width of 70, x 45 would
    // be bare. The new size reuses the first painting.
    EXPECT_EQ(PixelAt(Capture(), {45, 0}), RED);
    EXPECT_EQ(paintings, 1);
}

TEST_F(WidgetDrawingTest, SvgArtTakesItsSizeFromItsRootElement) {
    struct Case {
        std::string svg;
        std::optional<Vector2> size;
    };
    const std::string square = R"(<rect width="100%" height="100%" fill="red"/></svg>)";
    // A size in a comment, a percentage, or an attribute that merely ends in "width" mustn't be
    // taken for the root's own. Where width and height give no absolute size, the last two numbers
    // of the viewBox serve.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">)" + square, Vector2(640, 480)},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg height='30px' width='40.5px'>)" + square,
         Vector2(40.5f, 30)},
        {R"(<svg viewBox="0 0 64 32" data-border="4">)" + square, Vector2(64, 32)},
        {R"(<svg width="100%" height="100%" viewBox="0 0 30 20">)" + square, Vector2(30, 20)},
        {R"(<svg width="1in" height="0.5in">)" + square, Vector2(90, 45)},  // at the default 90 dpi
        {R"(<svg stroke-width="3" viewBox="-5 -5 10 12">)" + square, Vector2(10, 12)},
        {R"(<svg>)" + square, std::nullopt},
        {"<rect/>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [svg, size] : cases) {
        const std::optional<SpriteSource> source = SpriteSource::FromSvg(svg);
        // An assertion that ends the test, because the next line reads through the source.
        ASSERT_EQ(source.has_value(), size.has_value()) << svg;
        if (size) EXPECT_EQ(source->size, *size) << svg;
    }
}

TEST_F(WidgetDrawingTest, ManyNewSpritesInOneFrameAreEachPaintedRight) {
    constexpr int COUNT = 24;
    SpriteAtlas::AddProvider([](const std::string& name) -> std::optional<SpriteSource> {
        // The prefix must be checked first, as stoi throws on a name without a number.
        if (!name.starts_with("Tile ")) return {};
        const bool isRed = std::stoi(name.substr(5)) % 2 == 0;
        return SpriteSource::FromSvg(fmt::format(R"(<svg width="10" height="10"><rect width="10" height="10" )"
                                                 R"(fill="{}"/></svg>)",
                                                 isRed ? "#FF0000" : "#0000FF"));
    });
    std::string yaml = "children:\n";
    for (int i = 0; i < COUNT; ++i) {
        // Tiles are at most 22 wide and stand 40 apart from x -460 to 460, so none overlap. The
        // width varies among three values, and neighbours differ in colour, so art swapped between
        // adjacent tiles would show.
        yaml += fmt::format("  T{0}: {{position: [{1}, 0], Sprite: {{sprite: Tile {0}, size: [{2}, 20]}}}}\n", i,
                            i * 40 - 460, 20 + i % 3);
    }
    SpawnWidgets(yaml);
    const Image screen = Capture();
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(PixelAt(screen, {i * 40 - 460, 0}), i % 2 == 0 ? RED : BLUE) << i;
    }
}

TEST_F(WidgetDrawingTest, ABatchPaintsArtAndTextAsTheMainThreadWould) {
    const std::vector<std::string> names = {"Word 1", "Word 2", "Word 3", "Word 4", "Word 5"};
    SpriteAtlas::AddProvider([](const std::string& name) -> std::optional<SpriteSource> {
        if (!name.starts_with("Word ")) return {};
        return SpriteSource::FromSvg(fmt::format(R"(<svg width="120" height="40"><circle cx="20" cy="20" r="15"/>)"
                                                 R"(<text x="40" y="30" font-family="Roboto" font-size="24">{}</text>)"
                                                 R"(</svg>)",
                                                 name));
    });
    constexpr Vector2Int PIXELS{240, 80};
    std::vector<std::shared_ptr<Texture>> textures;
    {
        // The extra block matters: textures asked for during the batch are still empty, and they
        // are filled by the time it has ended.
        const SpriteAtlas::Batch batch;
        for (const std::string& name : names) textures.push_back(SpriteAtlas::GetTexture(name, PIXELS));
        EXPECT_TRUE(textures.front()->image().empty());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Image alone = SpriteAtlas::Find(names[i])->Rasterise(PIXELS);
        // The texture has a margin of one pixel around the art, which the sprite painted alone
        // lacks.
        const Image painted = textures[i]->image().Crop({1, 1, PIXELS.x, PIXELS.y});
        // Two blank images would be equal as well. The circle alone, 30 pixels in radius at this
        // double size, covers about 2,800.
        EXPECT_GT(std::ranges::count_if(alone.pixels(), [](const Pixel& pixel) { return pixel.a > 0; }), 1000);
        EXPECT_TRUE(std::ranges::equal(painted.pixels(), alone.pixels())) << names[i];
    }
}

TEST_F(WidgetDrawingTest, ArtPaintedAheadIsWhatItsSpriteDrawsWith) {
    Screen::setDisplaySize({1920, 1080});  // one and a half pixels a unit
    struct Case {
        std::string sprite;
        Vector2 size;
    };
    SpriteAtlas::AddProvider([](const std::string& name) -> std::optional<SpriteSource> {
        if (name != "Photo") return {};
        return SpriteSource::FromPicture({80, 40}, [] { return Image(64, 32, Pixel{200, 100, 50, 255}); });
    });
    // The last is a picture, which is averaged down to the sprite's size.
    const Case cases[] = {
        {"Frame - Solid", {133, 41}}, {"Frame - Panel", {517, 283}}, {"Frame - Panel", {30, 30}}, {"Photo", {20, 10}}};
    for (const auto& [sprite, size] : cases) {
        const std::shared_ptr<Texture> ahead = SpriteAtlas::PaintAhead(sprite, size, WidgetRoot::pixelsPerUnit());
        ASSERT_TRUE(ahead) << sprite;
        EXPECT_FALSE(ahead->image().empty());
        // Counted before the sprite exists. The count rises if the planned frame holds this very
        // texture, and stays if the sprite was given another.
        const long before = ahead.use_count();
        SpawnWidgets(fmt::format("Sprite: {{sprite: {}, size: [{}, {}]}}", sprite, size.x, size.y));
        Graphics::PlanFrame();
        EXPECT_GT(ahead.use_count(), before) << sprite << " at " << size.x << " × " << size.y;
    }
}

TEST_F(WidgetDrawingTest, APictureDrawnSmallerIsAveragedDownByItsCoverage) {
    int paintings = 0;
    SpriteAtlas::AddProvider([&](const std::string& name) -> std::optional<SpriteSource> {
        if (name != "Halves") return {};
        return SpriteSource::FromPicture({80, 40}, [&] {
            ++paintings;
            Image image(8, 4, RED);
            for (int y = 0; y < 4; ++y) {
                // The right half is three blue columns and one that is fully clear but green
                // underneath.
                for (int x = 4; x < 8; ++x) image.at(x, y) = x == 7 ? Pixel{0, 255, 0, 0} : BLUE;
            }
            return image;
        });
    });
    const auto small = SpriteAtlas::GetTexture("Halves", {2, 1});
    ASSERT_EQ(small->width(), 2);
    EXPECT_EQ(small->image().at(0, 0), RED);
    // Twelve of the sixteen pixels are opaque, so alpha is 255 × 12 / 16 = 191. Colours are
    // weighted by alpha, which keeps the blue pure.
    EXPECT_EQ(small->image().at(1, 0), (Pixel{0, 0, 255, 191}));  // the clear column lends no colour
    EXPECT_FALSE(small->mipmaps);

    const auto large = SpriteAtlas::GetTexture("Halves", {80, 40});
    // A picture isn't enlarged beyond its own 8 pixels, so both larger requests end at the same
    // texture.
    EXPECT_EQ(large->width(), 8);
    EXPECT_EQ(SpriteAtlas::GetTexture("Halves", {160, 80}), large);
    EXPECT_EQ(paintings, 1);
}

TEST_F(WidgetDrawingTest, AMissingSpriteIsLoggedOnce) {
    const GameObject& tree = SpawnWidgets("children: {A: {Sprite: {sprite: Nope}}, B: {Sprite: {sprite: Nope}}}");
    int warnings = 0;
    const int listener = Log::AddListener([&](Log::Level, std::string_view) { ++warnings; });
    // Two sprites planned twice make four lookups of the same name, for one warning. The inspector
    // counts by widget instead and finds both.
    Graphics::PlanFrame();
    Graphics::PlanFrame();
    // The listener writes to a local variable, so it must go before the test ends.
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(SpriteAtlas::missing(), testing::ElementsAre("Nope"));
    EXPECT_EQ(WidgetInspector::MissingSprites(tree).size(), 2u);
}

TEST_F(WidgetDrawingTest, TweensWaitPlayAndEnd) {
    const GameObject& tree = SpawnWidgets(R"(
Widget: {}
PositionTween: {to: [100, 0], duration: 1, delay: 0.5, ease: Linear, enabled: false}
AlphaTween: {duration: 1, style: PingPong, ease: Linear, enabled: false}
)");
    auto& move = *tree.GetComponent<PositionTween>();
    move.Restart();
    tree.GetComponent<AlphaTween>()->Restart();
    // Steps of an eighth of a second add up exactly in binary. After the delay of 0.5, the move
    // has run 0.75 of its second, giving 75. The opacity has gone up to 1 and 0.25 back down.
    RunSeconds(1.25f, 0.125f);
    EXPECT_FLOAT_EQ(tree.transform().localPosition().x, 75);
    EXPECT_FLOAT_EQ(tree.GetComponent<Widget>()->opacity, 0.75f);
    RunSeconds(1, 0.125f);
    EXPECT_EQ(tree.transform().localPosition().x, 100);
    // A tween that has reached its end switches itself off.
    EXPECT_FALSE(move.enabled());

    move.PlayReverse();
    RunSeconds(0.25f, 0.125f);
    // A quarter second back from 100 gives 75, so the delay of 0.5 isn't waited for again.
    EXPECT_FLOAT_EQ(tree.transform().localPosition().x, 75);
}

}  // namespace
}  // namespace vantrel
