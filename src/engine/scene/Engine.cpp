/*
 * Drives one frame after another and holds the state of a run: pause reasons, posted calls and
 * leftover physics time. A step sets the clock, takes input, runs the game stages unless paused,
 * then draws and destroys. Posted calls are the one part shared between threads, and a mutex
 * guards them.
 */
#include "engine/scene/Engine.h"

#include <mutex>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Overlay.h"
#include "engine/host/Application.h"
#include "engine/host/WallClock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/widgets/WidgetInput.h"

namespace vantrel {

namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
unsigned pauseReasons = 0;
float unspentPhysicsTime = 0;
int runNumber = 0;

void RunPostedCalls() {
    // The list is swapped out so that the calls run without the lock. A call may therefore post
    // another, which runs in the next frame.
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(postedMutex);
        calls.swap(posted);
    }
    for (const auto& call : calls) call();
}

/// Input and the services' answers.
void RunInput(float deltaTime) {
    Engine::frameBegan()(deltaTime);
    InputFeed::BeginFrame();
    RunPostedCalls();
    WidgetInput::Process();
}

void RunPhysics() {
    // Time left over is carried to the next frame. With a step of 0.02 s, a frame of 0.05 s runs
    // two steps and leaves 0.01 s; a shorter frame may run none.
    for (unspentPhysicsTime += Time::deltaTime(); unspentPhysicsTime >= Time::fixedDeltaTime;
         unspentPhysicsTime -= Time::fixedDeltaTime) {
        World::RunPhysicsStep();
        Physics::Step();
    }
}

/// `Started` runs between the stages too, so that nothing is drawn before it has been started.
void RunGame() {
    RunPhysics();
    World::RunEveryFrame();
    Scheduler::RunFrame();
    Animation::StepAll(Time::deltaTime());
    World::RunStarted();
    World::RunAfterFrame();
    World::RunStarted();
    Overlay::BeginFrame();
    World::RunDrawOverlay();
}

/// Drawing and sound.
void RunOutput() {
    AudioSource::StepAll(Time::deltaTime());
    Graphics::DrawFrame();
}

}  // namespace

void Engine::Step(float deltaTime) {
    WallClock::Advance(deltaTime);
    // The wall clock above gets the full length. The game gets a limited one, which also bounds
    // the physics steps that a long frame can cause.
    deltaTime = std::clamp(deltaTime, 0.0f, Time::MAX_FRAME_TIME);
    Time::_deltaTime = isPaused() ? 0 : deltaTime;
    Time::_time += Time::_deltaTime;
    ++Time::_frameCount;

    // Read before the input, which may change the pause. A frame that began paused has a delta of
    // 0, so the game goes on only in the next one.
    const bool wasPaused = isPaused();
    RunInput(deltaTime);
    World::RunStarted();
    const bool isRunning = !wasPaused && !isPaused();
    if (isRunning) RunGame();
    RunOutput();
    if (isRunning) Scheduler::RunEndOfFrame();
    World::RunDestruction();
    if (isRunning) Scenes::RunRequestedLoad();
    World::FreeDestroyed();
}

void Engine::Post(std::function<void()> call) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(call));
}

Event<float>& Engine::frameBegan() {
    static Event<float> event;
    return event;
}

void Engine::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = isPaused();
    const unsigned bit = 1u << static_cast<unsigned>(reason);
    // One bit for each reason. With Background and Covered both set the value is 3; clearing
    // Background leaves 2, so the pause holds and components are told nothing.
    pauseReasons = paused ? pauseReasons | bit : pauseReasons & ~bit;
    if (isPaused() != wasPaused) World::TellPaused(isPaused());
}

bool Engine::isPaused() {
    return pauseReasons != 0;
}

void Engine::Shutdown() {
    // Components must hear of the quit while they still exist.
    World::TellQuitting();
    World::DestroyScene(true);
    World::FreeDestroyed();
}

void Engine::Abandon() {
    World::DestroyScene(true);
    World::FreeDestroyed();
}

void Engine::Start() {
    {
        // Other threads may still be posting while a new run begins.
        const std::lock_guard lock(postedMutex);
        posted.clear();
    }
    InputFeed::Clear();
    Application::ForgetQuit();
    pauseReasons = 0;
    unspentPhysicsTime = 0;
    Scenes::Forget();
    Time::_deltaTime = 0;
    Time::_time = 0;
    Time::_frameCount = 0;
    ++runNumber;
}

int Engine::run() {
    return runNumber;
}

}  // namespace vantrel
