/*
 * Binds the settings of sky, light and fog to the names under which authored files give them.
 */
#include "engine/graphics/Atmosphere.h"

#include "engine/assets/Fields.h"

namespace vantrel {

// The strings are the keys written in the files, so renaming one means changing the files that use
// it.
void Atmosphere::Describe(Fields& fields) {
    fields.Add("zenithColor", zenithColor);
    fields.Add("horizonColor", horizonColor);
    fields.Add("groundColor", groundColor);
    fields.Add("sunSize", sunSize);
    fields.Add("sunGlow", sunGlow);
    fields.Add("cloudCover", cloudCover);
    fields.Add("cloudColor", cloudColor);
    fields.Add("cloudShadeColor", cloudShadeColor);
    fields.Add("ambientSky", ambientSky);
    fields.Add("ambientGround", ambientGround);
    fields.Add("studioLights", studioLights);
    fields.Add("fogColor", fogColor);
    fields.Add("fogStart", fogStart);
    fields.Add("fogEnd", fogEnd);
}

}  // namespace vantrel
