#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

/// Local poses of named transforms over time.
struct AnimationClip {
    /// Keys lie evenly over the clip's length, the last one at its end. One key holds still; none leaves that
    /// property alone.
    struct Track {
        std::string target;  ///< the name of a transform on or below the player's object
        std::vector<Vector3> positions;
        std::vector<Quaternion> rotations;
    };

    std::string name;
    float length = 1;  ///< seconds
    bool loops = false;
    std::vector<Track> tracks;
};

}  // namespace vantrel
