#include "content/scenery/InParallel.h"

#include <atomic>
#include <future>
#include <vector>

namespace vantrel {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    constexpr int WORKERS = 3;  // Each keeps some memory of its own, and more gain little.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) job(index);
    };
    std::vector<std::future<void>> workers;
    workers.reserve(WORKERS);
    for (int i = 0; i < WORKERS; ++i) workers.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace vantrel
