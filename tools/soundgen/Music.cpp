#include "Music.h"

#include "Effects.h"
#include "Score.h"

namespace soundgen {
namespace {

// The same note again and again: percussion.
std::vector<Note> pulse(double beats, double every, double offset, double velocity) {
    std::vector<Note> notes;
    for (double beat = offset; beat < beats; beat += every) notes.push_back({beat, every, 60, velocity});
    return notes;
}

std::vector<Note> join(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Note> transposed(std::vector<Note> notes, int semitones, double velocityScale = 1) {
    for (Note& n : notes) n.midi += semitones, n.velocity *= velocityScale;
    return notes;
}

const std::vector<Step> kHarpEighths{{0, 0, 0.5, 0.7},    {0.5, 2, 0.5, 0.5}, {1, 4, 0.5, 0.55},
                                     {1.5, 2, 0.5, 0.45}, {2, 3, 0.5, 0.6},   {2.5, 2, 0.5, 0.45},
                                     {3, 4, 0.5, 0.55},   {3.5, 2, 0.5, 0.45}};
const std::vector<Step> kBassRootFifth{{0, 0, 1.6, 0.8}, {2, 2, 1.6, 0.6}};
const std::vector<Step> kOffBeatChords{{1, 0, 0.4, 0.45}, {1, 1, 0.4, 0.4},  {1, 2, 0.4, 0.4},
                                       {3, 0, 0.4, 0.4},  {3, 1, 0.4, 0.35}, {3, 2, 0.4, 0.35}};

constexpr Room kTuneRoom{.size = 0.72, .damping = 0.45, .wet = 0.22};

}  // namespace

Samples gameplayTune() {
    constexpr double beats = 64;
    const char* chords = "F Dm Bb C F Dm Gm C Bb F Gm C Bb F C F";
    const auto tuneA = melody(
        "C5:.5 A4:.5 C5:1 F5:1 C5:1 | D5:.5 C5:.5 A4:1 F4:2 | D5:.5 D5:.5 F5:1 D5:1 Bb4:1 | C5:1.5 Bb4:.5 "
        "A4:1 G4:1 |"
        "C5:.5 A4:.5 C5:1 F5:1 A5:1 | G5:.5 F5:.5 D5:1 A4:2 | Bb4:.5 C5:.5 D5:1 G5:1 F5:1 | E5:2 G5:1 -:1",
        0.9);
    const auto tuneB = melody(
        "F5:1.5 D5:.5 Bb4:2 | C5:1.5 A4:.5 F4:2 | G4:.5 A4:.5 Bb4:1 D5:1 G5:1 | E5:2 C5:2 |"
        "F5:1 D5:1 Bb4:1 D5:1 | C5:1 A4:1 F4:1 A4:1 | G4:.5 A4:.5 Bb4:1 E5:1 G5:1 | F5:3 -:1",
        0.8, 32);
    const std::vector<Part> parts{
        {tuneA, marimba, 0.9},
        {tuneB, flute, 0.5},
        {transposed(tuneB, -12), marimba, 0.3},
        {overChords(chords, kHarpEighths, 3), pluck, 0.28},
        {overChords(chords, kBassRootFifth, 2), softBass, 0.55},
        {pulse(beats, 2, 0, 0.5), softKick, 0.5},
        {join(pulse(beats, 1, 0.5, 0.35), pulse(beats, 1, 0, 0.15)), shaker, 1.5},
        {pulse(beats, 4, 3, 0.35), woodBlock, 0.25},
    };
    return reverbLoop(renderLoop(parts, 100, beats, seedFromName("gameplay")), kTuneRoom);
}

Samples mainScreenTune() {
    constexpr double beats = 64;
    const char* chords = "G C D G Em C D G C G Am D G C D G";
    const auto tune = melody(
        "B4:.5 D5:.5 G5:1 D5:.5 B4:.5 D5:1 | E5:.5 G5:.5 E5:1 C5:2 | A4:.5 B4:.5 C5:.5 D5:.5 F#5:1 A5:1 | "
        "G5:3 -:1 |"
        "B5:.5 A5:.5 G5:1 E5:1 B4:1 | C5:.5 E5:.5 G5:1 E5:2 | D5:.5 E5:.5 F#5:.5 G5:.5 A5:1 F#5:1 | G5:2 -:2 "
        "|"
        "E5:1 G5:1 C6:1 G5:1 | D5:1 B4:1 G4:2 | A4:.5 B4:.5 C5:1 E5:1 A5:1 | F#5:2 D5:2 |"
        "B4:.5 D5:.5 G5:1 B5:1 G5:1 | E5:.5 G5:.5 C6:1 G5:1 E5:1 | D5:1 F#5:1 A5:1 F#5:1 | G5:3 -:1",
        0.85);
    std::vector<Note> glockLine;
    for (const Note& n : tune)
        if (n.beat >= 32) glockLine.push_back({n.beat, n.beats, n.midi + 12, n.velocity * 0.7});
    const std::vector<Part> parts{
        {tune, flute, 0.55},
        {glockLine, glockenspiel, 0.12},
        {overChords(chords, kOffBeatChords, 4), marimba, 0.3},
        {overChords(chords, kBassRootFifth, 2), softBass, 0.6},
        {pulse(beats, 2, 0, 0.45), softKick, 0.5},
        {join(pulse(beats, 1, 0, 0.3), pulse(beats, 1, 0.5, 0.18)), woodBlock, 0.18},
        {pulse(beats, 0.5, 0.25, 0.2), shaker, 1.2},
    };
    return reverbLoop(renderLoop(parts, 120, beats, seedFromName("main screen")), kTuneRoom);
}

Samples logoJingle() {
    const auto tune =
        melody("G4:.5 C5:.5 E5:.5 G5:.5 | F5:.5 E5:.5 D5:.5 E5:.5 | C5:.5 D5:.5 E5:.5 G5:.5 | C6:4", 0.8);
    const std::vector<Part> parts{
        {tune, pluck, 0.6},
        {tune, glockenspiel, 0.15},
        {melody("C4+E4+G4:2 F4+A4+C5:2 G4+B4+D5:2 C4+E4+G4+C5:4", 0.45), marimba, 0.35},
        {melody("C3:2 F2:2 G2:2 C3:4", 0.7), softBass, 0.5},
        {melody("-:6 E5+G5:3.5", 0.5), flute, 0.35},
    };
    Samples out = reverb(renderOnce(parts, 120, seedFromName("logo")), kTuneRoom);
    out.resize(toFrames(5.0), 0.f);
    fadeOut(out, 0.9);
    return out;
}

Samples fanfare(int variant) {
    struct Recipe {
        const char* lead;
        const char* chord;
        Instrument instrument;
        double bpm;
    };
    static const Recipe kRecipes[] = {
        {"C5:.5 E5:.5 G5:.5 C6:2.5", "-:1.5 C4+E4+G4+C5:2.5", marimba, 180},
        {"G4:.5 C5:.5 E5:.5 G5:.33 E5:.33 G5:.33 C6:2", "-:2 C4+G4+E5:2", pluck, 160},
        {"E5:.25 G5:.25 A5:.25 C6:.25 -:.25 A5:.25 C6:2", "-:1.5 F4+A4+C5:.5 C4+E4+G4:2", glockenspiel, 150},
    };
    const Recipe& r = kRecipes[variant % 3];
    const std::vector<Part> parts{
        {melody(r.lead, 0.9), r.instrument, 0.8},
        {melody(r.lead, 0.6), glockenspiel, 0.2},
        {melody(r.chord, 0.6), marimba, 0.4},
        {melody("-:1.5 C3:2", 0.8), softBass, 0.5},
    };
    return reverb(renderOnce(parts, r.bpm, seedFromName(r.lead)), kTuneRoom);
}

}  // namespace soundgen
