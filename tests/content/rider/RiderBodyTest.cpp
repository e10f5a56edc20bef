#include "content/rider/RiderBody.h"

#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/graphics/Mesh.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class RiderBodyTest : public EngineTest {};

TEST_F(RiderBodyTest, ARingShowsFromItsFinestToItsCoarsestLevel) {
    // Along the pelvis, which runs down: each level ends at a different ring, or has none but the first.
    const auto body = ReadAs<RiderBody>(Node::Parse(R"(
limbs:
  - name: Tail
    area: [0, 0, 1, 1]
    sides: [4, 4, 4]
    rings:
      - {bone: Pelvis, at: 0, size: [1, 1], upTo: 2}
      - {bone: Pelvis, at: 10, size: [1, 1], from: 1, upTo: 1}
      - {bone: Pelvis, at: 30, size: [1, 1], upTo: 0}
)",
                                                    "test"));
    const Skeleton pose;
    const struct {
        int level;
        float length;
    } cases[] = {{0, 0.3f}, {1, 0.1f}, {2, 0}};
    for (const auto& [level, length] : cases) {
        SCOPED_TRACE(level);
        const auto mesh = body.BuildMesh(pose, {level});
        ASSERT_EQ(mesh->triangleCount(), length > 0 ? 8 : 0);
        if (length > 0) EXPECT_NEAR(glm::length(mesh->bounds().size()), length, 0.02f);
    }
}

}  // namespace
}  // namespace vantrel
