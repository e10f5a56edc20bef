#include "content/scenery/Crowd.h"

#include <array>
#include <cmath>

#include "engine/graphics/Material.h"
#include "engine/scene/Time.h"

namespace vantrel {

void Crowd::Add(std::shared_ptr<Material> material, int frames) {
    _shown.push_back({std::move(material), frames});
}

int Crowd::FrameAt(double seconds, int frames) {
    // The first frame comes back between the others, and no two turns in a row look the same.
    constexpr std::array TURNS{0, 1, 0, 2, 1, 2, 0, 2, 1};
    const auto beat = static_cast<std::size_t>(std::max(seconds, 0.0) / BEAT);
    return TURNS[beat % TURNS.size()] % frames;
}

void Crowd::EveryFrame() {
    for (const Shown& shown : _shown) {
        shown.material->textureOffset.x = static_cast<float>(FrameAt(Time::time(), shown.frames)) / shown.frames;
    }
}

}  // namespace vantrel
