#pragma once

// The rider's motions and clips, solved from the stances in "Models/Rider/Motions".

#include <memory>
#include <string>
#include <vector>

#include "content/rider/Stance.h"

namespace vantrel {

class BipDatas;
class Node;
struct AnimationClip;

class Choreography {
public:
    static const Choreography& instance();

    void Describe(Fields& fields);

    /// The five motions that the race mixes.
    std::shared_ptr<BipDatas> BuildLibrary() const;
    std::vector<std::shared_ptr<const AnimationClip>> BuildClips() const;

    Stance sitting;        ///< At ease, with both feet up. The skin is modelled in this stance.
    Stance standing;       ///< For the picture of a suit.
    Stance hangingOff;     ///< In a right bend, at full steering.
    Stance stopped;        ///< With the right foot down.
    Stance steeringStill;  ///< The chest and head of a stopped rider who steers fully right.

private:
    struct Key {
        float time = 0;  ///< Seconds.
        Stance stance;
    };

    /// Its keys are written as changes to the key before, and the first as changes to the stance that `from` names.
    struct Clip {
        std::string name;
        bool loops = false;
        std::vector<Key> keys;

        void Read(const Node& node);
        Stance At(float time) const;
    };

    std::vector<Clip> _clips;
};

}  // namespace vantrel
