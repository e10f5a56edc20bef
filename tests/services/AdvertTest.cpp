/*
 * Plays adverts through the helper on top of the local advert cards and checks the results and the
 * timing of loads. The fixture installs an SDK whose loads can be made to fail and which notes
 * when rewarded loads are asked for. Each request adds its answer to one list, so a lost or
 * doubled answer shows in the final comparison.
 */
#include <gmock/gmock.h>

#include "desktop/services/LocalAdverts.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "services/ads/AdvertHelper.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

/// The real cards, with loads that can fail.
class FlakyAdverts final : public LocalAdverts {
public:
    bool failsToLoad = false;
    std::vector<long> rewardedLoadSeconds;

    void Load(Format format, const std::string& unit) override {
        if (format == Format::Rewarded) rewardedLoadSeconds.push_back(std::lround(Time::time()));
        // A failure is raised later, not inside the call, so the caller has returned from Load
        // before it hears of it.
        failsToLoad ? RaiseLater(EventsOf(format).loadFailed) : LocalAdverts::Load(format, unit);
    }
};

class AdvertTest : public EngineTest {
protected:
    AdvertTest() { Host::Install<AdvertSdk>(sdk); }

    void Play(bool reward) {
        AdvertHelper::instance()->Play(reward, [this](AdvertResult result) { results.push_back(result); });
    }

    static void CloseAfter(float seconds) {
        RunSeconds(seconds);
        EXPECT_TRUE(Engine::isPaused());
        // Key down and key up are both queued before the frames run, and the frames then close the
        // card.
        for (const bool isDown : {true, false}) InputFeed::SetKey(Key::Escape, isDown);
        RunFrames(5);
        EXPECT_FALSE(Engine::isPaused());
    }

    std::shared_ptr<FlakyAdverts> sdk = std::make_shared<FlakyAdverts>();
    std::vector<AdvertResult> results;
};

TEST_F(AdvertTest, EachRequestGetsOneResult) {
    using enum AdvertResult;
    Play(true);
    EXPECT_THAT(results, ElementsAre(NoInitialize)) << "at once";
    RunFrames(2);

    // A rewarded card closed after 6 seconds is complete and after 4 is skipped; a plain one
    // counts as complete even after 0.1.
    for (const auto& [reward, seconds] : {std::pair(true, 6.0f), {true, 4.0f}, {false, 0.1f}}) {
        Play(reward);
        CloseAfter(seconds);
    }
    Play(true);
    // The card stays open and is closed after 6 seconds, which would normally give Complete. The
    // request has been answered with Fail by then and must not be answered twice.
    sdk->rewarded.displayFailed();
    CloseAfter(6);
    EXPECT_THAT(results, ElementsAre(NoInitialize, Complete, Skip, Complete, Fail));
}

TEST_F(AdvertTest, FailedLoadsWaitTwiceAsLongEachTimeUntilOneSucceeds) {
    sdk->failsToLoad = true;
    AdvertHelper::instance()->Alive();
    RunSeconds(10);
    sdk->failsToLoad = false;
    RunSeconds(10);
    sdk->rewarded.loadFailed();
    RunSeconds(10);
    // The waits are 2, 4 and 8 seconds, so the load at 14 is the first to succeed. The failure
    // raised at 20 is retried at 22: success has put the wait back to 2, as a further doubling to
    // 16 would fall after the end of the run.
    EXPECT_THAT(sdk->rewardedLoadSeconds, ElementsAre(0, 2, 6, 14, 22));
}

}  // namespace
}  // namespace vantrel
