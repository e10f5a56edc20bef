/*
 * Lights keep themselves in a shared list while enabled, and Brightest picks the two strongest by
 * colour times intensity.
 */
#include "engine/graphics/Light.h"

#include "engine/assets/Fields.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {

std::array<DirectionalLight, 2> Light::Brightest() {
    std::array<DirectionalLight, 2> brightest;
    for (const Light* light : EnabledList<Light>()) {
        DirectionalLight candidate{-light->transform().forward(), Vector3(light->color) * light->intensity};
        for (DirectionalLight& held : brightest) {
            // The weaker one is carried on to the next slot. Strengths 1, 3, 2 leave (1, 0), then
            // (3, 1), then (3, 2).
            if (LengthSquared(candidate.color) > LengthSquared(held.color)) std::swap(candidate, held);
        }
    }
    return brightest;
}

void Light::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("intensity", intensity);
}

void Light::Enabled() {
    EnabledList<Light>().push_back(this);
}

void Light::Disabled() {
    std::erase(EnabledList<Light>(), this);
}

}  // namespace vantrel
