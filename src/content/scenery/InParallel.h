#pragma once

// Shares slow painting among the processor's cores while a circuit loads. The jobs must not touch the scene, parse
// authored files or write to anything that another reads; the result then never depends on their order.

#include <cstddef>
#include <functional>

namespace vantrel {

/// Runs `job` for 0 to `count` - 1, and returns when all are done. What a job throws is thrown on.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vantrel
