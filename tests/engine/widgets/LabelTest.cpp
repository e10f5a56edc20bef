/*
 * Follows a label from its marked-up text through layout and raster to the pixels on screen. Many
 * tests compare the running totals of layouts and rasters before and after a step, which shows
 * whether work was repeated, shared or avoided. Those totals are kept for all labels together, so
 * the starting values are read just before the step under test. The raster itself is reached
 * through Prepare, and the inspector is checked for what it reports about labels in view.
 */
#include "engine/widgets/Label.h"

#include "engine/graphics/Texture.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/WidgetDrawing.h"
#include "engine/widgets/WidgetInspector.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

constexpr const char* SENTENCE = "Brake before the bend and open the throttle on the way out";

class LabelTest : public WidgetTest {
protected:
    // Labels made earlier in a test stay on screen, since each call spawns a tree of its own.
    Label& MakeLabel(const std::string& fields, const std::string& text = SENTENCE) {
        Label& label = *SpawnWidgets("Label: {" + fields + "}").GetComponent<Label>();
        label.setText(text);
        return label;
    }

    // Counts over the whole screen. The threshold leaves out the faintest edge pixels, and red
    // serves as brightness because the text is white.
    static int InkedPixels() {
        return static_cast<int>(std::ranges::count_if(Capture().pixels(), [](Pixel pixel) { return pixel.r > 32; }));
    }
};

TEST(MarkupTest, KnowsOnlyBoldAndColours) {
    const Markup markup = Markup::Parse("a[b]b[FF1C1C]c[/b]d [x] [12345G] [GameData] [");
    EXPECT_EQ(markup.text, "abcd [x] [12345G] [GameData] [");
    // The spans are "b" in bold, "c" in bold and red, and the rest. The last runs to the end
    // because no tag closes the colour. Brackets that hold neither a known tag nor six hex digits
    // stay in the text.
    ASSERT_EQ(markup.spans.size(), 3u);
    EXPECT_TRUE(markup.spans[0].bold && !markup.spans[0].rgb);
    EXPECT_TRUE(markup.spans[1].bold && markup.spans[1].rgb == 0xFF1C1Cu);
    EXPECT_FALSE(markup.spans[2].bold);
    EXPECT_EQ(markup.spans[2].end, markup.text.size());
}

TEST_F(LabelTest, EachOverflowModeFitsTheTextItsOwnWay) {
    const Label& free = MakeLabel("");
    EXPECT_EQ(free.layout().lineCount(), 1);
    EXPECT_GT(free.width(), 500);

    // A height of 0 leaves the label free to grow downwards, by whole lines.
    const Label& wrapped = MakeLabel("size: [200, 0]");
    EXPECT_EQ(wrapped.width(), 200);
    EXPECT_GT(wrapped.layout().lineCount(), 2);
    EXPECT_EQ(wrapped.height(), wrapped.layout().lineCount() * free.height());

    // With both sides fixed, the font shrinks until the text fits.
    Label& shrunk = MakeLabel("size: [200, 40]");
    EXPECT_LT(shrunk.layout().format().size, shrunk.fontSize());
    EXPECT_FALSE(shrunk.overflows());
    shrunk.SetNaturalSize();
    EXPECT_EQ(shrunk.size(), free.size());
    EXPECT_EQ(shrunk.layout().format().size, shrunk.fontSize());

    // Here the font keeps its size, and what doesn't fit in two lines is cut.
    const Label& cut = MakeLabel("size: [200, 60], overflow: Ellipsis");
    EXPECT_EQ(cut.layout().lineCount(), 2);
    EXPECT_TRUE(cut.overflows());

    // The word is too wide for 120 units, and must shrink to fit rather than split over two lines.
    EXPECT_EQ(MakeLabel("size: [120, 80]", "Weltrekordrennen").layout().lineCount(), 1) << "a word was broken";
}

TEST_F(LabelTest, DrawsBrokenAndHugeTexts) {
    Label& label = MakeLabel("");
    // The first ends in bytes that are no valid UTF-8. The third needs its length given, or it
    // would stop at the zero byte. The last has no place to break.
    for (const std::string& text : {std::string("ab\xFF\xC3"), std::string("[b]never closed[FF00"),
                                    std::string("a\0b", 3), std::string(3000, 'W')}) {
        label.setText(text);
        EXPECT_GT(InkedPixels(), 0) << text.substr(0, 20);
    }
}

TEST_F(LabelTest, DoesNoTextWorkUntilSomethingThatMattersChanges) {
    Label& label = MakeLabel("size: [300, 40]");
    Capture();
    const TextLayout::Statistics before = TextLayout::statistics();

    label.setText(SENTENCE);
    label.setColor({1, 0, 0, 0.5f});
    // Colour and position, even a fractional one, are applied when drawing and don't touch the
    // raster.
    label.transform().setLocalPosition({10.3f, 20, 0});
    RunFrames(5);
    Capture();
    EXPECT_EQ(TextLayout::statistics().layouts, before.layouts);
    EXPECT_EQ(TextLayout::statistics().rasters, before.rasters);

    Screen::SetResolution(1920, 1080);
    Capture();
    EXPECT_EQ(TextLayout::statistics().layouts, before.layouts);
    // More pixels a unit call for a new raster, but the line breaks are measured in units and
    // stand.
    EXPECT_EQ(TextLayout::statistics().rasters, before.rasters + 1);
}

TEST_F(LabelTest, LabelsOfTheSameTextAndLookShareTheirWorkUntilOneChanges) {
    const TextLayout::Statistics before = TextLayout::statistics();
    Label& first = MakeLabel("style: Number", "0/12");
    Label& second = MakeLabel("style: Number", "0/12");
    MakeLabel("style: Heading", "0/12");
    Capture();
    // Three labels but two looks, so two layouts and two rasters.
    EXPECT_EQ(TextLayout::statistics().layouts, before.layouts + 2);
    EXPECT_EQ(TextLayout::statistics().rasters, before.rasters + 2);

    const std::shared_ptr<Texture> shared = second.Prepare(WidgetRoot::pixelsPerUnit())->material.mainTexture;
    // A copy, because the texture would show the new pixels if it were painted over.
    const Image sharedPixels = shared->image();
    first.setText("12/12");
    Capture();
    EXPECT_EQ(second.Prepare(WidgetRoot::pixelsPerUnit())->material.mainTexture, shared);
    EXPECT_NE(first.Prepare(WidgetRoot::pixelsPerUnit())->material.mainTexture, shared);
    EXPECT_TRUE(std::ranges::equal(shared->image().pixels(), sharedPixels.pixels())) << "the shared raster was redrawn";
}

TEST_F(LabelTest, ALabelThatKeepsChangingPaintsIntoARasterOfItsOwn) {
    Label& clock = MakeLabel("style: Number", "00:00.000");
    // This is the text the clock will read at its fifth step, when sharing would be tempting.
    Label& still = MakeLabel("style: Number", "00:00.083");
    const auto rasterOf = [](Label& label) { return label.Prepare(WidgetRoot::pixelsPerUnit())->material.mainTexture; };
    std::vector<std::shared_ptr<Texture>> rasters;
    for (const char* time : {"00:00.016", "00:00.033", "00:00.050", "00:00.066", "00:00.083", "00:00.100"}) {
        clock.setText(time);
        Capture();
        // Keeping the pointers keeps the textures alive, so a new one can't take the address of an
        // old one and pass for it.
        rasters.push_back(rasterOf(clock));
    }
    // Its first texts may be shared; from then on it paints over one raster, and shares it with no one.
    EXPECT_EQ(rasters[3], rasters[4]);
    EXPECT_EQ(rasters[4], rasters[5]);
    EXPECT_NE(rasterOf(still), rasters[4]) << "the other label took the clock's raster when it read the same";
    const Image stillPixels = rasterOf(still)->image();
    // If the two shared a raster, this change would show up in the other label.
    clock.setText("00:00.116");
    Capture();
    EXPECT_TRUE(std::ranges::equal(rasterOf(still)->image().pixels(), stillPixels.pixels()));
}

TEST_F(LabelTest, DrawingASampleAheadLeavesTheLabelAsItWas) {
    Label& label = MakeLabel("size: [300, 40], style: Heading");
    Capture();
    const TextLayout::Statistics before = TextLayout::statistics();

    label.DrawAhead("0/36 ABC", 2);
    EXPECT_EQ(TextLayout::statistics().layouts, before.layouts + 1);
    EXPECT_EQ(TextLayout::statistics().rasters, before.rasters + 1);
    // The label's own layout and raster must have outlived the sample, so drawing it again adds
    // nothing.
    Capture();
    EXPECT_EQ(TextLayout::statistics().layouts, before.layouts + 1);
    EXPECT_EQ(TextLayout::statistics().rasters, before.rasters + 1);
    EXPECT_EQ(label.text(), SENTENCE);
}

TEST_F(LabelTest, MarkupColoursAreNotTintedByTheLabels) {
    MakeLabel("color: '#0000FF', fontSize: 60", "H[FF0000]H");
    const Image screen = Capture();
    EXPECT_GT(std::ranges::count(screen.pixels(), Pixel{0, 0, 255, 255}), 100);
    // Multiplying red by the label's blue would give black, so pure red pixels show that the
    // markup colour replaces the tint.
    EXPECT_GT(std::ranges::count(screen.pixels(), Pixel{255, 0, 0, 255}), 100);
}

TEST_F(LabelTest, TypewriterUncoversTheText) {
    Label& label = MakeLabel("size: [200, 0]");
    const int whole = InkedPixels();
    label.gameObject().AddComponent<Typewriter>();
    // No time has passed yet, so no letter is uncovered.
    EXPECT_EQ(InkedPixels(), 0);
    RunSeconds(0.75f);
    const int half = whole / 2;
    // Letters differ in how much ink they hold, so half the time gives roughly half the pixels.
    const int slack = whole / 6;
    EXPECT_NEAR(InkedPixels(), half, slack);
    RunSeconds(1);
    EXPECT_EQ(InkedPixels(), whole);
}

TEST_F(LabelTest, InspectorSeesWhatLeavesItsFrameAndSkipsWhatIsHidden) {
    SpawnWidgets(R"(
children:
  Fits: {template: Kit/Button, position: [-400, 200], children: {Text: {Label: {text: "[b]Fits"}}}}
  Plate: {Sprite: {sprite: Frame - Round, size: [60, 40]}, children: {Text: {Label: {text: Sticks out of it}}}}
  Edge: {position: [630, 0], Label: {text: Off the screen}}
  Tiny: {position: [0, -200], Label: {text: Squeezed, size: [50, 20]}}
  Faded: {Widget: {opacity: 0}, children: {Text: {Label: {text: Faded}}}}
  Window: {Panel: {clipping: Inside, clipSize: [50, 50]}, children: {Text: {position: [0, 90], Label: {text: Gone}}}}
)");
    // Four of the six are reported. Faded is fully transparent, and Gone at y 90 lies outside a
    // window that reaches to 25.
    const auto labels = WidgetInspector::VisibleLabels();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, "Fits");
    // The inspector counts from the top left of the screen: 640 - 400 = 240 across and 360 - 200 =
    // 160 down.
    EXPECT_TRUE(IsNear({labels[0].rect.center(), 0}, {240, 160, 0}, 2));
    EXPECT_FALSE(labels[0].leavesFrame);
    EXPECT_TRUE(labels[1].leavesFrame);
    EXPECT_TRUE(labels[2].leavesFrame);
    EXPECT_FALSE(labels[0].isTooSmall);
    EXPECT_TRUE(labels[3].isTooSmall);
}

}  // namespace
}  // namespace vantrel
