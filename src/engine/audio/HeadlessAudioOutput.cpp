#include "engine/audio/HeadlessAudioOutput.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

// A frame's time in samples is rarely exact in binary (1/60 s is 799.99999... frames), so whole
// frames are taken with the same small tolerance as game waits: after N frames of 1/60 s exactly
// N × 800 sample frames have passed, and a clip ends in the first game frame that reaches its end.
constexpr double kFrameTolerance = 1e-6;

}  // namespace

void HeadlessAudioOutput::Tick(double unscaledDeltaSeconds) {
    if (!(unscaledDeltaSeconds > 0.0) || !std::isfinite(unscaledDeltaSeconds)) return;
    pendingFrames_ += unscaledDeltaSeconds * AudioClip::kSampleRate;
    const double whole = std::floor(pendingFrames_ + kFrameTolerance);
    pendingFrames_ -= whole;
    for (double left = whole; left > 0.0;) {
        const double chunk = std::min(left, static_cast<double>(INT_MAX));
        mixer_.Advance(static_cast<int>(chunk));
        left -= chunk;
    }
}

}  // namespace engine
