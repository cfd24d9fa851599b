/*
 * Renders one note per call from decaying partials or a steady tone, often with a little noise for
 * the attack or breath, and scales the result by velocity. Marimba, glockenspiel and pluck derive
 * their ring time from the pitch, so high notes die sooner. Pluck and bass also pass through
 * release, which cuts and fades them after the held time. Kick and shaker ignore pitch and length.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace soundgen {
namespace {

// The soft thump of a mallet or a finger on the note's first milliseconds.
Samples strike(Rng& rng, double hz, double seconds, double level) {
    return scaled(noise({.seconds = seconds * 6,
                         .filter = Biquad::Type::LowPass,
                         .hz = hz,
                         .q = 0.7,
                         .amplitude = Envelope{.attack = 0.0005, .decay = seconds}},
                        rng),
                  level);
}

// Ends a held note with a short release so it never stops on a click.
void release(Samples& note, double heldSeconds, double releaseSeconds) {
    const std::size_t start = toFrames(heldSeconds);
    // At least one frame, since the fade below divides by it. A note that ends before start is
    // left as it is.
    const std::size_t length = std::max<std::size_t>(1, toFrames(releaseSeconds));
    note.resize(std::min(note.size(), start + length));
    for (std::size_t i = start; i < note.size(); ++i)
        note[i] *= static_cast<float>(1 - smoothStep(double(i - start) / length));
}

}  // namespace

double midiToHz(double midi) {
    // Note 69 is 440 Hz and 12 steps double the pitch, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

Samples marimba(double hz, double, double velocity, Rng& rng) {
    // Higher bars ring shorter: 0.5 s at 262 Hz, 0.25 s at 1048 Hz.
    const double ring = std::clamp(0.5 * std::sqrt(262 / hz), 0.12, 0.8);
    // Velocity weights the upper partials here and scales the whole note below, so soft notes are
    // duller as well as quieter: at 0.5 the second partial has 0.11 of the first's strength, not
    // 0.22.
    Samples note =
        struck(hz, {{1, 1, ring}, {3.98, 0.22 * velocity, ring * 0.2}, {9.9, 0.05 * velocity, ring * 0.07}},
               ring * 5, 0.002);
    mixAt(note, strike(rng, hz * 5, 0.004, 0.25 * velocity), 0);
    scale(note, velocity);
    return note;
}

Samples glockenspiel(double hz, double, double velocity, Rng& rng) {
    const double ring = std::clamp(0.6 * std::sqrt(1000 / hz), 0.2, 0.9);
    Samples note = struck(
        hz, {{1, 1, ring}, {2.76, 0.3, ring * 0.35}, {5.40, 0.12, ring * 0.15}, {8.93, 0.05, ring * 0.07}},
        ring * 5, 0.001);
    mixAt(note, strike(rng, 6000, 0.002, 0.15), 0);
    scale(note, velocity);
    return note;
}

Samples pluck(double hz, double seconds, double velocity, Rng& rng) {
    constexpr double pluckedAt = 0.18;  // along the string: sets which harmonics are strong
    const double ring = std::clamp(0.8 * std::pow(220 / hz, 0.3), 0.25, 1.2);
    std::vector<Partial> partials;
    // A harmonic with a node near the plucking point comes out weak: the sine is 0.31 for the
    // fifth but 0.99 for the third.
    for (int n = 1; n <= 10; ++n)
        partials.push_back({double(n), std::fabs(std::sin(kPi * n * pluckedAt)) / std::pow(n, 1.6) * 1.7,
                            ring / (1 + 0.6 * (n - 1))});
    Samples note = struck(hz, partials, seconds + 0.5, 0.002);
    mixAt(note, strike(rng, hz * 3, 0.003, 0.1), 0);
    // The 0.2 s of ring and 0.3 s of fade use up exactly the extra 0.5 s rendered above.
    release(note, seconds + 0.2, 0.3);
    scale(note, velocity);
    return note;
}

Samples flute(double hz, double seconds, double velocity, Rng& rng) {
    // At least 0.1 s, so that the curve point at held stays after the one at 0.06.
    const double held = std::max(seconds, 0.1);
    Tone body{.seconds = held + 0.2,
              .hz = Curve({{0, hz * 0.985}, {0.05, hz}}, true),
              .amplitude = Curve({{0, 0}, {0.06, 1}, {held, 0.85}, {held + 0.18, 0}}),
              .harmonics = {1, 0.22, 0.08, 0.03},
              .vibratoHz = 5.2,
              .vibratoDepth = held > 0.4 ? 0.004 : 0};
    Samples note = tone(body);
    const Samples breath =
        noise({.seconds = held + 0.2,
               .hz = hz * 2,
               .q = 1.5,
               .amplitude = Curve({{0, 0.25}, {0.04, 0.08}, {held, 0.06}, {held + 0.18, 0}})},
              rng);
    mixAt(note, breath, 0);
    scale(note, velocity);
    return note;
}

Samples softBass(double hz, double seconds, double velocity, Rng&) {
    // Rendered 0.1 s past the hold so that the 0.08 s release has sound to fade.
    Samples note = struck(hz, {{1, 1, 0.9}, {2, 0.3, 0.35}, {3, 0.08, 0.2}}, seconds + 0.1, 0.008);
    release(note, seconds, 0.08);
    scale(note, velocity);
    return note;
}

Samples softKick(double, double, double velocity, Rng&) {
    return scaled(tone({.seconds = 0.35,
                        .hz = Curve({{0, 110}, {0.07, 50}}, true),
                        .amplitude = Envelope{.attack = 0.003, .decay = 0.09}}),
                  velocity);
}

Samples shaker(double, double, double velocity, Rng& rng) {
    return scaled(noise({.seconds = 0.12,
                         .filter = Biquad::Type::HighPass,
                         .hz = 6500.0,
                         .amplitude = Envelope{.attack = 0.008, .decay = 0.025}},
                        rng),
                  velocity * 0.6);
}

Samples woodBlock(double hz, double, double velocity, Rng& rng) {
    Samples note = struck(hz, {{1, 1, 0.045}, {2.6, 0.5, 0.02}, {4.1, 0.25, 0.012}}, 0.3, 0.0008);
    mixAt(note, strike(rng, 4000, 0.002, 0.3), 0);
    scale(note, velocity);
    return note;
}

}  // namespace soundgen
