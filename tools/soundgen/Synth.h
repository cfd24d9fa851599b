#pragma once
// The four sound sources every clip is built from: tones, filtered noise, struck bodies and
// voiced (formant) sounds, plus a scatter of many small grains.

#include <functional>
#include <vector>

#include "Dsp.h"

namespace soundgen {

// Amplitude over time in seconds; an Envelope or a Curve will do.
using Shape = std::function<double(double)>;

struct Tone {
    double seconds = 0.2;
    Curve hz = 440.0;
    Shape amplitude = Envelope{};
    std::vector<double> harmonics{1.0};  // amplitude of harmonic 1, 2, 3...
    double vibratoHz = 0;
    double vibratoDepth = 0;  // share of the frequency
};
Samples tone(const Tone& tone);

enum class Colour { White, Pink, Brown };

struct Noise {
    double seconds = 0.2;
    Biquad::Type filter = Biquad::Type::BandPass;
    Curve hz = 2000.0;
    double q = 1;
    Shape amplitude = Envelope{};
    Colour colour = Colour::White;
};
Samples noise(const Noise& noise, Rng& rng);

// A struck body: each partial rings at its own ratio to the fundamental and dies away.
struct Partial {
    double ratio;
    double amplitude;
    double decay;  // time constant, seconds
};
Samples struck(double hz, const std::vector<Partial>& partials, double seconds, double attack = 0.0015);

// A throat-like source through formants: meows, moos, clucks.
struct Voiced {
    double seconds = 0.5;
    Curve pitch = 300.0;
    Curve formant1 = 700.0, formant2 = 1200.0, formant3 = 2600.0;
    Shape amplitude = Envelope{};
    double breath = 0.05;  // share of noise
    double vibratoHz = 0;
    double vibratoDepth = 0;
};
Samples voiced(const Voiced& voice, Rng& rng);

// Grains placed at random times, `perSecond` on average (it may change over time). Each grain
// is made by the caller from the generator and its start time.
using MakeGrain = std::function<Samples(Rng&, double)>;
Samples scatter(double seconds, const Shape& perSecond, Rng& rng, const MakeGrain& makeGrain);
// The same into a loop of that length: grains near the end ring on at its start.
Samples scatterLoop(double seconds, const Shape& perSecond, Rng& rng, const MakeGrain& makeGrain);

}  // namespace soundgen
