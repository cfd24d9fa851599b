/*
 * Turns note names, melody lines and chord symbols into lists of Note on a beat grid, then renders
 * those notes to samples. melody and overChords make the notes that a Part pairs with an
 * instrument and a gain. renderLoop and renderOnce both go through renderParts and differ in how a
 * note is mixed into the output. One seeded generator serves all notes in turn, so the order of
 * parts and notes affects the sound.
 */
#include "Score.h"

#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// Empty words are dropped, so "C5 | E5" split at spaces and bars yields just two words. The views
// point into `text`, which must outlive them.
std::vector<std::string_view> words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(separators);
        const std::string_view word = text.substr(0, end);
        if (!word.empty()) out.push_back(word);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

// Semitones above C of a letter with its optional '#' or 'b'; `used` tells how many characters.
int pitchClass(std::string_view name, std::size_t& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note " + std::string(name));
    int semitone = kLetters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) semitone += name[1] == '#' ? 1 : -1, used = 2;
    return semitone;
}

}  // namespace

double noteMidi(std::string_view name) {
    std::size_t used = 0;
    const int semitone = pitchClass(name, used);
    // Octaves count from -1, hence the + 1: "A4" gives 12 * 5 + 9 = 69. A flat may cross the
    // octave, as in "Cb4" = 60 - 1 = 59. stoi throws when no octave follows.
    return 12 * (std::stoi(std::string(name.substr(used))) + 1) + semitone;
}

namespace {

// owners[i] is the part that notes[i] came from; the pointers hold as long as `parts` is left
// alone.
std::vector<Note> place(const std::vector<Part>& parts, std::vector<const Part*>& owners) {
    std::vector<Note> notes;
    for (const Part& part : parts)
        for (const Note& note : part.notes) notes.push_back(note), owners.push_back(&part);
    return notes;
}

// Every note gets a touch of timing and loudness of its own, so that the tune breathes.
template <class Mix>
void renderParts(const std::vector<Part>& parts, double bpm, std::uint64_t seed, Mix&& mix) {
    Rng rng(seed);
    const double secondsPerBeat = 60 / bpm;
    std::vector<const Part*> owners;
    const std::vector<Note> notes = place(parts, owners);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        // The random shift can be negative, and the clamp keeps a note on beat 0 from starting
        // before the output does.
        const double at = std::max(0.0, note.beat * secondsPerBeat + rng.range(-0.004, 0.004));
        const double velocity = note.velocity * rng.range(0.9, 1.0);
        mix(owners[i]->instrument(midiToHz(note.midi), note.beats * secondsPerBeat, velocity, rng), at,
            owners[i]->gain);
    }
}

}  // namespace

std::vector<Note> melody(std::string_view line, double velocity, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (const std::string_view word : words(line, " |")) {
        const std::size_t colon = word.find(':');
        const double beats =
            colon == std::string_view::npos ? 1.0 : std::stod(std::string(word.substr(colon + 1)));
        const std::string_view pitches = word.substr(0, colon);
        if (pitches != "-")
            for (const std::string_view pitch : words(pitches, "+"))
                notes.push_back({beat, beats, noteMidi(pitch), velocity});
        // A rest adds no note but still moves the beat, and the notes of a chord share one beat:
        // "C5:1 -:.5 G4+B4:2" puts C5 at 0 and the other two at 1.5.
        beat += beats;
    }
    return notes;
}

std::vector<Note> overChords(std::string_view chords, const std::vector<Step>& steps, int octave,
                             double beatsPerBar) {
    std::vector<Note> notes;
    double barStart = 0;
    for (const std::string_view symbol : words(chords, " |")) {
        std::size_t used = 0;
        const int root = 12 * (octave + 1) + pitchClass(symbol, used);
        const bool minor = symbol.substr(used) == "m";
        const int tones[3] = {0, minor ? 3 : 4, 7};
        // For "Dm" at octave 3 the root is 12 * 4 + 2 = 50, and tone 4 becomes 50 + 3 + 12 = 65,
        // the third an octave up. Tones must not be negative, as they index the table.
        for (const Step& step : steps)
            notes.push_back({barStart + step.beat, step.beats,
                             double(root + tones[step.tone % 3] + 12 * (step.tone / 3)), step.velocity});
        barStart += beatsPerBar;
    }
    return notes;
}

Samples renderLoop(const std::vector<Part>& parts, double bpm, double beats, std::uint64_t seed) {
    Samples loop(toFrames(beats * 60 / bpm));
    renderParts(parts, bpm, seed,
                [&](const Samples& note, double at, double gain) { mixWrapped(loop, note, at, gain); });
    return loop;
}

Samples renderOnce(const std::vector<Part>& parts, double bpm, std::uint64_t seed) {
    Samples out;
    renderParts(parts, bpm, seed,
                [&](const Samples& note, double at, double gain) { mixAt(out, note, at, gain); });
    trimTail(out, -70);
    return out;
}

}  // namespace soundgen
