/*
 * Reads patterns from text and renders a song into one interleaved stereo loop. Render asks
 * RenderTrack for each track in mono, which places its notes by step, then pans it, adds echoes
 * and levels the sum. Time is counted in sixteenth steps throughout and becomes samples only when
 * a sound is mixed in. Mixing into the loop wraps, so late notes and echoes ring on at its start.
 */
#include "content/sound/Song.h"

#include <charconv>
#include <map>
#include <sstream>

#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr int STEPS_PER_BEAT = 4;
constexpr int STEPS_PER_BAR = 16;

int ReadDegree(const std::string& word, const Node& node) {
    int degree = 0;
    const char* end = word.data() + word.size();
    // A number must use up the whole word, so "3b" fails. "x" keeps degree 0.
    if (word != "x" && std::from_chars(word.data(), end, degree).ptr != end) node.Fail("'" + word + "' is no note");
    return degree;
}

Signal RenderNote(const Instrument& instrument, int semitones, float duration) {
    Signal note;
    std::uint64_t seed = 0;
    for (const Voice& voice : instrument.voices) {
        const Signal layer = voice.Render(static_cast<float>(semitones), duration, ++seed);
        // Grown to the longest voice first, because mixing without wrapping drops whatever passes
        // the end.
        note.resize(std::max(note.size(), layer.size()));
        MixInto(note, layer, 0, 1, false);
    }
    return note;
}

}  // namespace

void Instrument::Describe(Fields& fields) {
    fields.Add("voices", voices);
    fields.Add("isPitched", isPitched);
}

void Pattern::Read(const Node& node) {
    *this = {};
    std::istringstream words(node.text());
    for (std::string word; words >> word;) {
        if (word == "|") {
            // A bar line takes no step itself; it only checks that the steps so far fill whole
            // bars.
            if (steps % STEPS_PER_BAR != 0) node.Fail("a bar has sixteen steps");
            continue;
        }
        if (word == "-") {
            // Lengthens the notes that end exactly here, so a chord is held as a whole and a hold
            // after a rest does nothing. In "0+2 - . -" both notes last 2 steps, and the final
            // hold finds them ending at 2, not at 3.
            for (Note& note : notes) note.steps += note.step + note.steps == steps ? 1 : 0;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string degree; std::getline(chord, degree, '+');)
                notes.push_back({steps, 1, ReadDegree(degree, node)});
        }
        ++steps;
    }
}

void Song::Track::Describe(Fields& fields) {
    fields.Add("instrument", instrument);
    fields.Add("pattern", pattern);
    fields.Add("bars", bars);
    fields.Add("followsChords", followsChords);
    fields.Add("level", level);
    fields.Add("pan", pan);
    fields.Add("echo", echo);
    fields.Add("pump", pump);
}

void Song::Describe(Fields& fields) {
    fields.Add("tempo", tempo);
    fields.Add("key", key);
    fields.Add("scale", scale);
    fields.Add("chords", chords);
    fields.Add("tracks", tracks);
}

float Song::length() const {
    // At tempo 120 a step lasts 0.125 s and a bar 2 s, so four chords make 8 s.
    return static_cast<float>(stepTime() * STEPS_PER_BAR * static_cast<double>(chords.size()));
}

int Song::Semitones(int degree) const {
    const int size = static_cast<int>(scale.size());
    // Brings negative degrees into the scale as well. With the default seven notes and key 0,
    // degree 9 is note 2 an octave up, 3 + 12 = 15, and degree -1 is note 6 an octave down, 10 -
    // 12 = -2. The scale must not be empty.
    const int inOctave = (degree % size + size) % size;
    return key + scale[inOctave] + 12 * ((degree - inOctave) / size);
}

Signal Song::RenderTrack(const Track& track) const {
    Signal signal(SampleCount(length()));
    // A pattern without steps would never advance the loop below.
    if (!track.instrument || track.pattern.steps == 0) return signal;

    std::map<std::pair<int, int>, Signal> rendered;  // by semitones and steps: most notes come many times
    const int end = std::min(track.bars.y, static_cast<int>(chords.size())) * STEPS_PER_BAR;
    // Bars count from 1, steps from 0. The pattern need not fill whole bars: one of 12 steps
    // starts again at 12, 24 and so on.
    for (int start = std::max(track.bars.x - 1, 0) * STEPS_PER_BAR; start < end; start += track.pattern.steps) {
        for (const Pattern::Note& note : track.pattern.notes) {
            const int step = start + note.step;
            if (step >= end) continue;
            // The chord is that of the bar in which the note starts, even if its pattern began in
            // an earlier one. The check above keeps the index within the chords.
            const int degree = note.degree + (track.followsChords ? chords[step / STEPS_PER_BAR] : 0);
            const int semitones = track.instrument->isPitched ? Semitones(degree) : 0;
            Signal& sound = rendered[{semitones, note.steps}];
            if (sound.empty())
                sound = RenderNote(*track.instrument, semitones, static_cast<float>(stepTime() * note.steps));
            // Each position is worked out from the song's start, so rounding to samples does not
            // add up over the notes.
            MixInto(signal, sound, SampleCount(stepTime() * step), track.level, true);
        }
    }
    if (track.pump > 0) Pump(signal, track.pump);
    return signal;
}

void Song::Pump(Signal& signal, float depth) const {
    constexpr float DUCK_SHARE = 0.03f;  // of a beat
    constexpr float RECOVER_SHARE = 0.6f;
    const double beatsPerSample = SAMPLE_TIME / (stepTime() * STEPS_PER_BEAT);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double beats = static_cast<double>(i) * beatsPerSample;
        const auto phase = static_cast<float>(beats - static_cast<double>(static_cast<int>(beats)));
        // The dip starts each beat at 0, which avoids a jump, peaks at about 0.95 of the depth
        // just before 0.03 of the beat, is at half depth at 0.3 and is gone from 0.6 on.
        signal[i] *= 1 - depth * Clamp01(std::min(phase / DUCK_SHARE, 1 - phase / RECOVER_SHARE));
    }
}

Signal Song::Render() const {
    constexpr int ECHO_STEPS = 3;
    constexpr int ECHO_COUNT = 4;
    constexpr float ECHO_DECAY = 0.55f;
    constexpr float GLUE = 1.1f;
    constexpr float PEAK = 0.9f;

    Signal sides[CHANNELS] = {Signal(SampleCount(length())), Signal(SampleCount(length()))};
    for (const Track& track : tracks) {
        const Signal signal = RenderTrack(track);
        // Panning only lowers the far side: 0.5 gives 0.5 left and 1 right, and the middle leaves
        // both at 1.
        MixInto(sides[0], signal, 0, 1 - std::max(track.pan, 0.0f), true);
        MixInto(sides[1], signal, 0, 1 + std::min(track.pan, 0.0f), true);
        float level = track.echo;
        for (int repeat = 1; repeat <= ECHO_COUNT && level > 0; ++repeat, level *= ECHO_DECAY) {
            // Echoes alternate, right first, and ignore the pan. An echo of 0.4 repeats at 0.4,
            // 0.22, 0.121 and 0.067, three steps apart. The signal is already ducked by Pump, and
            // its echoes repeat those dips.
            MixInto(sides[repeat % CHANNELS], signal, SampleCount(stepTime() * ECHO_STEPS * repeat), level, true);
        }
    }

    // A kick whose pitch falls leaves a little offset, which would only take headroom.
    for (Signal& side : sides) RemoveOffset(side);
    Signal mix(sides[0].size() * CHANNELS);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] = sides[i % CHANNELS][i / CHANNELS];
    // Scaling to 1 first lets the saturation act alike however many tracks are summed. It then
    // takes the largest sample to about 0.67, which the last step raises to 0.9. Both sides are
    // scaled together, so their balance stays.
    Normalize(mix, 1);
    Saturate(mix, GLUE);
    Normalize(mix, PEAK);
    return mix;
}

}  // namespace vantrel
