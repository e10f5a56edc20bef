// The threads that paint a batch of sprites, the calling one included. They stay between batches, so that the fonts
// that each has loaded for the text in SVG art serve again.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantrel {

class Painters {
public:
    /// The calling thread and seven more.
    static constexpr unsigned THREADS = 8;

    static Painters& instance();

    /// Runs `work` on every helper and on the calling thread, and returns when all have returned.
    void RunEverywhere(const std::function<void()>& work);

    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;

private:
    Painters();
    ~Painters();

    void Serve();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    const std::function<void()>* _work = nullptr;
    std::size_t _running = 0;
    std::uint64_t _round = 0;
    bool _stopping = false;
    std::vector<std::jthread> _helpers;
};

}  // namespace vantrel
