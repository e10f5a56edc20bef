#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "support/AllocationCount.h"

namespace vantrel {

/// The registered game with no window and no scene, a fixed seed, a set wall clock and an empty data folder.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.f;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count, float deltaTime = FRAME);
    static void RunSeconds(float seconds, float deltaTime = FRAME);

    /// Writes a file, named with its extension, that is found before the game's own assets.
    void WriteAsset(const std::string& path, const std::string& text) const;
    /// Instantiates a template given as text.
    GameObject& Spawn(const std::string& yaml);

    /// A scratch folder that goes with the test. The data folder lies in it.
    const std::string folder;
};

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f);

}  // namespace vantrel
