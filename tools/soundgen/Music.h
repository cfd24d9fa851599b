#pragma once
// The game's tunes: two seamless loops and the splash's short jingle.

#include "Dsp.h"

namespace soundgen {

Samples gameplayTune();    // F major, 100 bpm, 16 bars: marimba and flute over harp and bass
Samples mainScreenTune();  // G major, 120 bpm, 16 bars: flute with marimba off-beats
Samples logoJingle();      // C major, five seconds, under the splash's bells and voice

// Short "ta-da" jingles for the end of a game, one per variant.
Samples fanfare(int variant);

}  // namespace soundgen
