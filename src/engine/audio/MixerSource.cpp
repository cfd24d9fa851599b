/*
 * Runs one channel's voices: setters and play calls change the state, and MixInto or Advance later
 * reads it to add sound or move the voices on. The first group locks the mixer's mutex itself.
 * MixInto, Advance and DropFinishedVoices take no lock and count on the caller holding it, because
 * locking a std::mutex twice on one thread is undefined behaviour.
 */
#include "engine/audio/MixerSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> MixerSource::clip() const {
    std::lock_guard guard(lock_);
    return clip_;
}

void MixerSource::SetClip(std::shared_ptr<AudioClip> clip) {
    std::lock_guard guard(lock_);
    // Setting the same clip again must not cut off the main voice.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main_.reset();
}

float MixerSource::volume() const {
    std::lock_guard guard(lock_);
    return volume_;
}

void MixerSource::SetVolume(float volume) {
    std::lock_guard guard(lock_);
    volume_ = std::max(0.0f, volume);  // also turns NaN into silence
}

float MixerSource::pitch() const {
    std::lock_guard guard(lock_);
    return pitch_;
}

void MixerSource::SetPitch(float pitch) {
    std::lock_guard guard(lock_);
    // Evaluated from the inside out: 5 becomes 3, -1 becomes 0, and NaN becomes 0 because max
    // keeps its first argument.
    pitch_ = std::min(std::max(0.0f, pitch), kMaxPitch);
}

bool MixerSource::loop() const {
    std::lock_guard guard(lock_);
    return loop_;
}

void MixerSource::SetLoop(bool loop) {
    std::lock_guard guard(lock_);
    loop_ = loop;
}

void MixerSource::Play() {
    std::lock_guard guard(lock_);
    main_.emplace(clip_, 1.0f);
    // A voice that is finished from the start is dropped at once, or IsPlaying would report it
    // until the next mix.
    if (main_->finished()) main_.reset();
}

void MixerSource::Stop() {
    std::lock_guard guard(lock_);
    main_.reset();
    oneShots_.clear();
}

void MixerSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    std::lock_guard guard(lock_);
    AudioVoice voice(std::move(clip), std::max(0.0f, volumeScale));
    if (!voice.finished()) oneShots_.push_back(std::move(voice));
}

bool MixerSource::IsPlaying() const {
    std::lock_guard guard(lock_);
    return main_ || !oneShots_.empty();
}

double MixerSource::time() const {
    std::lock_guard guard(lock_);
    return main_ ? main_->seconds() : 0.0;
}

void MixerSource::MixInto(float* out, int frames, float masterGain) {
    // Read at mix time, so a volume change reaches voices already playing: with master 0.5 and
    // volume 0.8, a one-shot scaled by 0.5 gets 0.2.
    const float gain = masterGain * volume_;
    if (main_) main_->MixInto(out, frames, gain, pitch_, loop_);
    for (AudioVoice& voice : oneShots_) voice.MixInto(out, frames, gain * voice.volumeScale(), pitch_, false);
    DropFinishedVoices();
}

void MixerSource::Advance(int64_t frames) {
    if (main_) main_->Advance(frames, pitch_, loop_);
    for (AudioVoice& voice : oneShots_) voice.Advance(frames, pitch_, false);
    DropFinishedVoices();
}

void MixerSource::DropFinishedVoices() {
    if (main_ && main_->finished()) main_.reset();
    std::erase_if(oneShots_, [](const AudioVoice& voice) { return voice.finished(); });
}

}  // namespace engine
