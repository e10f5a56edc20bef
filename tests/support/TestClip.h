#pragma once

#include <string>

namespace vantrel {

/// An Ogg Theora file of one second at 10 pictures a second, 30 × 20: half of it red, then half of it blue.
std::string EncodeClip();

}  // namespace vantrel
