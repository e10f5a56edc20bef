#include "content/shapes/LiveryMap.h"

#include <gtest/gtest.h>

#include "content/shapes/Assembly.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"

namespace vantrel {
namespace {

/// The colour drawn at a point of a mesh's face that looks along `normal`: vertex colour times texel.
Color ColorAt(const Mesh& mesh, const Image& picture, const Vector3& point, const Vector3& normal) {
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const std::array corners{mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
        const Vector3 &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]], &c = mesh.vertices[corners[2]];
        const Vector3 across = glm::cross(b - a, c - a);
        if (glm::dot(glm::normalize(across), normal) < 0.99f || std::abs(glm::dot(point - a, normal)) > 1e-4f) continue;
        const float whole = glm::dot(across, across);
        const float v = glm::dot(glm::cross(point - a, c - a), across) / whole;
        const float w = glm::dot(glm::cross(b - a, point - a), across) / whole;
        if (v < 0 || w < 0 || v + w > 1) continue;
        const Vector3 weights(1 - v - w, v, w);
        Vector2 uv(0);
        Color color(0);
        for (int k = 0; k < 3; ++k) {
            uv += mesh.uvs[corners[k]] * weights[k];
            color += mesh.colors[corners[k]] * weights[k];
        }
        const int x = std::clamp(static_cast<int>(uv.x * picture.width()), 0, picture.width() - 1);
        const int y = std::clamp(static_cast<int>((1 - uv.y) * picture.height()), 0, picture.height() - 1);
        return Color(Vector3(color) * Vector3(picture.at(x, y).ToColor()), 1);
    }
    ADD_FAILURE() << "no face at that point";
    return {};
}

TEST(LiveryMap, FarOffTheMiddleLevelsMarkingsArePaintedOnBothSidesWithoutATriangleMore) {
    // A panel on each side, 10 cm out; the stripe shows from 9 m on, the small mark only close up.
    const auto assembly = ReadAs<Assembly>(Node::Parse(R"(
pieces: [{name: Panel, box: [100, 50, 20], at: [0, 0, 30], upTo: 2}]
livery:
  - {on: [Panel], coat: Accent, outline: [[-40, -5], [40, -5], [40, 5], [-40, 5]]}
  - {on: [Panel], coat: Black, outline: [[-40, 15], [-20, 15], [-20, 20], [-40, 20]], upTo: 0}
)",
                                                       "Panel.yaml"));
    const Detail far{Detail::LEVELS - 1};
    LiveryMap livery;
    const Shape painted = assembly.Build(far, &livery).at("Body");
    EXPECT_EQ(painted.triangleCount(), assembly.Build(far).at("Body").triangleCount());
    ASSERT_FALSE(livery.empty());
    EXPECT_TRUE(assembly.Build({1}, &livery).at("Body").triangleCount() > painted.triangleCount())
        << "nearer levels cut their markings as before";

    const ColorScheme scheme{.main = {0.8f, 0.1f, 0.1f, 1}, .accent = {0.1f, 0.2f, 0.9f, 1}};
    const auto mesh = livery.MeshOf(painted, scheme);
    const auto material = livery.MaterialOf(scheme);
    const Image& picture = material->mainTexture->image();
    const Vector3 out(1, 0, 0), up(0, 1, 0);
    struct Case {
        Vector3 point, normal;
        Color shown;
    };
    for (const auto& [point, normal, shown] : {
             Case{{0.4f, 0, 0.1f}, out, scheme.accent},         // in the stripe
             Case{{-0.4f, 0.02f, -0.3f}, -out, scheme.accent},  // and on the other side
             Case{{0.4f, 0.12f, 0}, out, scheme.main},          // beside it
             Case{{0.2f, 0, 0}, -out, scheme.main},             // inside, which the stripe does not face
             Case{{0.4f, 0.17f, -0.3f}, out, scheme.main},      // the mark that far off is too small to show
             Case{{0.3f, 0.25f, 0}, up, scheme.main},           // the top, which the stripe does not face
         }) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        const Color color = ColorAt(*mesh, picture, point, normal);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(color[channel], shown[channel], 0.02f);
    }
}

}  // namespace
}  // namespace vantrel
