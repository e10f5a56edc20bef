#include "content/showroom/RoomLight.h"

#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr float SHADOW_DARKNESS = 0.72f;
/// Metres to either side of a shadow's edge over which it fades.
constexpr float SHADOW_SOFTNESS = 0.3f;
/// How much of the even glow an upright surface gets, and how much more or less one that faces up or down.
constexpr float AMBIENT_UPRIGHT = 0.8f;
constexpr float AMBIENT_SLOPE = 0.2f;
/// Lamps are broad, so their light reaches a little way round an edge.
constexpr float WRAP = 0.35f;

}  // namespace

void Lamp::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("intensity", intensity);
    fields.Add("reach", reach);
    fields.Add("toward", toward);
    fields.Add("cone", cone);
}

float FloorShadow::LightAt(const Vector2& point) const {
    const Vector2 offset = point - center;
    const Vector2 local(glm::dot(offset, across), offset.x * across.y - offset.y * across.x);
    const Vector2 outside = glm::abs(local) - halfSize;
    if (std::max(outside.x, outside.y) >= SHADOW_SOFTNESS) return 1;
    const Vector2 cover = 1.0f - glm::smoothstep(-SHADOW_SOFTNESS, SHADOW_SOFTNESS, outside);
    return 1 - SHADOW_DARKNESS * cover.x * cover.y;
}

RoomLight::RoomLight(const Color& ambient, const std::vector<Lamp>& lamps) : _ambient(ambient) {
    for (const Lamp& lamp : lamps) {
        _sources.push_back({lamp.position, Normalized(lamp.toward), Vector3(lamp.color) * lamp.intensity,
                            lamp.reach * lamp.reach, std::cos(lamp.cone * DEGREES_TO_RADIANS)});
    }
}

Vector3 RoomLight::At(const Vector3& point, const Vector3& normal) const {
    Vector3 light = _ambient * (AMBIENT_UPRIGHT + AMBIENT_SLOPE * normal.y);
    for (const Source& source : _sources) {
        const Vector3 offset = point - source.position;
        const float distanceSquared = LengthSquared(offset);
        if (distanceSquared >= source.reachSquared) continue;
        const Vector3 direction = Normalized(offset);
        const float falloff = 1 - distanceSquared / source.reachSquared;
        const float beam =
            source.edgeCosine <= -1 ? 1 : glm::smoothstep(source.edgeCosine, 1.0f, glm::dot(direction, source.axis));
        const float facing = Clamp01((WRAP - glm::dot(direction, normal)) / (1 + WRAP));
        light += source.color * (falloff * falloff * beam * facing);
    }
    return light;
}

}  // namespace vantrel
