// Under the thread sanitizer too: the renderer stands on the engine alone.
#include "desktop/sound/ClipRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <mutex>
#include <string>

namespace vantrel {
namespace {

std::shared_ptr<const AudioClip> ClipOf(std::function<std::vector<float>()> render) {
    return std::make_shared<AudioClip>(AudioClip{1, 1, std::move(render)});
}

TEST(ClipRenderer, GivesEachClipItsOwnSamplesInSixteenBitsAndClampsTheLoudOnes) {
    constexpr int CLIPS = 40;
    ClipRenderer renderer;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    std::vector<std::future<ClipRenderer::Samples>> rendered;
    for (int i = 0; i < CLIPS; ++i) {
        // The clip's own buffer, written on the renderer's thread and read on this one.
        clips.push_back(ClipOf([i] { return std::vector<float>{-2, -1, 0, 0.5f, 1, 3, i / 100.0f}; }));
        rendered.push_back(renderer.Enqueue(clips.back()));
    }
    for (int i = 0; i < CLIPS; ++i) {
        const auto quiet = static_cast<std::int16_t>(i / 100.0f * 32767);
        EXPECT_EQ(rendered[i].get(), (ClipRenderer::Samples{-32767, -32767, 0, 16383, 32767, 32767, quiet})) << i;
    }
}

TEST(ClipRenderer, AHurriedClipIsRenderedBeforeThoseThatCameEarlier) {
    ClipRenderer renderer;
    std::latch started(1);
    std::latch release(1);
    std::mutex mutex;
    std::string order;
    const auto clip = [&](char name) {
        return ClipOf([&, name] {
            const std::lock_guard lock(mutex);
            order += name;
            return std::vector<float>{};
        });
    };
    auto busy = renderer.Enqueue(ClipOf([&] {
        started.count_down();
        release.wait();
        return std::vector<float>{};
    }));
    started.wait();  // The renderer is busy, so that the others wait in its queue.
    const auto first = clip('A');
    const auto second = clip('B');
    const auto third = clip('C');
    std::vector<std::future<ClipRenderer::Samples>> waiting;
    for (const auto& waiter : {first, second, third}) waiting.push_back(renderer.Enqueue(waiter));
    renderer.Hurry(*third);
    renderer.Hurry(*ClipOf({}));  // One that is not queued changes nothing.
    release.count_down();

    for (auto& samples : waiting) samples.get();
    EXPECT_EQ(order, "CAB");
}

}  // namespace
}  // namespace vantrel
