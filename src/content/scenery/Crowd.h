#pragma once

// Spectators that cheer. The surfaces painted in several frames show them one after another: a crowd cheers in bursts
// of quick turns between still spells, each crowd on a rhythm and at a phase of its own. A frame is chosen by the
// materials' texture offset, so the crowd costs nothing to draw that standing still would not, and a frame of the
// game touches only the crowds whose turn has come.

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Material;

class Crowd : public Component {
public:
    /// Seconds between two turns of a burst, from the quickest to the slowest.
    static constexpr float QUICKEST_TURN = 0.16f, SLOWEST_TURN = 0.42f;
    /// Seconds that a crowd stands still between bursts.
    static constexpr float SHORTEST_SPELL = 0.7f, LONGEST_SPELL = 2.6f;
    /// Turns that a burst takes.
    static constexpr int FEWEST_TURNS = 2, MOST_TURNS = 9;

    /// The materials of one crowd take the same turns; `crowd` tells the crowds apart.
    void Add(std::shared_ptr<Material> material, int frames, int crowd);

    /// The frame that a crowd shows now; -1 for a crowd that was not added.
    int FrameOf(int crowd) const;

private:
    void EveryFrame() override;

    struct Rhythm {
        int crowd;
        int frames;
        std::vector<std::shared_ptr<Material>> materials;
        RandomGenerator random;
        int frame = 0;
        int turnsLeft = 0;  ///< In the burst under way; 0 in a still spell.
        double next = 0;    ///< Game time of the next turn.

        void Show() const;
        void Turn();
    };
    std::vector<Rhythm> _rhythms;
};

}  // namespace vantrel
