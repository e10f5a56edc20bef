/*
 * Checks the helpers for building and inspecting content: a byte queue, line files, asset paths, a
 * finder of objects by path, and gizmo drawing. The cases are independent of each other and share
 * just the engine fixture, which gives them a folder and a way to spawn objects from text. Those
 * on files and bytes compare exact contents, while the gizmo case follows a drawn shape from a
 * component's callback to the mesh in the planned frame.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/graphics/Gizmos.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "foundation/tools/AssetTool.h"
#include "foundation/tools/AuthoringComponents.h"
#include "foundation/tools/BufferControl.h"
#include "foundation/tools/FileTool.h"
#include "foundation/tools/GameObjectFinder.h"
#include "foundation/tools/GizmosTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::Optional;
using AuthoringToolsTest = EngineTest;

TEST_F(AuthoringToolsTest, BytesLeaveTheQueueAcrossBuffersOrNotAtAll) {
    BufferControl queue;
    // The second argument says how many of the bytes count, so the 99 never enters the queue. A
    // count of zero in the next line adds nothing.
    queue.AddBuffer(BufferControl::Bytes{1, 2, 3, 99}, 3);
    queue.AddBuffer(BufferControl::Bytes{99}, 0);
    queue.AddBufferNoCopy({4, 5, 6, 7, 8});

    // Three bytes come from the first buffer and one from the next. That leaves 5 to 8, so asking
    // for five fails and must take none of them.
    EXPECT_THAT(queue.GetBuffer(4), Optional(ElementsAre(1, 2, 3, 4)));
    EXPECT_FALSE(queue.GetBuffer(5));
    EXPECT_FALSE(queue.IsHaveBuffer(0));
    // A count beyond the buffer's end is cut to its real length, here one byte, which makes up the
    // five asked for below.
    queue.AddBuffer(BufferControl::Bytes{9}, 50);
    EXPECT_THAT(queue.GetBuffer(5), Optional(ElementsAre(5, 6, 7, 8, 9)));
    EXPECT_EQ(queue.GetAllBufferLength(), 0);
}

TEST_F(AuthoringToolsTest, LinesSurviveAFileInAnyEncoding) {
    const std::string path = folder + "/lines.txt";
    // A file that is not there gives no list, unlike an empty one, which gives a list of one empty
    // line.
    EXPECT_FALSE(FileTool::File2List(path));

    std::ofstream(path) << "a\r\n\nb\n\r\n";
    // Blank lines at the end are dropped, but the one between "a" and "b" stays.
    EXPECT_THAT(FileTool::File2List(path), Optional(ElementsAre("a", "", "b")));
    for (const char* empty : {"", "\n\r\n"}) {
        std::ofstream(path) << empty;
        EXPECT_THAT(FileTool::File2List(path), Optional(ElementsAre(""))) << "an empty file is one empty line";
    }

    ASSERT_TRUE(FileTool::List2File(path, {"é", "x"}, "UTF-16LE"));
    // Twelve bytes are six two-byte units, which fits each letter followed by a carriage return
    // and a newline, with no byte order mark.
    EXPECT_EQ(std::filesystem::file_size(path), 12u);
    EXPECT_THAT(FileTool::File2List(path, "UTF-16LE"), Optional(ElementsAre("é", "x")));
}

TEST_F(AuthoringToolsTest, PathsAreCorrected) {
    // The slash in front goes, double slashes become one, and a slash is put at the end.
    EXPECT_EQ(AssetTool::CorrectPath("/a//b"), "a/b/");
    EXPECT_FALSE(AssetTool::CorrectPath(""));
    EXPECT_EQ(AssetTool::GetPath("a/", "b.png", false), "Assets/a/b.png");
    // With the last argument true, the path starts at the root folder of the project. An empty
    // folder adds no slash of its own.
    EXPECT_EQ(AssetTool::GetPath("", "b.png", true), AssetTool::rootFullPath() + "Assets/b.png");
}

TEST_F(AuthoringToolsTest, TheFinderListsInactiveChildrenOfActiveRootsOnly) {
    Spawn("children: {Lamp: {active: false, BillboardCapture: {imageWidth: 64}}}").name = "Town";
    Spawn("{active: false, BillboardCapture: {}}").name = "Cellar";

    GameObjectFinder finder;
    // An object's path begins with its root's name. The lamp is inactive itself but its root is
    // active, so it is listed; "Cellar" is an inactive root and is not.
    EXPECT_EQ(finder.Update().Find<BillboardCapture>("Town/Lamp")->imageWidth, 64);
    EXPECT_FALSE(finder.Find("Cellar"));
    EXPECT_EQ(GameObjectFinder::FindAll<BillboardCapture>().size(), 1u);
    finder.Remove("Town/Lamp");
    EXPECT_FALSE(finder.Find("Town/Lamp"));
}

TEST_F(AuthoringToolsTest, TheMainCameraShowsTheLastPassOfGizmos) {
    struct Marker : Component {
        // The rectangle is x, y, width and height, laid flat on the ground: x runs from 1 to 1 + 3
        // = 4, and y becomes z, from 2 to 2 + 4 = 6.
        void OnDrawGizmos() override { GizmosTool::DrawRectangle({1, 2, 3, 4}); }
    };
    GameObject::Create("Marker").AddComponent<Marker>();
    Spawn("{position: [0, 5, 0], Camera: {isMain: true}}");
    // The second pass has to replace the lines of the first. If they piled up, there would be
    // eight and not the four sides of one rectangle.
    Gizmos::RunPass();
    Gizmos::RunPass();

    EXPECT_EQ(Gizmos::lines().size(), 4u);
    // at() throws when there is no view or nothing transparent to draw, so the case fails clearly
    // and does not read past the end.
    const Bounds drawn = Graphics::PlanFrame().views.at(0).transparent.at(0).mesh->bounds();
    EXPECT_TRUE(IsNear(drawn.min, {1, 0, 2}, 0.05f));
    EXPECT_TRUE(IsNear(drawn.max, {4, 0, 6}, 0.05f));
}

}  // namespace
}  // namespace vantrel
