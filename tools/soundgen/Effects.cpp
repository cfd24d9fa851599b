/*
 * Makes each effect by layering short tones, filtered noise, struck modes and voiced sounds, each
 * shaped by an envelope or curve. Small effects feed larger ones: click and thud go into
 * hollowKnock, which goes into hammerBlow. Layers are joined with mixAt, which lengthens the
 * result when a layer outlasts it. Random detail comes from the caller's Rng, so the number and
 * order of draws are part of how a sound comes out.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Score.h"

namespace soundgen {
namespace {

// Draws evenly by pitch instead of by Hz: from 500 to 2000, about half the draws fall below 1000.
// Both ends must be above zero.
double logRange(Rng& rng, double low, double high) {
    return std::exp(rng.range(std::log(low), std::log(high)));
}

MakeGrain noiseGrain(const Grains& g) {
    return [g](Rng& rng, double) {
        // At 1.5 grain lengths about 4.5 decay times have passed and the level is near 1%, so the
        // cut at the end is hardly heard.
        const Noise grain{.seconds = g.grainSeconds * 1.5,
                          .hz = logRange(rng, g.lowHz, g.highHz),
                          .q = g.q,
                          .amplitude = Envelope{.attack = 0.0008, .decay = g.grainSeconds / 3}};
        return scaled(noise(grain, rng), rng.range(0.3, 1.0));
    };
}

}  // namespace

// peakAt is a fraction of the length. With 1 s and 0.2, the level is 0.5 at 0.1 s, 1 at 0.2 s and
// 0.25 at 0.6 s. A peakAt of 0 skips the rise and its division.
Shape swell(double seconds, double peakAt) {
    return [seconds, peakAt](double t) {
        const double x = t / seconds;
        if (x <= 0 || x >= 1) return 0.0;
        if (x < peakAt) return smoothStep(x / peakAt);
        const double fall = 1 - (x - peakAt) / (1 - peakAt);
        return fall * fall;
    };
}

Samples bubble(double hz, double seconds, double rise) {
    return tone({.seconds = seconds,
                 .hz = Curve({{0, hz}, {seconds, hz * rise}}, true),
                 .amplitude = Envelope{.attack = 0.004, .decay = seconds * 0.35},
                 .harmonics = {1, 0.08}});
}

Samples pop(Rng& rng, double hz) {
    Samples out = tone({.seconds = 0.09,
                        .hz = Curve({{0, hz * 2}, {0.025, hz}}, true),
                        .amplitude = Envelope{.attack = 0.001, .decay = 0.018}});
    mixAt(out, click(rng, 3000, 0.3), 0);
    return out;
}

Samples swoosh(Rng& rng, double seconds, double fromHz, double toHz, double peakAt) {
    return noise({.seconds = seconds,
                  .hz = Curve({{0, fromHz}, {seconds, toHz}}, true),
                  .q = 1.2,
                  .amplitude = swell(seconds, peakAt),
                  .colour = Colour::Pink},
                 rng);
}

// The low noise lasts 0.08 s whatever the length asked for, so the 0.04 s thud of a footstep still
// comes back as 0.08 s.
Samples thud(Rng& rng, double hz, double seconds) {
    Samples out = tone({.seconds = seconds,
                        .hz = Curve({{0, hz * 1.7}, {0.04, hz}}, true),
                        .amplitude = Envelope{.attack = 0.002, .decay = seconds * 0.3},
                        .harmonics = {1, 0.25}});
    mixAt(out,
          scaled(noise({.seconds = 0.08,
                        .filter = Biquad::Type::LowPass,
                        .hz = 350.0,
                        .amplitude = Envelope{.attack = 0.001, .decay = 0.015}},
                       rng),
                 0.5),
          0);
    return out;
}

Samples click(Rng& rng, double hz, double level) {
    return scaled(
        noise({.seconds = 0.02, .hz = hz, .q = 1.5, .amplitude = Envelope{.attack = 0.0003, .decay = 0.0035}},
              rng),
        level);
}

// A longer ring stretches the struck part and the thud alike. The click lies two octaves above hz
// and the thud one below, so the layers move together when hz changes.
Samples hollowKnock(Rng& rng, double hz, double ring) {
    Samples out = struck(
        hz, {{1, 1, ring}, {1.58, 0.45, ring * 0.6}, {2.43, 0.25, ring * 0.35}, {3.7, 0.1, ring * 0.2}},
        ring * 6, 0.0008);
    mixAt(out, click(rng, hz * 4, 0.4), 0);
    mixAt(out, thud(rng, hz * 0.5, ring * 2), 0, 0.4);
    return out;
}

Samples clink(Rng& rng, double hz) {
    Samples out = struck(
        hz, {{1, 1, 0.22}, {2.32, 0.55, 0.14}, {3.87, 0.35, 0.09}, {5.81, 0.2, 0.05}, {8.1, 0.1, 0.03}}, 1.0,
        0.0005);
    mixAt(out, click(rng, 7000, 0.3), 0);
    return out;
}

// The level is full at 0.02 s and eases down until 0.8 of the length, so seconds has to be above
// 0.025 for those points to stay in order.
Samples slide(double fromHz, double toHz, double seconds) {
    return tone({.seconds = seconds,
                 .hz = Curve({{0, fromHz}, {seconds, toHz}}, true),
                 .amplitude = Curve({{0, 0}, {0.02, 1}, {seconds * 0.8, 0.8}, {seconds, 0}}),
                 .harmonics = {1, 0.05},
                 .vibratoHz = 6,
                 .vibratoDepth = 0.01});
}

Samples noiseLoop(Rng& rng, double loopSeconds, Noise params) {
    constexpr double crossfade = 1.0;
    // Replaces any length the caller set. The extra second is what crossfadeLoop folds back, so a
    // 6 s loop is cut from 7 s of noise; for loops under 2 s the fade shrinks to half the loop.
    params.seconds = loopSeconds + crossfade;
    return crossfadeLoop(noise(params, rng), loopSeconds, std::min(crossfade, loopSeconds / 2));
}

Samples arpeggio(Instrument instrument, const std::vector<double>& midis, double spacing, double velocity,
                 std::uint64_t seed) {
    std::vector<Note> notes;
    for (std::size_t i = 0; i < midis.size(); ++i) notes.push_back({double(i), 1, midis[i], velocity});
    // Notes sit one beat apart, and 60 / spacing makes a beat last spacing seconds: 0.1 s gives
    // 600 beats a minute.
    return renderOnce({{notes, instrument, 1}}, 60 / spacing, seed);
}

Samples sparkle(Rng& rng, double seconds, double perSecond, double lowMidi, double highMidi) {
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
    const MakeGrain twinkle = [&](Rng& r, double) {
        double midi = 0;
        // An octave can stick out of the range, so notes are drawn until one fits: for 84 to 90,
        // octave 7 offers 84, 86 and 88, while 91 and 93 are refused. The range must hold at least
        // one note of the scale, or the loop does not end.
        do {
            const int octave = static_cast<int>(r.range(lowMidi, highMidi) / 12);
            midi = 12 * octave + kPentatonic[r.below(5)];
        } while (midi < lowMidi || midi > highMidi);
        return glockenspiel(midiToHz(midi), 0.1, r.range(0.2, 0.6), r);
    };
    // The rate falls in a straight line to zero, so the sparkle thins out towards its end.
    Samples out = scatter(
        seconds, [=](double t) { return perSecond * std::max(0.0, 1 - t / seconds); }, rng, twinkle);
    mixAt(out,
          noise({.seconds = seconds,
                 .filter = Biquad::Type::HighPass,
                 .hz = 7000.0,
                 .amplitude = [shape = swell(seconds, 0.2)](double t) { return 0.08 * shape(t); }},
                rng),
          0);
    return out;
}

// The pitch jumps up and falls back: 4000 Hz with a lift of 1.2 goes from 3400 to 4800 and ends at
// 3800.
Samples cheep(double hz, double seconds, double lift) {
    return tone({.seconds = seconds,
                 .hz = Curve({{0, hz * 0.85}, {seconds * 0.35, hz * lift}, {seconds, hz * 0.95}}, true),
                 .amplitude = swell(seconds, 0.2),
                 .harmonics = {1, 0.2, 0.05},
                 .vibratoHz = 35,
                 .vibratoDepth = 0.012});
}

// Times are fractions of the length, so a longer meow is the same one stretched. The first formant
// climbs from 300 to 950 Hz by the middle and drops again, like a mouth opening and closing. A
// question ends a quarter above hz, otherwise a quarter below.
Samples meow(Rng& rng, double hz, double seconds, bool questioning) {
    const double s = seconds;
    return voiced({.seconds = s,
                   .pitch = Curve({{0, hz * 0.8},
                                   {s * 0.25, hz * 1.15},
                                   {s * 0.6, hz * 1.05},
                                   {s, questioning ? hz * 1.25 : hz * 0.75}},
                                  true),
                   .formant1 = Curve({{0, 300}, {s * 0.2, 450}, {s * 0.5, 950}, {s * 0.85, 600}}, true),
                   .formant2 = Curve({{0, 1800}, {s * 0.2, 2400}, {s * 0.5, 1500}, {s * 0.85, 1000}}, true),
                   .formant3 = Curve({{0, 3000}, {s, 2700}}, true),
                   .amplitude = Curve({{0, 0}, {s * 0.08, 0.5}, {s * 0.2, 1}, {s * 0.75, 0.8}, {s, 0}}),
                   .breath = 0.08,
                   .vibratoHz = 6,
                   .vibratoDepth = 0.015},
                  rng);
}

// Pitch and formants are fixed in Hz; the length changes only their timing.
Samples moo(Rng& rng, double seconds) {
    const double s = seconds;
    return voiced({.seconds = s,
                   .pitch = Curve({{0, 95}, {s * 0.2, 120}, {s * 0.6, 125}, {s, 100}}, true),
                   .formant1 = Curve({{0, 250}, {s * 0.25, 450}, {s * 0.7, 550}, {s, 350}}, true),
                   .formant2 = Curve({{0, 700}, {s * 0.3, 850}, {s, 750}}, true),
                   .formant3 = 2400.0,
                   .amplitude = Curve({{0, 0}, {s * 0.15, 0.6}, {s * 0.35, 1}, {s * 0.8, 0.9}, {s, 0}}),
                   .breath = 0.1,
                   .vibratoHz = 4,
                   .vibratoDepth = 0.01},
                  rng);
}

Samples grains(Rng& rng, const Grains& g) {
    return scatter(g.seconds, g.perSecond, rng, noiseGrain(g));
}
Samples grainsLoop(Rng& rng, const Grains& g) {
    return scatterLoop(g.seconds, g.perSecond, rng, noiseGrain(g));
}

Samples droplets(Rng& rng, double seconds, double perSecond, bool loop) {
    const MakeGrain drop = [](Rng& r, double) {
        return scaled(bubble(r.range(900, 2600), r.range(0.012, 0.03), 1.6), r.range(0.2, 1.0));
    };
    const Shape rate = [perSecond](double) { return perSecond; };
    return loop ? scatterLoop(seconds, rate, rng, drop) : scatter(seconds, rate, rng, drop);
}

// The ring and the knock follow hz, but the thud stays at 90 Hz, so blows of different pitch keep
// the same weight.
Samples hammerBlow(Rng& rng, double hz) {
    Samples out = scaled(struck(hz * 3, {{1, 1, 0.08}, {2.7, 0.4, 0.05}}, 0.5, 0.0005), 0.35);
    mixAt(out, hollowKnock(rng, hz, 0.05), 0);
    mixAt(out, thud(rng, 90, 0.12), 0, 0.8);
    return out;
}

Samples sawStroke(Rng& rng, double seconds, bool push) {
    const Shape envelope = swell(seconds, push ? 0.35 : 0.5);
    const double teethPerSecond = push ? 95 : 75;
    // tooth swings between 0.1 and 1, and squaring widens that to 0.01 to 1, so the teeth stand
    // out as separate scrapes. Both noise layers use this one shape, which keeps their teeth in
    // step.
    const auto rasp = [=](double t) {
        const double tooth = 0.55 + 0.45 * std::sin(2 * kPi * teethPerSecond * t);
        return envelope(t) * tooth * tooth;
    };
    Samples out = noise({.seconds = seconds,
                         .hz = Curve({{0, push ? 2400 : 2900}, {seconds, push ? 3100 : 2500}}, true),
                         .q = 2,
                         .amplitude = rasp},
                        rng);
    mixAt(out, noise({.seconds = seconds, .hz = 900.0, .q = 1.5, .amplitude = rasp}, rng), 0, 0.4);
    scale(out, push ? 1.0 : 0.7);
    return out;
}

// A bright crack of 0.15 s opens the sound, and the softer band of noise under it lasts 0.3 s and
// carries the tail. The thud and the falling tone, 4 ms late, add body.
Samples burst(Rng& rng) {
    Samples out = noise({.seconds = 0.15,
                         .filter = Biquad::Type::LowPass,
                         .hz = 6000.0,
                         .q = 0.7,
                         .amplitude = Envelope{.attack = 0.0005, .decay = 0.025}},
                        rng);
    mixAt(out,
          scaled(noise({.seconds = 0.3,
                        .hz = 1800.0,
                        .q = 0.8,
                        .amplitude = Envelope{.attack = 0.0005, .decay = 0.06}},
                       rng),
                 0.5),
          0);
    mixAt(out, thud(rng, 110, 0.1), 0, 0.6);
    mixAt(out,
          tone({.seconds = 0.06,
                .hz = Curve({{0, 240}, {0.05, 140}}, true),
                .amplitude = Envelope{.attack = 0.001, .decay = 0.015}}),
          0.004, 0.4);
    return out;
}

}  // namespace soundgen
