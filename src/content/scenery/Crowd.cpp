#include "content/scenery/Crowd.h"

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/scene/Time.h"

namespace vantrel {

void Crowd::Add(std::shared_ptr<Material> material, int frames, int crowd) {
    const auto rhythm = std::ranges::find(_rhythms, crowd, &Rhythm::crowd);
    if (rhythm != _rhythms.end()) {
        rhythm->materials.push_back(std::move(material));
        rhythm->Show();
        return;
    }
    // Each crowd starts somewhere in a still spell, in a frame of its own.
    Rhythm& added = _rhythms.emplace_back(Rhythm{
        crowd, std::max(frames, 1), {std::move(material)}, RandomGenerator(static_cast<std::uint64_t>(crowd) + 1)});
    added.frame = added.random.Range(0, added.frames);
    added.next = Time::time() + added.random.Range(0.0f, LONGEST_SPELL);
    added.Show();
}

int Crowd::FrameOf(int crowd) const {
    const auto rhythm = std::ranges::find(_rhythms, crowd, &Rhythm::crowd);
    return rhythm == _rhythms.end() ? -1 : rhythm->frame;
}

void Crowd::EveryFrame() {
    const double now = Time::time();
    for (Rhythm& rhythm : _rhythms) {
        if (now < rhythm.next) continue;
        rhythm.Turn();
        // After a long frame the crowd goes on from now, rather than catching up in a flurry.
        const double from = now - rhythm.next > SLOWEST_TURN ? now : rhythm.next;
        rhythm.next = from + (rhythm.turnsLeft > 0 ? rhythm.random.Range(QUICKEST_TURN, SLOWEST_TURN)
                                                   : rhythm.random.Range(SHORTEST_SPELL, LONGEST_SPELL));
        rhythm.Show();
    }
}

void Crowd::Rhythm::Show() const {
    const float offset = static_cast<float>(frame) / static_cast<float>(frames);
    for (const std::shared_ptr<Material>& material : materials) material->textureOffset.x = offset;
}

void Crowd::Rhythm::Turn() {
    if (turnsLeft == 0) turnsLeft = random.Range(FEWEST_TURNS, MOST_TURNS + 1);
    --turnsLeft;
    // Never the same frame twice in a row, and with three or more not always the same way round.
    if (frames > 1) frame = (frame + random.Range(1, frames)) % frames;
}

}  // namespace vantrel
