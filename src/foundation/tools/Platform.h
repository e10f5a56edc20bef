#pragma once

namespace vantrel {

/// The platform that an authored entry is meant for.
enum class Platform { Android = 0, iOS = 1, All = 100 };

}  // namespace vantrel
