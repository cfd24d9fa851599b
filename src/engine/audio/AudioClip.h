#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as interleaved float stereo at the mixer rate, ready to be mixed as is.
class AudioClip {
  public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // A WAV file in any encoding SDL decodes; null, with one logged error, if it cannot be read.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path, std::string name);
    // Interleaved float samples of any channel count and rate, converted like a loaded file.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples,
                                                  int channels, int rate);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int64_t frames() const { return static_cast<int64_t>(samples_.size()) / kChannels; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }

  private:
    AudioClip(std::string name, std::vector<float> stereoSamples);

    std::string name_;
    std::vector<float> samples_;
};

}  // namespace engine
