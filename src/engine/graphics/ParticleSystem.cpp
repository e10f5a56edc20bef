/*
 * Simulates particles in world space and draws them as quads that face the camera. Each frame,
 * AfterFrame calls Simulate, which ages the live particles, spawns what is due along the path
 * since the last position, and then records the new position. Submit rebuilds the single `_mesh`
 * for its viewpoint, and the item points at that mesh, so the item must be used before the next
 * Submit. Play, Stop and Clear govern emission and the live particles separately.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Time.h"

namespace vantrel {
namespace {

constexpr int PUFF_SIZE = 64;
constexpr float FADE_IN_SHARE = 0.1f;  ///< Of a particle's life.
/// A puff that reaches the camera would fill the picture, so it is gone at one of its own sizes away.
constexpr float NEAREST_IN_SIZES = 1;
constexpr float FULLY_SHOWN_IN_SIZES = 2.5f;

/// White, with a soft and slightly lumpy edge that shows its spin.
Image MakePuff() {
    Image puff(PUFF_SIZE, PUFF_SIZE);
    for (int y = 0; y < PUFF_SIZE; ++y) {
        for (int x = 0; x < PUFF_SIZE; ++x) {
            // Maps pixel centres to -1..1: with 64 pixels, x = 0 gives -0.984 and x = 63 gives
            // 0.984.
            const Vector2 place = (Vector2(x, y) + 0.5f) * (2.0f / PUFF_SIZE) - 1.0f;
            const float lumps = std::sin(place.x * 7 + 2 * std::sin(place.y * 5)) * std::sin(place.y * 6 + 1);
            const float density = 1 - glm::smoothstep(0.1f, 1.0f, glm::length(place));
            // The lumps lie in -1..1, so they scale the density by 0.7 to 1; a perfectly round
            // puff would not show its spin.
            puff.at(x, y) = Pixel::From({1, 1, 1, density * (0.85f + 0.15f * lumps)});
        }
    }
    return puff;
}

const Material& PuffMaterial() {
    static const Material material{.shader = Shader::Unlit,
                                   .blend = Blend::Alpha,
                                   .mainTexture = std::make_shared<Texture>(MakePuff()),
                                   .doubleSided = true};
    return material;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("emitting", emission.enabled);
    fields.Add("rateOverTime", emission.rateOverTime);
    fields.Add("rateOverDistance", emission.rateOverDistance);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("maxParticles", maxParticles);
    fields.Add("lifetime", lifetime);
    fields.Add("startSize", startSize);
    fields.Add("endSize", endSize);
    fields.Add("variation", variation);
    fields.Add("velocity", velocity);
    fields.Add("spread", spread);
    fields.Add("inheritVelocity", inheritVelocity);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("spin", spin);
    fields.Add("startColor", startColor);
    fields.Add("endColor", endColor);
}

void ParticleSystem::Enabled() {
    Renderer::Enabled();
    if (playOnEnable) Play();
}

void ParticleSystem::Disabled() {
    // Disabling takes it off the list of renderers and drops the particles, so enabling it again
    // starts empty.
    Renderer::Disabled();
    Stop();
    Clear();
}

void ParticleSystem::AfterFrame() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    // Without this, the first frame could lay particles along the way travelled while it was
    // disabled.
    _lastPosition.reset();
    _owed = 0;
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(transform().position(), Vector3(0));
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes first, so that new particles start at age 0 and at the place they were given.
    // The position is recorded even when nothing is emitted, so that a pause leaves no trail to
    // catch up on.
    Age(seconds);
    if (_playing && emission.enabled && seconds > 0) EmitAlongPath(seconds);
    _lastPosition = transform().position();
}

void ParticleSystem::Age(float seconds) {
    // Exponential decay does not depend on the frame rate: two steps of half the length keep the
    // same share as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vector3(0, gravity * seconds, 0);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Keeps age below lifetime for the survivors, so the share of life used for size and colour
    // stays under 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitAlongPath(float seconds) {
    const Vector3 to = transform().position();
    const Vector3 from = _lastPosition.value_or(to);
    const float due = emission.rateOverTime * seconds + emission.rateOverDistance * glm::distance(from, to);
    // Also stops a zero or NaN from becoming a divisor below.
    if (!(due > 0)) return;

    const float total = _owed + due;
    // The cap bounds the loop after a long jump; whole particles beyond it are dropped, as only
    // the fraction is carried on.
    const int count = static_cast<int>(std::min(total, static_cast<float>(maxParticles)));
    for (int i = 1; i <= count; ++i) {
        // Spaces particles evenly across frames. With 0.4 owed and 2 due, the total is 2.4: two
        // spawn at (1 - 0.4) / 2 = 0.3 and 0.8 of the way, and 0.4 stays owed.
        Spawn(glm::mix(from, to, (static_cast<float>(i) - _owed) / due), (to - from) / seconds);
    }
    _owed = glm::fract(total);
}

void ParticleSystem::Spawn(const Vector3& position, const Vector3& emitterVelocity) {
    // When full, new particles are dropped and the old ones live out their time.
    if (particleCount() >= maxParticles) return;
    const Vector3 scatter{RandomSigned(), RandomSigned(), RandomSigned()};
    _particles.push_back({
        .position = position,
        .velocity = transform().rotation() * velocity + scatter * spread + emitterVelocity * inheritVelocity,
        .age = 0,
        .lifetime = lifetime * (1 + variation * RandomSigned()),
        .sizeScale = 1 + variation * RandomSigned(),
        .angle = 180 * RandomSigned(),
        .spin = spin * RandomSigned(),
    });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float left = 1 - particle.age / particle.lifetime;
    // The size changes fast at first and then settles. From 0.3 to 1, it is already 0.825 at half
    // life, as left squared is 0.25.
    return glm::mix(endSize, startSize, left * left) * particle.sizeScale;
}

float ParticleSystem::RandomSigned() {
    return _random.Range(-1.0f, 1.0f);
}

Bounds ParticleSystem::bounds() const {
    Bounds all;
    for (const Particle& particle : _particles) {
        const float size = SizeOf(particle);
        // Padding by a whole size covers any spin, as a quad's corners reach only about 0.71 of
        // its size from the centre.
        all.Encapsulate(Bounds{particle.position - size, particle.position + size});
    }
    return all;
}

void ParticleSystem::Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) {
    _mesh.Clear();
    for (const Particle& particle : _particles) {
        const float size = SizeOf(particle);
        const float life = particle.age / particle.lifetime;
        // Depth in front of the camera, in particle sizes; it is negative behind, where the fade
        // below gives 0.
        const float sizesAway = glm::dot(particle.position - viewpoint.position, viewpoint.forward) / size;
        Color color = glm::mix(startColor, endColor, life);
        // Starts at half its alpha and is full after 5% of its life, as 0.5 + 0.05 / 0.1 = 1. It
        // also fades out from 2.5 sizes away to 1.
        color.a *=
            Clamp01(0.5f + life / FADE_IN_SHARE) * glm::smoothstep(NEAREST_IN_SIZES, FULLY_SHOWN_IN_SIZES, sizesAway);
        if (!(color.a > 0)) continue;

        // Includes half the size, so `right` and `up` reach from the centre to the edges of the
        // turned quad.
        const float cosine = std::cos(particle.angle * DEGREES_TO_RADIANS) * size / 2;
        const float sine = std::sin(particle.angle * DEGREES_TO_RADIANS) * size / 2;
        const Vector3 right = viewpoint.right * cosine + viewpoint.up * sine;
        const Vector3 up = viewpoint.up * cosine - viewpoint.right * sine;
        const Vector3& centre = particle.position;
        _mesh.AddQuad({centre - right - up, centre - right + up, centre + right + up, centre + right - up}, color);
    }
    if (_mesh.triangles.empty()) return;

    // The vertices are already in world space, hence the identity.
    DrawItem& item = items.emplace_back(ItemOf(_mesh, Matrix4(1)));
    if (!sharedMaterial()) item.material = &PuffMaterial();
}

}  // namespace vantrel
