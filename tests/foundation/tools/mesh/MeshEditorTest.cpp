/*
 * Checks the mesh builders by their raw vertices, texture coordinates and triangle indices.
 * MeshEditor joins successive vertex pairs into quads, and the ribbon, wall and fence builders
 * turn points along a path into such strips. Index order matters throughout, because it decides
 * which side of a face is visible.
 */
#include <gmock/gmock.h>

#include "foundation/tools/mesh/ContinuousHeightModelMeshEditor.h"
#include "foundation/tools/mesh/HeightPlaneGenerator.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

TEST(MeshEditorTest, PairsBecomeQuadsAndAppendingShiftsIndices) {
    MeshEditor strip(true);
    strip.AddVertices(std::vector<Vector3>(6));
    EXPECT_THAT(strip.triangles, ElementsAre(0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5));

    MeshEditor flipped(false, true);
    // These four vertices arrive while automatic triangles are off and get none. The pair added
    // later joins the last of them, so its quad starts at index 2.
    flipped.AddVertices(std::vector<Vector3>(4));
    flipped.setAutoMakeTriangles(true);
    flipped.AddVertices(std::vector<Vector3>(2));
    EXPECT_THAT(flipped.triangles, ElementsAre(2, 3, 4, 3, 5, 4));

    strip.triangles.clear();
    // Adding changes the left operand itself. Its six vertices shift the incoming indices, so 2
    // becomes 8.
    EXPECT_THAT((strip + flipped).triangles, ElementsAre(8, 9, 10, 9, 11, 10));
    EXPECT_EQ(strip.vertices.size(), 12u);
}

TEST(MeshEditorTest, ARibbonFacesUpMeasuresVAlongItsLeftAndKeepsSectionsApart) {
    ContinuousMeshEditor ribbon(2);
    ribbon.Add({0, 0, 0}, {1, 0, 0});
    ribbon.Add({0, 0, 6}, {1, 0, 9}, true);
    EXPECT_TRUE(IsNear(ribbon.meshEditor.BuildMesh()->normals[0], {0, 1, 0}));

    // Bridge joins the section back to its first pair, 6 long on the left, so v goes from 3 to 6
    // at 2 units per repeat. The second call finds an empty section and adds nothing.
    ribbon.Bridge();
    ribbon.EndSection();
    ribbon.Bridge();
    ribbon.Add({9, 0, 0}, {10, 0, 0});
    EXPECT_EQ(ribbon.meshEditor.UVs,
              (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 3}, {0, 3}, {0, 6}, {1, 6}, {0, 0}, {1, 0}}));
    EXPECT_EQ(ribbon.meshEditor.triangles.size(), 12u);
}

TEST(MeshEditorTest, AProfileIsExtrudedWithItsShadow) {
    ContinuousHeightModelMeshEditor wall({{1, 0, 0}, {1, 1, 0}, {1, 4, 0}}, {{-3, 0, 4}, {-3, 1, 4}, {-3, 4, 4}},
                                         false);
    wall.Add({10, 7, 0}, {1, 0, 0});
    wall.Add({10, 7, 8}, {1, 0, 0});

    const MeshEditor& mesh = wall.meshEditor;
    // The profile point (-3, 1, 4) lies 5 from the path, as 3 and 4 are the sides of a right
    // triangle, so x is 10 - 5. The path's own height of 7 is not added.
    EXPECT_TRUE(IsNear(mesh.vertices.at(7), {5, 1, 8}));
    EXPECT_TRUE(IsNear(mesh.vertices.at(11), {11, 4, 8}));
    // Both directions are divided by the profile height of 4: 8 / 4 along the path and 1 / 4 up.
    EXPECT_EQ(mesh.UVs.at(10), Vector2(2, 0.25f));
    EXPECT_THAT(mesh.triangles, ElementsAre(0, 1, 6, 1, 7, 6, 1, 2, 7, 2, 8, 7));
    EXPECT_TRUE(IsNear(wall.shadowMeshEditor.meshEditor.vertices.at(2), {6.5f, 0.1f, 8}));

    wall.setOutBases({{1, 0, 0}, {1, 1, 0}});
    wall.Add({10, 7, 16}, {1, 0, 0});
    EXPECT_EQ(mesh.vertices.size(), 12u) << "profiles of different lengths add nothing";
}

TEST(MeshEditorTest, ABandsTextureRunsWithTheSideThatItFaces) {
    for (float side : {-1.0f, 1.0f}) {
        HeightPlaneGenerator fence(side > 0);
        fence.height = 2;
        // Half the texture covers a height of 2, so a full repeat is 4 long and the 8 units of
        // fence take 2 repeats. The sign of u follows the side, so the picture is not mirrored
        // when seen from there.
        fence.heightUV = {0.5f, 1};
        fence.AddVertices({0, 0, 10});
        fence.AddVertices({0, 0, 18});

        const std::shared_ptr<Mesh> mesh = fence.BuildMesh();
        EXPECT_TRUE(IsNear(mesh->normals[0], {side, 0, 0}));
        EXPECT_EQ(mesh->uvs, (std::vector<Vector2>{{0, 0.5f}, {0, 1}, {2 * side, 0.5f}, {2 * side, 1}}));
    }
}

}  // namespace
}  // namespace vantrel
