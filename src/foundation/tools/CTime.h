#pragma once

#include "engine/scene/Time.h"
#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

/// The game clock: the engine's frame time, scaled and capped. Races, timers and screen animations all step by it.
class CTime final : public SingletonMonoBehaviour<CTime> {
public:
    /// The one clock, made on first use and kept for the whole run.
    static CTime& instance() { return *CachedInstance(); }

    /// Game seconds since the current scene was loaded.
    float realtimeSinceStartup = 0;
    /// The longest step that the game accepts, seconds.
    float maximumAllowedTimestep = 0.017f;
    /// 0 freezes game time.
    float timeScale = 1;

    /// This frame's step in game seconds, worked out afresh at every call. The last one is kept in `_deltaTime`.
    static float deltaTime() {
        CTime& clock = instance();
        clock._deltaTime = std::min(Time::deltaTime() * clock.timeScale, clock.maximumAllowedTimestep);
        return clock._deltaTime;
    }
    /// Overwrites the kept step only: the next read works it out again.
    static void setDeltaTime(float step) { instance()._deltaTime = step; }

    static float fixedDeltaTime() { return Time::fixedDeltaTime * instance().timeScale; }

    float frameRateLimit() const { return 1 / maximumAllowedTimestep; }
    void setFrameRateLimit(float framesPerSecond) { maximumAllowedTimestep = 1 / framesPerSecond; }

private:
    /// The last step worked out, game seconds.
    float _deltaTime = 0;

    void OnInstance() override;
    void EveryFrame() override { realtimeSinceStartup += deltaTime(); }
    bool runsFirst() const override { return true; }
    /// Objects still read and reset the clock while they are destroyed, so it stays available to the end.
    void ApplicationQuitting() override {}
};

}  // namespace vantrel
