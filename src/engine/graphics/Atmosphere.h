// The sky, the light that comes from it, and the fog of a scene. Glossy surfaces reflect these colours even where
// no camera draws the sky. The sun stands opposite the direction of the brightest light.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

struct Atmosphere {
    void Describe(Fields& fields);

    Color zenithColor{0.18f, 0.42f, 0.82f, 1};
    Color horizonColor{0.72f, 0.84f, 0.95f, 1};
    Color groundColor{0.2f, 0.2f, 0.21f, 1};  ///< What reflections show below the horizon.

    float sunSize = 1.6f;  ///< Radius of the sun's disc in degrees; 0 for none.
    float sunGlow = 0.5f;  ///< Strength of the halo about it, 0..1.

    float cloudCover = 0.45f;  ///< 0 clear .. 1 overcast.
    Color cloudColor{1, 1, 1, 1};
    Color cloudShadeColor{0.68f, 0.74f, 0.85f, 1};

    Color ambientSky{0.5f, 0.56f, 0.68f, 1};      ///< Light on surfaces that face up, apart from the sun's.
    Color ambientGround{0.36f, 0.33f, 0.31f, 1};  ///< Light on surfaces that face down.
    float studioLights = 0;                       ///< Brightness of the strip lamps that reflections show, 0..1.

    Color fogColor{0.74f, 0.84f, 0.93f, 1};  ///< The sky fades to it at the horizon.
    float fogStart = 80;                     ///< Metres from the camera.
    float fogEnd = 1100;                     ///< Metres; a nearer far clip plane takes its place.
};

}  // namespace vantrel
