/*
 * Judges generated shapes by their triangles alone: signed volume, area normals and bounds tell
 * whether a solid is closed, faces outward and keeps its geometry when parts are picked out or a
 * stencil cuts it. Two helpers read corners through the index list, so the checks hold however the
 * vertices are shared.
 */
#include "content/shapes/Shapes.h"

#include <gtest/gtest.h>

#include "content/shapes/Stencil.h"

namespace vantrel {
namespace {

Vector3 Corner(const Shape& shape, std::size_t index) {
    return shape.vertices[shape.indices[index]].position;
}

// The cross product of two edges is twice as long as the triangle's area, hence the half. Its
// direction follows the winding, so a reversed triangle gives the opposite vector. `first` must be
// a multiple of 3.
Vector3 AreaNormal(const Shape& shape, std::size_t first) {
    const Vector3 origin = Corner(shape, first);
    return glm::cross(Corner(shape, first + 1) - origin, Corner(shape, first + 2) - origin) / 2.0f;
}

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
    // An L of 2 x 1 + 1 x 1 = 3 square units, which a thickness of 1 turns into the volume 3
    // expected below.
    const std::vector<Vector3> elbow{{0, 0, 0}, {0, 0, 2}, {0, 1, 2}, {0, 1, 1}, {0, 2, 1}, {0, 2, 0}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Shapes::Box({1, 2, 3}), 6},
        {"reflected box", Shapes::Box({1, 2, 3}).Scale({-1, 1, 1}), 6},
        {"rounded box", Shapes::RoundedBox({1, 2, 3}, 0.1f, 3), 5.95f},
        {"rod pointing down", Shapes::Rod({0, 2, 0}, {0, 0, 0}, 1, 64), 2 * PI},
        {"ellipsoid", Shapes::Ellipsoid({1, 2, 3}, 64), 8 * PI},
        {"concave slab", Shapes::Slab(elbow, 1, 0), 3},
        {"slab drawn the other way", Shapes::Slab({elbow.rbegin(), elbow.rend()}, 1, 0), 3},
    };
    for (const auto& [name, shape, expected] : cases) {
        SCOPED_TRACE(name);
        // Each triangle spans a pyramid with the far point, and a third of the dot product is its
        // signed volume. Over a closed surface the point's position cancels out, and an inside-out
        // solid would come out negative.
        float volume = 0;
        for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
            // Measured from a far point, a hole would add much to the volume.
            volume += glm::dot(AreaNormal(shape, i), Corner(shape, i) - Vector3(7, 8, 9)) / 3;
            // The stored normal has to agree with the winding. Mirroring along one axis reverses
            // the winding, so the reflected box passes only if its triangles are turned back.
            EXPECT_GT(glm::dot(AreaNormal(shape, i), shape.vertices[shape.indices[i]].normal), 0);
        }
        EXPECT_NEAR(volume, expected, expected * 0.01f);
    }
}

TEST(Shapes, PartsOfAShapeKeepTheirTrianglesAndOnlyTheirVertices) {
    const Shape box = Shapes::Box({1, 2, 3});
    // One entry for each vertex of the source shape, reused by both calls below.
    std::vector<std::uint32_t> renumbered(box.vertices.size(), Shape::UNNUMBERED);
    // The second part shares vertices with the first, so it only comes out right if the first cleared its numbers.
    for (const std::vector<int>& triangles : {std::vector{5, 0, 1}, std::vector{1, 2}}) {
        const Shape part = box.Triangles(triangles, renumbered);
        ASSERT_EQ(part.triangleCount(), std::ssize(triangles));
        // Corner i belongs to the requested triangle i / 3. For {5, 0, 1}, i = 4 is corner 1 of
        // triangle 0, so it must equal the box's corner 3 * 0 + 1 = 1.
        for (std::size_t i = 0; i < part.indices.size(); ++i)
            EXPECT_EQ(Corner(part, i), Corner(box, 3 * triangles[i / 3] + i % 3));
        EXPECT_LE(part.vertices.size(), 3 * triangles.size());
        EXPECT_TRUE(std::ranges::all_of(renumbered, [](std::uint32_t index) { return index == Shape::UNNUMBERED; }));
    }
    const Shape top = box.Where([](const Shape::Vertex& vertex) { return vertex.normal.y > 0.5f; });
    // The top of a box is two triangles in one plane, so its height is exactly 0.
    EXPECT_EQ(top.triangleCount(), 2);
    EXPECT_EQ(top.bounds().size().y, 0);
}

TEST(Stencil, CutsExactlyItsOutlineFromTheSideThatFacesIt) {
    const Stencil elbow(Stencil::View::Side, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    const Shape cut = elbow.CutFrom(Shapes::Box({2, 10, 10}));

    // Area vectors of opposite faces cancel, so a cut that also took the far side would not sum to
    // the outline's 3 square units. The bounds then show that no piece lies short of the face at x
    // = 1.
    Vector3 area(0);
    for (std::size_t i = 0; i < cut.indices.size(); i += 3) area += AreaNormal(cut, i);
    EXPECT_NEAR(area.x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(cut.bounds().min.x, 1);
}

}  // namespace
}  // namespace vantrel
