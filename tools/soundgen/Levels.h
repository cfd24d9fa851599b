#pragma once
// One loudness for the whole library: every clip is measured the same way and brought to its level.

#include "Dsp.h"

namespace soundgen {

double toDb(double amplitude);
double fromDb(double db);

// RMS over the parts that sound (20 ms blocks within 20 dB of the loudest), in dBFS. Silence
// between hammer blows or after a pop does not make a short sound seem quiet.
double loudnessDb(const Samples& samples);

struct Level {
    double loudnessDb;
    double peakDb = -1.0;
};

// Brings a one-shot to its loudness; peaks above the ceiling are limited, not clipped.
void normalise(Samples& samples, const Level& level);
// The same for a loop, limited as it sounds when played round, so that its seam stays seamless.
void normaliseLoop(Samples& samples, const Level& level);

}  // namespace soundgen
