#pragma once
// Soft instruments for the tunes and jingles. Each renders one note: its pitch, how long it is
// held and how hard it is played (0..1); struck notes ring on past their length.

#include "Dsp.h"

namespace soundgen {

using Instrument = Samples (*)(double hz, double seconds, double velocity, Rng& rng);

Samples marimba(double hz, double seconds, double velocity, Rng& rng);
Samples glockenspiel(double hz, double seconds, double velocity, Rng& rng);
Samples pluck(double hz, double seconds, double velocity, Rng& rng);
Samples flute(double hz, double seconds, double velocity, Rng& rng);
Samples softBass(double hz, double seconds, double velocity, Rng& rng);
// Percussion ignores the pitch, or uses it only to colour the hit.
Samples softKick(double hz, double seconds, double velocity, Rng& rng);
Samples shaker(double hz, double seconds, double velocity, Rng& rng);
Samples woodBlock(double hz, double seconds, double velocity, Rng& rng);

double midiToHz(double midi);

}  // namespace soundgen
