#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MixerSource;

// Owns the sound sources and mixes their voices into interleaved float stereo at the clip rate.
// Mixing and advancing are the only things that move sound forward in time.
class Mixer {
  public:
    static constexpr int kChannels = 2;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    MixerSource* CreateSource();
    // Silences the source's voices; the pointer is invalid afterwards.
    void DestroySource(MixerSource* source);
    int sourceCount() const;

    // Overwrites `frames` stereo frames of out with the mix, clamped to [-1, 1], and advances.
    void Render(float* out, int frames);
    // Moves every voice on as Render would, without producing samples.
    void Advance(int frames);

    float masterVolume() const;
    void SetMasterVolume(float volume);
    // Muted sound is silent but keeps time, so that what is playing does not depend on the flag.
    bool muted() const;
    void SetMuted(bool muted);

  private:
    mutable std::mutex lock_;
    std::vector<std::unique_ptr<MixerSource>> sources_;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
