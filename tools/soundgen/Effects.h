#pragma once
// Ready-made effect sounds that the recipes combine: pops, swooshes, knocks, chimes, animal
// calls and the grainy noises of tools, soil and water.

#include <vector>

#include "Instruments.h"
#include "Synth.h"

namespace soundgen {

// Rises from nothing to full at `peakAt` (share of the length), then dies away.
Shape swell(double seconds, double peakAt);

Samples bubble(double hz, double seconds, double rise = 2.2);  // "bloop": a pitch that jumps up
Samples pop(Rng& rng, double hz);                              // a lip pop
Samples swoosh(Rng& rng, double seconds, double fromHz, double toHz, double peakAt = 0.6);
Samples thud(Rng& rng, double hz, double seconds);
Samples click(Rng& rng, double hz, double level = 1);
Samples hollowKnock(Rng& rng, double hz, double ring);      // a log or a wooden box
Samples clink(Rng& rng, double hz);                         // a small metal tool
Samples slide(double fromHz, double toHz, double seconds);  // a slide whistle

// A bed of noise with no period of its own, made seamless by folding a longer take over its start.
Samples noiseLoop(Rng& rng, double loopSeconds, Noise params);

// Notes one after another, `spacing` seconds apart, ringing on.
Samples arpeggio(Instrument instrument, const std::vector<double>& midis, double spacing, double velocity,
                 std::uint64_t seed);
Samples sparkle(Rng& rng, double seconds, double perSecond, double lowMidi, double highMidi);

Samples cheep(double hz, double seconds, double lift = 1.3);  // one chick peep
Samples meow(Rng& rng, double hz, double seconds, bool questioning);
Samples moo(Rng& rng, double seconds);

// Many short bursts of noise tuned between two frequencies: straw, soil, sawdust, rake tines.
struct Grains {
    double seconds;
    Shape perSecond;
    double lowHz;
    double highHz;
    double grainSeconds;
    double q = 3;
};
Samples grains(Rng& rng, const Grains& grains);
Samples grainsLoop(Rng& rng, const Grains& grains);

Samples droplets(Rng& rng, double seconds, double perSecond, bool loop);  // small water plinks
Samples hammerBlow(Rng& rng, double hz);
Samples sawStroke(Rng& rng, double seconds, bool push);
Samples burst(Rng& rng);  // a balloon

}  // namespace soundgen
