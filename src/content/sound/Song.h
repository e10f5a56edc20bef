#pragma once

#include <memory>
#include <string>

#include "content/sound/Voice.h"

namespace vantrel {

class Node;

struct Instrument {
    std::vector<Voice> voices;
    bool isPitched = true;  ///< a drum ignores the notes

    void Describe(Fields& fields);
};

/// A rhythm of sixteenth notes, written as words: "." rests, "-" holds the note before, "x" strikes, a number is a
/// degree of the scale, and "0+2+4" is a chord. "|" marks a bar for the reader.
struct Pattern {
    struct Note {
        int step;
        int steps;
        int degree;
    };

    std::vector<Note> notes;
    int steps = 0;

    void Read(const Node& node);
};

/// A stereo loop of music in four-four time. What rings past its end sounds on at its start.
struct Song {
    struct Track {
        std::shared_ptr<const Instrument> instrument;
        Pattern pattern;            ///< repeats through the track's bars
        Vector2Int bars{1, 1000};   ///< the first and the last, from 1
        bool followsChords = true;  ///< degrees count from each bar's chord, and not from the key
        float level = 1;
        float pan = 0;   ///< -1 left .. +1 right
        float echo = 0;  ///< the level of its first repeat
        float pump = 0;  ///< how far it ducks on each beat, 0..1

        void Describe(Fields& fields);
    };

    static constexpr int CHANNELS = 2;

    float tempo = 120;  ///< beats a minute
    int key = 0;        ///< semitones above the instruments' own note
    std::vector<int> scale{0, 2, 3, 5, 7, 8, 10};
    std::vector<int> chords;  ///< the degree of each bar's root; their count is the song's length
    std::vector<Track> tracks;

    void Describe(Fields& fields);

    float length() const;
    Signal Render() const;

private:
    double stepTime() const { return 15.0 / tempo; }
    int Semitones(int degree) const;
    Signal RenderTrack(const Track& track) const;
    void Pump(Signal& signal, float depth) const;
};

}  // namespace vantrel
