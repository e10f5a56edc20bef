#pragma once

#include "content/sound/Voice.h"

namespace vantrel {

/// A short sound or a texture, made of layered voices.
struct SoundEffect {
    struct Layer : Voice {
        std::vector<float> at{0};  ///< the seconds at which it is struck
        std::vector<float> notes;  ///< semitones for each strike; 0 beyond the list
        float hold = 0;            ///< seconds of each strike; 0 lasts to the end

        void Describe(Fields& fields);
    };

    static constexpr int CHANNELS = 1;

    float seconds = 1;
    bool loop = false;
    std::vector<Layer> layers;

    void Describe(Fields& fields);

    float length() const { return seconds; }
    Signal Render() const;
};

/// A steady engine: firing pulses ringing in an exhaust. It loops over a whole number of working cycles.
struct EngineSound {
    struct Resonance {
        float frequency = 200;  ///< hertz
        float sharpness = 3;
        float level = 1;

        void Describe(Fields& fields);
    };

    static constexpr int CHANNELS = 1;

    float rpm = 3000;
    /// Each cylinder as [where in the cycle of two turns it fires, 0..1; its strength].
    std::vector<Vector2> firings;
    float pulseTime = 0.002f;  ///< seconds in which a pulse dies away
    float roughness = 0.15f;   ///< how much one firing differs from the next
    float rasp = 0.3f;         ///< the share of noise in a pulse
    std::vector<Resonance> exhaust;
    float drive = 2;

    void Describe(Fields& fields);

    float length() const;
    Signal Render() const;

private:
    float cycleTime() const { return 120 / rpm; }
    Signal RenderPulses() const;
};

}  // namespace vantrel
