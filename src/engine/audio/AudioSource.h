#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class MixerSource;

// A sound channel on an object, playing through the process-wide mixer. Its sound stops when the
// component is disabled or its object deactivated, and its mixer source goes with the component.
class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip() const;
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);
    bool loop() const;
    void SetLoop(bool loop);

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    double time() const;

  protected:
    void OnDisable() override;

  private:
    MixerSource* source_;
};

}  // namespace engine
