/*
 * Checks the small helpers for ground-plane geometry, number and path text, line handling and lap
 * times through tables of inputs and expected results, then two components on spawned objects. The
 * plain helpers need no engine, so they use TEST, while the component tests use the engine
 * fixture.
 */
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "foundation/tools/ColorTool.h"
#include "foundation/tools/GameObjectTool.h"
#include "foundation/tools/LapTime.h"
#include "foundation/tools/TransformHelper.h"
#include "foundation/tools/TuneUp_MonoBehaviour.h"
#include "foundation/tools/VariableTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "foundation/tools/stringTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

// The member's name is worked out at compile time, so a wrong result stops the build.
static_assert(VariableTool::GetVariableName<&LapTime::sTime>() == "sTime");

TEST(Tools, GroundPlaneGeometryIsSeenFromAbove) {
    using namespace Vector3Tool;
    EXPECT_TRUE(IsLeftZ(left, zero, forward));
    // A point on the line itself, as back is here, does not count as left.
    EXPECT_FALSE(IsLeftZ(back, zero, forward));
    EXPECT_NEAR(AngleSigned(forward, right, up), 90, 1e-4f);
    EXPECT_TRUE(InRectangleZ({0.2f, 9, 0.7f}, zero, right, {1, 0, 1}, forward));
    EXPECT_FALSE(InRectangleZ({1.5f, 0, 0.5f}, zero, right, {1, 0, 1}, forward));

    // The height of 7 must survive: the intersection is solved in x and z, and y is left as the
    // caller set it.
    Vector3 point(0, 7, 0);
    EXPECT_FALSE(IntersectionZ(zero, right, forward, {1, 0, 1}, point)) << "parallel";
    EXPECT_TRUE(IntersectionZ(zero, {2, 0, 0}, {2, 0, -1}, {2, 0, 1}, point)) << "touching at an end";
    EXPECT_EQ(point, Vector3(2, 7, 0));
    EXPECT_TRUE(std::isfinite(Vector3Tool::random().x));
}

TEST(Tools, TextsComeOutAsShown) {
    // Rounding to one decimal drops a trailing zero and the minus sign of a zero. 0.35f is stored
    // slightly below 0.35 and still has to give 0.4. Colour parts are cut, not rounded: 0.5 * 255
    // = 127.5 gives 127. Remove repeats until nothing is left to find, so "aabb" becomes "ab" and
    // then empty, and an empty search text must not loop. Substring looks for its brackets after
    // the key, which skips "[x]".
    const std::pair<std::string, const char*> cases[] = {
        {SingleTool::ToStringN_(12), "12"},
        {SingleTool::ToStringN_(0.04f), "0"},
        {SingleTool::ToStringN_(-0.04f), "0"},
        {SingleTool::ToStringN_(0.35f), "0.4"},
        {SingleTool::ToStringN_(-1234.56f), "-1,234.6"},
        {DoubleTool::ToStringN_(999999.96), "1,000,000"},
        {Int32Tool::ToStringN0(-100), "-100"},
        {ColorTool::ToIntString(ColorTool::ToInt({1, 0.5f, 0, 1})), "RGBA(255, 127, 0, 255)"},
        {stringTool::Remove("aabb", "ab"), ""},
        {stringTool::Remove("aabb", ""), "aabb"},
        {stringTool::RemoveLastChars("000", '0'), ""},
        {*stringTool::Substring("[x] k=[v];", "k", "[", "]"), "v"},
        {stringTool::RemoveExtension("a/b.txt"), "a/b"},
        {stringTool::GetExtension("a.b/c"), ""},
        {stringTool::GetDirectoryName("c"), "c"},
        {stringTool::GetFilename("a\\b.c.d"), "b.c"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Tools, LinesAreSplitAndIndented) {
    // The empty piece between two separators is kept and indented too. A closing brace stands at
    // its opener's level, and the surplus one at the end stays at zero instead of going negative.
    std::vector<std::string> lines = stringTool::Split("{;a;;};}", ";");
    stringTool::MakeBraceIndentation(lines, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"{", "  a", "  ", "}", "}"}));
    EXPECT_EQ(stringTool::LastLineIndexOf(lines, "}"), 4);
    EXPECT_EQ(stringTool::LastLineIndexOf(lines, "}", 5), -1);
}

TEST(LapTime, ReadsAsAClock) {
    // Rounding to milliseconds comes before the split into fields, so 59.9996 carries into the
    // minutes. A full day wraps to zero, and NAN reads as zero. The two-digit form cuts instead:
    // 61.239 ends in .23. Differences carry a sign even at zero and leave out empty minutes.
    const std::pair<std::string, const char*> cases[] = {
        {LapTime(59.9996f).sTime, "01:00.000"},     {LapTime(0.0005f).sTime, "00:00.001"},
        {LapTime(3723.5f).sTime, "01:02:03.500"},   {LapTime(86400).sTime, "00:00.000"},
        {LapTime(NAN).sTime, "00:00.000"},          {LapTime::ToHHMMSSmmString(61.239f), "01:01.23"},
        {LapDiffTime(0).sTime, "+00.000"},          {LapDiffTime(-75.1f).sTime, "-01:15.100"},
        {LapDiffTime(3605).sTime, "+01:00:05.000"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_TRUE(LapTime().Copy(LapTime()).record);
}

using ObjectToolsTest = EngineTest;

TEST_F(ObjectToolsTest, OffsetsStartFromTheDefaultPoseEachTime) {
    auto& helper =
        *Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], TransformHelper: }").GetComponent<TransformHelper>();
    // Each call starts from the spawned pose, so two moves of 2 end at 1 + 2 = 3, not 5. The yaw
    // of 90 turns the local z offset into x.
    for (int i = 0; i < 2; ++i) helper.TranslateFixed(0, 0, 2);
    EXPECT_TRUE(IsNear(helper.transform().localPosition(), {3, 0, 0}));
    for (int i = 0; i < 2; ++i) helper.RotateFixed(30, 0, 0);
    EXPECT_TRUE(IsNear(helper.transform().localEulerAngles(), {30, 90, 0}, 1e-3f));
    EXPECT_EQ(GameObjectTool::InstantiateResources("Nothing/Here", false), nullptr);
}

TEST_F(ObjectToolsTest, SiblingsAreFetchedOnlyWhenAsked) {
    GameObject& object = GameObject::Create("Lamp");
    const Light& light = object.AddComponent<Light>();
    auto& siblings = object.AddComponent<TuneUp_MonoBehaviour>();
    siblings.OnDrawGizmos();
    EXPECT_FALSE(siblings.light);

    // The switch allows one fetch and clears itself; the renderer stays empty because the object
    // has none.
    siblings.updateTuneUpMonoBehaviour = true;
    siblings.OnDrawGizmos();
    EXPECT_EQ(siblings.light.get(), &light);
    EXPECT_FALSE(siblings.renderer || siblings.updateTuneUpMonoBehaviour);
}

}  // namespace
}  // namespace vantrel
