/*
 * Builds three looping beds from filtered noise and lays small recipes over them. Each loop gets
 * its full length from noiseLoop at the start, and later layers go in through mixWrapped, so a
 * sound that runs past the end comes round to the beginning instead of lengthening the loop. Slow
 * changes of level come from gusts, whose waves close over the loop. Random choices draw from the
 * one Rng passed in, so an added or moved draw shifts the numbers that later draws get.
 */
#include "Ambience.h"

#include <cmath>

#include "Effects.h"

namespace soundgen {
namespace {

// A slow rise and fall that repeats a whole number of times in the loop, so gusts meet at the seam.
Shape gusts(double loopSeconds, std::initializer_list<std::pair<int, double>> cyclesAndDepth, double base) {
    // The returned function outlives the braced list in the call, so the waves are copied here and
    // captured by value.
    std::vector<std::pair<int, double>> waves(cyclesAndDepth);
    return [=](double t) {
        double value = base;
        for (const auto& [cycles, depth] : waves)
            value += depth * std::sin(2 * kPi * cycles * t / loopSeconds);
        // Depths that add up to more than the base would take the level below zero and flip the
        // signal; the floor makes that silence instead.
        return std::max(0.0, value);
    };
}

// Picks one of four kinds of call around a base pitch of 2800 to 4800 Hz, then places it near or
// far. In a double tweet, notes of 0.07 s start 0.12 s apart, which leaves a gap of 0.05 s.
Samples birdCall(Rng& rng) {
    const double hz = rng.range(2800, 4800);
    Samples call;
    switch (rng.below(4)) {
        case 0:  // a bright tweet, sometimes twice
            for (int i = 0, n = 1 + rng.below(2); i < n; ++i)
                mixAt(call,
                      tone({.seconds = 0.07,
                            .hz = Curve({{0, hz}, {0.07, hz * 1.5}}, true),
                            .amplitude = swell(0.07, 0.3)}),
                      i * 0.12);
            break;
        case 1:  // a trill of quick notes
            for (int i = 0; i < 6 + rng.below(5); ++i)
                mixAt(call,
                      tone({.seconds = 0.035,
                            .hz = Curve({{0, hz * 1.2}, {0.035, hz}}, true),
                            .amplitude = swell(0.035, 0.3)}),
                      i * 0.05, 0.7);
            break;
        case 2:  // a warble around one pitch
            call = tone({.seconds = 0.35,
                         .hz = hz,
                         .amplitude = swell(0.35, 0.4),
                         .vibratoHz = 22,
                         .vibratoDepth = 0.12});
            break;
        default:  // "cheer-up": two notes falling
            mixAt(call,
                  tone({.seconds = 0.16,
                        .hz = Curve({{0, hz * 1.1}, {0.16, hz}}, true),
                        .amplitude = swell(0.16, 0.2)}),
                  0);
            mixAt(call,
                  tone({.seconds = 0.2,
                        .hz = Curve({{0, hz * 0.8}, {0.2, hz * 0.7}}, true),
                        .amplitude = swell(0.2, 0.2)}),
                  0.22);
            break;
    }
    // About half the birds are far off: duller as well as quieter, since distance takes the high
    // frequencies first.
    const bool far = rng.chance(0.5);
    if (far) filter(call, Biquad(Biquad::Type::LowPass, 3500));
    scale(call, far ? rng.range(0.15, 0.3) : rng.range(0.35, 0.6));
    return call;
}

// "Buk-buk-buk": a hen somewhere across the yard.
Samples henClucks(Rng& rng) {
    Samples out;
    double at = 0;
    for (int i = 0; i < 4 + rng.below(3); ++i) {
        const double s = rng.range(0.06, 0.09);
        mixAt(out,
              voiced({.seconds = s,
                      .pitch = Curve({{0, 380}, {s, 300}}, true),
                      .formant1 = 800.0,
                      .formant2 = 1700.0,
                      .formant3 = 2900.0,
                      .amplitude = swell(s, 0.15),
                      .breath = 0.2},
                     rng),
              at);
        // A cluck lasts at most 0.09 s and the next starts at least 0.12 s after it, so two never
        // overlap.
        at += rng.range(0.12, 0.22);
    }
    return out;
}

// Dulls the sound before the reverb, so that the room's tail is dull as well. The tail can make
// the clip longer, which mixWrapped allows for.
Samples distant(Samples sound, double gain) {
    filter(sound, Biquad(Biquad::Type::LowPass, 1200));
    return scaled(reverb(sound, {.size = 0.8, .damping = 0.5, .wet = 0.5}), gain);
}

// One little foot: a soft tap with a brush of grass.
Samples footstep(Rng& rng, double hz, double level) {
    Samples step = thud(rng, hz, 0.04);
    mixAt(step,
          noise({.seconds = 0.05,
                 .hz = rng.range(1500, 3000),
                 .q = 1.5,
                 .amplitude = Envelope{.attack = 0.003, .decay = 0.012}},
                rng),
          0, 0.3);
    return scaled(step, level);
}

// Four pulses of 14 ms, one every 26 ms, make a chirp of 92 ms.
Samples cricketChirp(double hz) {
    Samples chirp;
    for (int pulse = 0; pulse < 4; ++pulse)
        mixAt(chirp,
              tone({.seconds = 0.014, .hz = hz, .amplitude = swell(0.014, 0.3), .harmonics = {1, 0.1}}),
              pulse * 0.026, pulse == 3 ? 0.6 : 1.0);
    return chirp;
}

}  // namespace

Samples farmBackground(Rng& rng) {
    constexpr double seconds = 30;
    Samples loop = noiseLoop(rng, seconds,
                             {.filter = Biquad::Type::LowPass,
                              .hz = 650.0,
                              .q = 0.6,
                              .amplitude = gusts(seconds, {{3, 0.25}, {7, 0.15}}, 0.55),
                              .colour = Colour::Pink});
    // Scaled before the other layers go in, so this gain touches the breeze alone.
    scale(loop, 0.3);
    const Samples leaves = noiseLoop(rng, seconds,
                                     {.filter = Biquad::Type::HighPass,
                                      .hz = 3000.0,
                                      .amplitude = gusts(seconds, {{5, 0.25}, {2, 0.15}}, 0.45),
                                      .colour = Colour::Pink});
    mixWrapped(loop, leaves, 0, 0.05);
    mixWrapped(loop,
               scatterLoop(
                   seconds, [](double) { return 0.8; }, rng, [](Rng& r, double) { return birdCall(r); }),
               0, 1.3);
    // The cow and the hen are set at fixed times, so each is heard once per loop, well apart from
    // the other.
    mixWrapped(loop, distant(moo(rng, 1.4), 0.35), 11.5);
    mixWrapped(loop, distant(henClucks(rng), 0.4), 23);
    return loop;
}

Samples hideAndSeekLayer(Rng& rng) {
    constexpr double seconds = 8;
    Samples loop = noiseLoop(rng, seconds,
                             {.filter = Biquad::Type::HighPass,
                              .hz = 2200.0,
                              .amplitude = gusts(seconds, {{2, 0.3}}, 0.6),
                              .colour = Colour::Pink});
    scale(loop, 0.04);
    // Three chicks, each trotting at its own pace; whole steps per loop keep the seam in step.
    const struct {
        int steps;
        double hz;
    } chicks[] = {{28, 260}, {32, 230}, {36, 290}};
    for (const auto& chick : chicks) {
        // Starts the chick somewhere within its first step: 28 steps in 8 s make a step of about
        // 0.286 s, and the offset stays below that.
        const double offset = rng.range(0, seconds / chick.steps);
        // All three step counts are even, so heavy and light steps still alternate across the
        // seam. The 12 ms of jitter can put the first step before zero, and toFrames then holds it
        // at the start.
        for (int step = 0; step < chick.steps; ++step)
            mixWrapped(loop, footstep(rng, chick.hz * rng.range(0.95, 1.05), step % 2 ? 0.5 : 0.7),
                       offset + step * seconds / chick.steps + rng.range(-0.012, 0.012));
    }
    const MakeGrain peep = [](Rng& r, double) {
        return scaled(cheep(r.range(3600, 4600), r.range(0.06, 0.1), r.range(1.15, 1.35)),
                      r.range(0.15, 0.3));
    };
    mixWrapped(loop,
               scatterLoop(
                   seconds, [](double) { return 1.0; }, rng, peep),
               0);
    return loop;
}

Samples nightLoop(Rng& rng) {
    constexpr double seconds = 6;
    Samples loop = noiseLoop(rng, seconds,
                             {.filter = Biquad::Type::LowPass,
                              .hz = 420.0,
                              .q = 0.6,
                              .amplitude = gusts(seconds, {{1, 0.3}, {3, 0.1}}, 0.6),
                              .colour = Colour::Brown});
    scale(loop, 0.6);
    // Each interval divides the 6 s evenly, into 10, 8 and 6 chirps, so the rhythm carries on over
    // the seam. The offsets keep the three from starting together.
    const struct {
        double hz, every, offset, gain;
    } crickets[] = {{4300, 0.6, 0.05, 0.22}, {4750, 0.75, 0.31, 0.16}, {5150, 1.0, 0.62, 0.12}};
    for (const auto& c : crickets)
        for (double at = c.offset; at < seconds; at += c.every)
            mixWrapped(loop, cricketChirp(c.hz), at, c.gain);
    // Two hoots of 0.35 s with 0.1 s between them are joined first, so that they share one reverb
    // tail.
    Samples owl;
    for (const double at : {0.0, 0.45})
        mixAt(owl,
              tone({.seconds = 0.35,
                    .hz = Curve({{0, 400}, {0.35, 370}}, true),
                    .amplitude = swell(0.35, 0.25),
                    .harmonics = {1, 0.15}}),
              at);
    mixWrapped(loop, distant(owl, 0.3), 2.2);
    // Quietest at the seam, so a single play starts and ends softly.
    const Shape breath = gusts(seconds, {{1, -0.2}}, 0.8);
    // The shift by a quarter of the loop puts the peak of the sine at the seam: the gain is 0.8 -
    // 0.2 = 0.6 there and 1.0 at 3 s.
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] *= static_cast<float>(breath(double(i) / kSampleRate + seconds / 4));
    return reverbLoop(loop, {.size = 0.6, .damping = 0.5, .wet = 0.2});
}

}  // namespace soundgen
