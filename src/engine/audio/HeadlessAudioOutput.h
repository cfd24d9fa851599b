#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

// No device: the mixer advances by each game frame's time, so sounds end on the frame they would
// have ended audibly.
class HeadlessAudioOutput : public AudioOutput {
  public:
    explicit HeadlessAudioOutput(Mixer& mixer) : mixer_(mixer) {}

    void Tick(double unscaledDeltaSeconds) override;

  private:
    Mixer& mixer_;
    double pendingFrames_ = 0.0;  // the part of a frame not yet handed to the mixer
};

}  // namespace engine
