#pragma once

// Gathers a circuit's scenery by surface, and turns it into few renderers: each holds what lies close together and is
// drawn alike, so that most of what is out of view is culled.

#include <deque>
#include <map>

#include "content/scenery/SceneryModel.h"

namespace vantrel {

class GameObject;
class RandomGenerator;

class SceneryMeshes {
public:
    /// What a batch is decides when it is drawn, and whether it casts a shadow.
    enum class Kind { Standing, Road, Paint, Land };

    struct Batch {
        const Surface* surface;
        Kind kind;
        float reach;  ///< Metres within which it is drawn; 0 for any distance.
        bool fine;    ///< Only on the highest settings.
        int crowd;    ///< Which crowd it cheers with, for a surface in several frames; -1 for any other.
        Shape shape;
    };

    /// The shape to add to, in the world's space. It stays where it is in memory.
    Shape& ShapeOf(const Surface& surface, Kind kind, float reach = 0, bool fine = false, int crowd = -1);
    /// Adds a model in one of its tints, with its glow. Spectators join the crowd of the ground that they stand on.
    void Place(const SceneryModel& model, const Matrix4& toWorld, RandomGenerator& random);

    const std::deque<Batch>& batches() const { return _batches; }
    const std::vector<LampGlow>& glows() const { return _glows; }

    /// Paints the textures of all surfaces so far at once, which is quicker than each on its first use.
    void PaintSurfaces() const;
    /// `haze` is the most that fog covers.
    void AddRenderers(GameObject& parent, float haze) const;

    /// Metres across the square of ground whose spectators cheer as one crowd.
    static constexpr float CROWD_SPAN = 80;

private:
    int CrowdAt(const Vector3& position);

    std::deque<Batch> _batches;
    std::map<std::pair<int, int>, int> _crowds;  ///< By square of ground.
    std::vector<LampGlow> _glows;
};

}  // namespace vantrel
