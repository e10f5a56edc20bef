/*
 * Each effect writes its settings into the plan of the view that it is given, and draws nothing
 * itself. Lens flares keep themselves in a shared list while enabled, which FlareLayer reads.
 */
#include "engine/graphics/ImageEffects.h"

#include "engine/assets/Fields.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {

void Bloom::Describe(Fields& fields) {
    fields.Add("threshold", settings.threshold);
    fields.Add("intensity", settings.intensity);
}

void Bloom::AddTo(ViewPlan& view) const {
    view.bloom = settings;
}

void Blur::Describe(Fields& fields) {
    fields.Add("radius", radius);
}

void Blur::AddTo(ViewPlan& view) const {
    // Takes the larger radius, so the order of several blurs does not matter.
    view.blur = std::max(view.blur, radius);
}

void FlareLayer::AddTo(ViewPlan& view) const {
    for (const LensFlare* flare : EnabledList<LensFlare>()) {
        const Vector3 position = flare->transform().position();
        // A distant flare becomes a direction from the eye, so view.eye must be set before this
        // runs.
        view.flares.push_back({flare->distant ? Vector4(position - view.eye, 0) : Vector4(position, 1),
                               Vector3(flare->color) * flare->brightness});
    }
}

void LensFlare::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("brightness", brightness);
    fields.Add("distant", distant);
}

void LensFlare::Enabled() {
    EnabledList<LensFlare>().push_back(this);
}

void LensFlare::Disabled() {
    std::erase(EnabledList<LensFlare>(), this);
}

}  // namespace vantrel
