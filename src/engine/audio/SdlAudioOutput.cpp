#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// About 11 ms at 48 kHz: short enough that a sound starts in the frame it is played.
constexpr Uint16 kBufferFrames = 512;

void RenderCallback(void* mixer, Uint8* stream, int bytes) {
    // The mixer takes its own lock, so the game thread may change sources meanwhile.
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float) * Mixer::kChannels));
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Sound is off: the audio system could not start: ") + SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = RenderCallback;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware takes, so the mix format is fixed.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Error(std::string("Sound is off: the audio device could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(device));
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
