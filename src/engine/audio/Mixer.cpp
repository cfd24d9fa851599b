/*
 * Keeps the list of sources and drives them all under one mutex, which is also passed to each
 * source it creates. Render produces sound and Advance only moves time, and both hold the lock for
 * the whole pass, so sources cannot be added or removed midway.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/MixerSource.h"

namespace engine {

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

MixerSource* Mixer::CreateSource() {
    std::lock_guard guard(lock_);
    sources_.push_back(std::unique_ptr<MixerSource>(new MixerSource(lock_)));
    return sources_.back().get();
}

void Mixer::DestroySource(MixerSource* source) {
    std::lock_guard guard(lock_);
    // Erasing the owning pointer deletes the source; a pointer not in the list changes nothing.
    std::erase_if(sources_, [source](const auto& owned) { return owned.get() == source; });
}

int Mixer::sourceCount() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(sources_.size());
}

void Mixer::Render(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::lock_guard guard(lock_);
    const size_t count = static_cast<size_t>(frames) * kChannels;
    // Cleared first because voices add to the buffer; when muted, these zeros are the output.
    std::fill(out, out + count, 0.0f);
    if (muted_) {
        for (const auto& source : sources_) source->Advance(frames);
        return;
    }
    for (const auto& source : sources_) source->MixInto(out, frames, masterVolume_);
    // Clamping waits until all sources are summed, so 0.8 + 0.7 - 0.6 gives 0.9, not 0.4.
    std::for_each(out, out + count, [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

void Mixer::Advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard guard(lock_);
    for (const auto& source : sources_) source->Advance(frames);
}

float Mixer::masterVolume() const {
    std::lock_guard guard(lock_);
    return masterVolume_;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard guard(lock_);
    // Negative volumes become 0, but there is no upper limit.
    masterVolume_ = std::max(0.0f, volume);
}

bool Mixer::muted() const {
    std::lock_guard guard(lock_);
    return muted_;
}

void Mixer::SetMuted(bool muted) {
    std::lock_guard guard(lock_);
    muted_ = muted;
}

}  // namespace engine
