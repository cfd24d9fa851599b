#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr int kMaxSdlChannels = 8;

// Converts decoded PCM to the mixer format. The frame count is set from the rate ratio, so a clip
// lasts exactly as long as its source whatever the resampler adds or trims at the edges.
std::optional<std::vector<float>> ToMixerFormat(const Uint8* data, size_t bytes, SDL_AudioFormat format,
                                                int channels, int rate, std::string& error) {
    if (channels < 1 || channels > kMaxSdlChannels || rate <= 0) {
        error = "unsupported layout: " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                " Hz";
        return std::nullopt;
    }
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const size_t inFrames = frameBytes ? bytes / frameBytes : 0;
    const auto outFrames =
        static_cast<size_t>(std::llround(static_cast<double>(inFrames) * AudioClip::kSampleRate / rate));
    std::vector<float> samples(outFrames * AudioClip::kChannels, 0.0f);
    if (inFrames == 0) return samples;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                          AudioClip::kChannels, AudioClip::kSampleRate) < 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    const size_t inBytes = inFrames * frameBytes;
    const size_t bufferBytes = inBytes * static_cast<size_t>(cvt.len_mult);
    if (bufferBytes > INT_MAX) {
        error = "too long to convert";
        return std::nullopt;
    }
    std::vector<Uint8> buffer(bufferBytes);
    std::memcpy(buffer.data(), data, inBytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(inBytes);
    cvt.len_cvt = cvt.len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    const size_t converted = static_cast<size_t>(cvt.len_cvt) / sizeof(float);
    std::memcpy(samples.data(), buffer.data(), std::min(converted, samples.size()) * sizeof(float));
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> stereoSamples)
    : name_(std::move(name)), samples_(std::move(stereoSamples)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string name) {
    std::string error;
    std::optional<std::vector<float>> samples;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV_RW(file, 1, &spec, &data, &bytes)) {
            samples = ToMixerFormat(data, bytes, spec.format, spec.channels, spec.freq, error);
            SDL_FreeWAV(data);
        } else {
            error = SDL_GetError();
        }
    } else {
        error = SDL_GetError();
    }
    if (!samples) {
        Log::Error("Audio clip '" + path + "' could not be loaded: " + error);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(*samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples,
                                                  int channels, int rate) {
    std::string error;
    auto converted = ToMixerFormat(reinterpret_cast<const Uint8*>(samples.data()), samples.size_bytes(),
                                   AUDIO_F32SYS, channels, rate, error);
    if (!converted) {
        Log::Error("Audio clip '" + name + "' could not be made from samples: " + error);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(*converted)));
}

}  // namespace engine
