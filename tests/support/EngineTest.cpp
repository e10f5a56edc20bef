#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "engine/assets/Resources.h"
#include "engine/host/AdvertSdk.h"
#include "engine/host/AnalyticsSdk.h"
#include "engine/host/AndroidBridge.h"
#include "engine/host/Application.h"
#include "engine/host/DrawingDevice.h"
#include "engine/host/GameServiceSdk.h"
#include "engine/host/Host.h"
#include "engine/host/HttpClient.h"
#include "engine/host/InputDevices.h"
#include "engine/host/NotificationCenter.h"
#include "engine/host/Screen.h"
#include "engine/host/SoundOutput.h"
#include "engine/host/UrlOpener.h"
#include "engine/host/VideoDecoder.h"
#include "engine/host/WallClock.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/ui/UI.h"
#include "support/ScratchFolder.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

/// `VANTREL_TEST_SEED` draws the random numbers of every test from another seed, to see how much a result owes to luck.
std::uint64_t TestSeed() {
    const char* seed = std::getenv("VANTREL_TEST_SEED");
    return seed != nullptr && *seed != 0 ? std::strtoull(seed, nullptr, 10) : 1;
}

/// A fresh process has none of them; the cases install what they need.
void RemovePlatformStandIns() {
    Host::Install<AdvertSdk>(nullptr);
    Host::Install<AnalyticsSdk>(nullptr);
    Host::Install<AndroidBridge>(nullptr);
    Host::Install<DrawingDevice>(nullptr);
    Host::Install<GameServiceSdk>(nullptr);
    Host::Install<HttpClient>(nullptr);
    Host::Install<InputDevices>(nullptr);
    Host::Install<NotificationCenter>(nullptr);
    Host::Install<SoundOutput>(nullptr);
    Host::Install<UrlOpener>(nullptr);
    Host::Install<VideoDecoder>(nullptr);
}

}  // namespace

EngineTest::EngineTest() : folder(MakeScratchFolder()) {
    // Cases may run one after another in one process: begin each with what a fresh process has.
    Engine::Start();
    Brenth::PlayerPrefs::Close();
    PlayerPrefsTool::category.clear();
    UI::stack.clear();
    UI::pool.clear();
    UI::focus = {};
    UI::rootChannel = UI::RootChannel::_2D;
    RemovePlatformStandIns();
    Screen::setDisplaySize({1280, 720});
    Screen::ClearResolution();
    Application::SetLocale("");
    ScreenTool::Refresh();
    fs::create_directory(folder + "/data");
    Application::setPersistentDataPath(folder + "/data");
    Resources::AddFolder(folder + "/assets");
    Random::Seed(TestSeed());
    WallClock::Set(*DateTime::Parse("2026-03-11 12:00:00"));
    RegisterGame();
}

EngineTest::~EngineTest() {
    Engine::Shutdown();
    // Also for the cases after this one that do without the fixture.
    RemovePlatformStandIns();
    std::error_code error;
    fs::remove_all(folder, error);
}

void EngineTest::RunFrames(int count, float deltaTime) {
    for (int frame = 0; frame < count; ++frame) Engine::Step(deltaTime);
}

void EngineTest::RunSeconds(float seconds, float deltaTime) {
    RunFrames(static_cast<int>(std::lround(seconds / deltaTime)), deltaTime);
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) const {
    const fs::path file = fs::path(folder) / "assets" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

GameObject& EngineTest::Spawn(const std::string& yaml) {
    // Templates are kept by path for the whole process, so the count goes on from case to case.
    static int spawned = 0;
    const std::string path = "Spawned" + std::to_string(++spawned);
    WriteAsset(path + ".yaml", yaml);
    return Instantiate(*Resources::LoadTemplate(path));
}

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace vantrel
