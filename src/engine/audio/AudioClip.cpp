#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr int kMaxSdlChannels = 8;

struct MixerSamples {
    int channels;
    std::vector<int16_t> samples;
};

int16_t Quantize(float value) {
    if (std::isnan(value)) return 0;
    const float scaled =
        std::clamp(value * AudioClip::kFullScale, -AudioClip::kFullScale, AudioClip::kFullScale - 1.0f);
    return static_cast<int16_t>(std::lrint(scaled));
}

// Converts decoded PCM to the mixer format. The frame count is set from the rate ratio, so a clip
// lasts exactly as long as its source whatever the resampler adds or trims at the edges. 16-bit
// sound already at the mixer rate is copied as it is; anything else is converted by SDL in float and
// then rounded to 16 bits.
std::optional<MixerSamples> ToMixerFormat(const Uint8* data, size_t bytes, SDL_AudioFormat format,
                                          int channels, int rate, std::string& error) {
    if (channels < 1 || channels > kMaxSdlChannels || rate <= 0) {
        error = "unsupported layout: " + std::to_string(channels) + " channels at " + std::to_string(rate) +
                " Hz";
        return std::nullopt;
    }
    const int outChannels = std::min(channels, AudioClip::kMaxChannels);
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const size_t inFrames = frameBytes ? bytes / frameBytes : 0;
    const auto outFrames =
        static_cast<size_t>(std::llround(static_cast<double>(inFrames) * AudioClip::kSampleRate / rate));
    MixerSamples out{outChannels, std::vector<int16_t>(outFrames * outChannels, 0)};
    // Nothing to convert, or a rate so high that what there is lasts less than one mixer frame.
    if (inFrames == 0 || outFrames == 0) return out;
    if (format == AUDIO_S16SYS && channels == outChannels && rate == AudioClip::kSampleRate) {
        std::memcpy(out.samples.data(), data, out.samples.size() * sizeof(int16_t));
        return out;
    }

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), AudioClip::kSampleRate) < 0) {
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
    const size_t converted = std::min(static_cast<size_t>(cvt.len_cvt) / sizeof(float), out.samples.size());
    for (size_t i = 0; i < converted; ++i) {
        float value;
        std::memcpy(&value, buffer.data() + i * sizeof(float), sizeof value);
        out.samples[i] = Quantize(value);
    }
    return out;
}

uint32_t ReadLe32(const std::vector<Uint8>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void WriteLe32(std::vector<Uint8>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<Uint8>(value >> (8 * i));
}

// SDL allocates what a chunk says it holds before reading it, so a damaged size in a small file
// asks for gigabytes. Each size is cut to what the file holds, which is all SDL could read anyway.
// SDL also reads a file whose RIFF header is missing (one that starts at "WAVE").
void CutChunkSizesToTheFile(std::vector<Uint8>& bytes) {
    size_t first = 0;
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        WriteLe32(bytes, 4, static_cast<uint32_t>(std::min<uint64_t>(ReadLe32(bytes, 4), bytes.size() - 8)));
        first = 12;
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "WAVE", 4) == 0) {
        first = 4;
    } else {
        return;
    }
    for (size_t at = first; at + 8 <= bytes.size();) {
        const uint64_t held = bytes.size() - at - 8;
        const uint64_t size = std::min<uint64_t>(ReadLe32(bytes, at + 4), held);
        WriteLe32(bytes, at + 4, static_cast<uint32_t>(size));
        at += 8 + size + (size & 1);
    }
}

std::optional<std::vector<Uint8>> ReadWholeFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    // Read in one go: byte by byte, the sounds took most of a second's tenth at start.
    const std::streamoff size = in.tellg();
    if (size > INT_MAX) {
        error = "the file is too large";
        return std::nullopt;
    }
    std::vector<Uint8> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::optional<MixerSamples> Decode(const std::vector<Uint8>& bytes, std::string& error) {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!file || !SDL_LoadWAV_RW(file, 1, &spec, &data, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    auto samples = ToMixerFormat(data, length, spec.format, spec.channels, spec.freq, error);
    SDL_FreeWAV(data);
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path, std::string name) {
    std::string error;
    std::optional<MixerSamples> samples;
    if (std::optional<std::vector<Uint8>> bytes = ReadWholeFile(path, error)) {
        CutChunkSizesToTheFile(*bytes);
        samples = Decode(*bytes, error);
    }
    if (!samples) {
        Log::Error("Audio clip '" + path + "' could not be loaded: " + error);
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), samples->channels, std::move(samples->samples)));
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
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), converted->channels, std::move(converted->samples)));
}

}  // namespace engine
