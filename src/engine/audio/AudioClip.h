#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as interleaved 16-bit samples at the mixer rate, in its own channel count
// (mono or stereo; more channels are mixed down to stereo at load). A voice turns them into the
// mixer's float stereo while it mixes, so a clip costs what its file does, not four times that.
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kMaxChannels = 2;
    // One step of a sample: sample / kFullScale is its value in [-1, 1).
    static constexpr float kFullScale = 32768.0f;

    // A WAV file in any encoding SDL decodes; null, with one logged error, if it cannot be read.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string name);
    // Interleaved float samples of any channel count and rate, converted like a loaded file and
    // rounded to the nearest step, clamped to [-1, 1].
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples,
                                                  int channels, int rate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::span<const int16_t> samples() const { return samples_; }
    int64_t frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }

  private:
    AudioClip(std::string name, int channels, std::vector<int16_t> samples);

    std::string name_;
    int channels_;
    std::vector<int16_t> samples_;
};

}  // namespace engine
