#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The default sound device: its own thread pulls the mix, so the device's clock drives the mixer.
class SdlAudioOutput : public AudioOutput {
  public:
    // Null, with one logged error, when there is no usable device.
    static std::unique_ptr<SdlAudioOutput> Open(Mixer& mixer);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Tick(double /*unscaledDeltaSeconds*/) override {}

  private:
    explicit SdlAudioOutput(uint32_t device) : device_(device) {}

    uint32_t device_;
};

}  // namespace engine
