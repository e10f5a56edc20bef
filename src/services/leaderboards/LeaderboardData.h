#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vantrel {

class Texture;

/// One score of a board.
struct LeaderboardData {
    std::string ID;        ///< of the player
    std::string userName;  ///< empty when no profile came back
    std::shared_ptr<Texture> userImage;
    int rank = 0;                ///< 1 for the best; 0 or below for none
    float value = 0;             ///< the total time, seconds
    std::string formattedValue;  ///< the same in milliseconds, as digits
    bool friend_ = false;
    std::string metadata;
    std::uint64_t context = 0;

    void Reset() { *this = {}; }
    /// Null resets.
    void Copy(const LeaderboardData* other) { *this = other ? *other : LeaderboardData(); }
};

/// Scores by their rank.
using LeaderboardRows = std::map<int, LeaderboardData>;

}  // namespace vantrel
