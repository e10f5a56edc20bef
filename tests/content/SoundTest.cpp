/*
 * Renders the clips behind the audio controller's items and measures length, peak, loudness and
 * the jump where the end meets the beginning, so a sound that is silent, clipped or clicking fails
 * under its item's ID.
 */
#include <numeric>
#include <set>

#include "foundation/audio/AudioController.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using SoundTest = EngineTest;

/// The largest step between two neighbours of the first channel, at the seam and everywhere else.
std::pair<float, float> LargestSteps(const std::vector<float>& samples, std::size_t channels) {
    float inside = 0;
    for (std::size_t i = channels; i < samples.size(); i += channels) {
        inside = std::max(inside, std::abs(samples[i] - samples[i - channels]));
    }
    return {std::abs(samples[0] - samples[samples.size() - channels]), inside};
}

TEST_F(SoundTest, NoneIsSilentClipsOrClicks) {
    std::set<const AudioClip*> heard;
    for (const AudioController::Item& item : AudioController::instance()->items) {
        const AudioClip& clip = *item.clips.at(0);
        // Items can share a clip, which is then measured once, under the ID and loop flag of the
        // first item that has it.
        if (!heard.insert(&clip).second) continue;
        SCOPED_TRACE(item.ID);

        const std::vector<float> samples = clip.render();
        const auto count = static_cast<float>(samples.size());
        EXPECT_NEAR(count / static_cast<float>(clip.channels * AudioClip::SAMPLE_RATE), clip.length, 1e-3f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.95f; }));
        EXPECT_GT(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count), 0.04);

        const auto [atSeam, inside] = LargestSteps(samples, clip.channels);
        // A loop's seam may jump by at most 60% of the largest step inside it; a clip played once
        // must end within 0.02 of where it began.
        EXPECT_LE(atSeam, item.loop ? inside * 0.6f : 0.02f);
    }
}

}  // namespace
}  // namespace vantrel
