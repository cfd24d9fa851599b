#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioClip;

// A sound channel of the mixer: a main voice that plays the source's clip (looping if asked) and any
// number of overlapping one-shots. Safe to call from the game thread while the device thread mixes.
class MixerSource {
  public:
    static constexpr float kMaxPitch = 3.0f;

    std::shared_ptr<AudioClip> clip() const;
    // A different clip silences the main voice; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const;
    // Not capped above 1: loud callers are allowed, the final mix is clamped instead.
    void SetVolume(float volume);
    float pitch() const;
    // Playback speed, kept within [0, kMaxPitch]; 0.5 sounds an octave down and lasts twice as long.
    void SetPitch(float pitch);
    bool loop() const;
    void SetLoop(bool loop);

    // Starts the clip from its beginning on the main voice, replacing what it played.
    void Play();
    // Silences the main voice and every one-shot.
    void Stop();
    // An extra voice at volume × volumeScale and the source's pitch; it never loops.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // True while any voice of this source would be audible.
    bool IsPlaying() const;
    // Position of the main voice in the clip, in seconds; 0 when it is silent.
    double time() const;

  private:
    friend class Mixer;

    explicit MixerSource(std::mutex& mixerLock) : lock_(mixerLock) {}
    // Called by the mixer with its lock held.
    void MixInto(float* out, int frames, float masterGain);
    void Advance(int64_t frames);
    void DropFinishedVoices();

    std::mutex& lock_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    std::optional<AudioVoice> main_;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace engine
