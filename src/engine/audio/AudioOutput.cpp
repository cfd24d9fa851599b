/*
 * Tries the sound device unless headless is set, then falls back to the headless output, so
 * callers always get an output.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"

namespace engine {

std::unique_ptr<AudioOutput> OpenAudioOutput(Mixer& mixer, bool headless) {
    if (!headless) {
        if (auto device = SdlAudioOutput::Open(mixer)) return device;
    }
    return std::make_unique<HeadlessAudioOutput>(mixer);
}

}  // namespace engine
