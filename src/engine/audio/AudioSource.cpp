/*
 * Ties a mixer source to a component's lifetime. The constructor obtains the source from the
 * shared mixer, the other methods forward to it, and the destructor hands it back. The mixer owns
 * the source, so source_ is a plain pointer that is valid only between those two calls.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerSource.h"

namespace engine {

AudioSource::AudioSource() : source_(Audio::mixer().CreateSource()) {}

AudioSource::~AudioSource() {
    Audio::mixer().DestroySource(source_);
}

std::shared_ptr<AudioClip> AudioSource::clip() const {
    return source_->clip();
}
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    source_->SetClip(std::move(clip));
}
float AudioSource::volume() const {
    return source_->volume();
}
void AudioSource::SetVolume(float volume) {
    source_->SetVolume(volume);
}
float AudioSource::pitch() const {
    return source_->pitch();
}
void AudioSource::SetPitch(float pitch) {
    source_->SetPitch(pitch);
}
bool AudioSource::loop() const {
    return source_->loop();
}
void AudioSource::SetLoop(bool loop) {
    source_->SetLoop(loop);
}

void AudioSource::Play() {
    source_->Play();
}
void AudioSource::Stop() {
    source_->Stop();
}
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    source_->PlayOneShot(std::move(clip), volumeScale);
}
bool AudioSource::isPlaying() const {
    return source_->IsPlaying();
}
double AudioSource::time() const {
    return source_->time();
}

// Enabling the component again does not resume the sound from here; Play has to be called.
void AudioSource::OnDisable() {
    source_->Stop();
}

}  // namespace engine
