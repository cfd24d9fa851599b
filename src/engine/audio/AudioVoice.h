#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// One sounding instance of a clip. The read position is fixed point (32 fractional bits), so that
// advancing by n frames at once lands exactly where n single steps of rendering would.
class AudioVoice {
  public:
    // A voice of a clip without frames has nothing to sound: it starts finished.
    AudioVoice(std::shared_ptr<const AudioClip> clip, float volumeScale);

    bool finished() const { return finished_; }
    float volumeScale() const { return volumeScale_; }
    // Position within the clip, in seconds of the clip's own time.
    double seconds() const;

    // Adds `frames` interleaved stereo frames into out, resampled by linear interpolation at `pitch`
    // source frames per output frame, then leaves the voice past them. A mono clip sounds the same on
    // both sides.
    void MixInto(float* out, int frames, float gain, float pitch, bool loop);
    void Advance(int64_t frames, float pitch, bool loop);

  private:
    static uint64_t StepFor(float pitch);
    template <int kClipChannels>
    void MixFrames(float* out, int frames, float gain, float pitch, bool loop);
    void Move(uint64_t distance, bool loop);

    std::shared_ptr<const AudioClip> clip_;
    float volumeScale_;
    uint64_t position_ = 0;
    uint64_t end_;
    bool finished_;
};

}  // namespace engine
