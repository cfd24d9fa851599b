#pragma once
// Tunes written as text and rendered note by note onto a beat grid.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Instruments.h"

namespace soundgen {

struct Note {
    double beat;
    double beats;
    double midi;
    double velocity;
};

// "C4" is 60, "A4" 69: letter, optional '#' or 'b', octave.
double noteMidi(std::string_view name);

// "C5:1 E5:.5 -:.5 | G4+B4+D5:2": a pitch, or a chord joined by '+', then its length in beats;
// '-' rests and '|' only marks bars for the reader.
std::vector<Note> melody(std::string_view line, double velocity = 1, double startBeat = 0);

// One chord symbol a bar ("F Dm Bb C", minor with 'm'); every bar plays the steps on the tones
// of its chord. A step's tone counts up through root, third and fifth into the next octaves.
struct Step {
    double beat;
    int tone;
    double beats;
    double velocity;
};
std::vector<Note> overChords(std::string_view chords, const std::vector<Step>& steps, int octave,
                             double beatsPerBar = 4);

struct Part {
    std::vector<Note> notes;
    Instrument instrument;
    double gain;
};

// A tune of exactly `beats` beats whose ringing notes run round into its start.
Samples renderLoop(const std::vector<Part>& parts, double bpm, double beats, std::uint64_t seed);
// A tune that ends when its last note has died away.
Samples renderOnce(const std::vector<Part>& parts, double bpm, std::uint64_t seed);

}  // namespace soundgen
