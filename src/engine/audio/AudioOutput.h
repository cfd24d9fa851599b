#pragma once

#include <memory>

namespace engine {

class Mixer;

// Where the mix goes. The frame loop ticks it once per game frame.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Tick(double unscaledDeltaSeconds) = 0;
};

// The sound device, or the headless clock when asked for or when no device can be opened (one
// logged error); either way the mixer keeps time.
std::unique_ptr<AudioOutput> OpenAudioOutput(Mixer& mixer, bool headless);

}  // namespace engine
