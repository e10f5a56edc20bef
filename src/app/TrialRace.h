#pragma once

// Runs a real race scene for benchmarks and tests. Without its screens, it stands in for the start lights and the
// HUD. It keeps a record of every racer. It uses the player's saved state, so give it a data folder of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

class InGameManager;
class LinkController;

class TrialRace {
public:
    struct Options {
        std::string mapName = "Harbour";
        std::string class_ = "C";
        int racers = 10;
        int laps = 2;
        float step = 1 / 60.f;  ///< Seconds in a frame, of the engine and of the game clock alike.
        bool computerRidesPlayer = true;
        bool withScreens = false;          ///< The intro, the lights and the HUD run as they do for a player.
        std::optional<float> rivalsLevel;  ///< Makes it a campaign race. Otherwise they match the player.
        int upgradeLevel = 0;              ///< Of all four kinds, on the player's motorbike.
    };

    struct Record {
        bool finished = false;
        float totalTime = 0, bestLap = 0;  ///< Seconds.
        int wallHits = 0;
        int frames = 0, framesOffRoad = 0;  ///< Kerbs count as road.

        float offRoadShare() const {
            return frames > 0 ? static_cast<float>(framesOffRoad) / static_cast<float>(frames) : 0;
        }
    };

    static std::vector<std::string> MapNames();

    /// Loads the scene and lets the racers mount. Throws `std::invalid_argument` for an unknown map or class.
    explicit TrialRace(Options options);

    /// The green light.
    void Start();
    /// One frame.
    void Step();
    /// Everyone has finished, or has had far more than enough time.
    bool isOver() const;

    InGameManager& manager() const;
    LinkController& player() const;
    /// In the order of the manager's `allLinks`.
    const std::vector<Record>& records() const { return _records; }
    double seconds() const { return static_cast<double>(_frames) * _options.step; }
    /// Covers every racer's pose and speed in every frame since the green light.
    std::uint64_t stateHash() const { return _stateHash; }

private:
    void ChooseRace() const;
    void Observe(const LinkController& link, Record& record);

    Options _options;
    std::vector<Record> _records;
    long _frames = 0;
    std::uint64_t _stateHash = 0xcbf29ce484222325;
};

}  // namespace vantrel
