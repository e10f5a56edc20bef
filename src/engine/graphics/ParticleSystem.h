// Puffs that leave its object, live in world space and face the camera. It emits over time and over the distance
// that the object travels, and runs on the engine's time. Without a material it draws soft round puffs.
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Random.h"

namespace vantrel {

class ParticleSystem : public Renderer {
public:
    struct Emission {
        bool enabled = true;
        float rateOverTime = 0;      ///< Particles a second.
        float rateOverDistance = 0;  ///< Particles a metre.
    };

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;
    void AfterFrame() override;
    Bounds bounds() const override;
    void Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) override;

    void Play();
    /// Ends the emission; the live particles live on.
    void Stop();
    /// Removes the live particles.
    void Clear();
    void Emit(int count);
    /// Ages the particles and emits what is due, as a frame of this length does.
    void Simulate(float seconds);

    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    Emission emission;
    bool playOnEnable = true;
    int maxParticles = 100;
    float lifetime = 1;         ///< Seconds.
    float startSize = 0.3f;     ///< Metres across.
    float endSize = 1;          ///< Metres across.
    float variation = 0.3f;     ///< Lifetime and size differ by up to this share, 0..1.
    Vector3 velocity{0, 1, 0};  ///< Metres a second along the object's own axes.
    float spread = 0.5f;        ///< Random speed in any direction, metres a second.
    float inheritVelocity = 0;  ///< Share of the object's own velocity that a particle starts with.
    float gravity = 0;          ///< Metres a second squared, downward.
    float drag = 0;             ///< Share of the speed lost in a second.
    float spin = 60;            ///< Degrees a second at most, either way.
    Color startColor{1, 1, 1, 0.6f};
    Color endColor{1, 1, 1, 0};

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float sizeScale;
        float angle;
        float spin;
    };

    void Age(float seconds);
    void EmitAlongPath(float seconds);
    void Spawn(const Vector3& position, const Vector3& emitterVelocity);
    float SizeOf(const Particle& particle) const;
    /// -1..1. Particles draw from a generator of their own, so that they never change the course of a race.
    float RandomSigned();

    std::vector<Particle> _particles;
    Mesh _mesh;
    RandomGenerator _random;
    std::optional<Vector3> _lastPosition;
    float _owed = 0;  ///< The fraction of a particle that is due.
    bool _playing = false;
};

}  // namespace vantrel
