/*
 * Plays one clip by moving a fixed-point read position through its frames. MixInto picks a mono or
 * stereo MixFrames, which adds interpolated samples to the output, while Advance moves without
 * sound. Both step through Move, which alone wraps or finishes the voice, so silent and audible
 * playback stay in step.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kFractionBits = 32;
constexpr uint64_t kOne = uint64_t{1} << kFractionBits;
constexpr uint64_t kFractionMask = kOne - 1;
// Advancing in chunks keeps step × frames inside 64 bits for any pitch the sources allow.
constexpr int64_t kAdvanceChunk = int64_t{1} << 24;

}  // namespace

// finished_ is computed from end_, so end_ must stay declared before it in the class.
AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, float volumeScale)
    : clip_(std::move(clip)),
      volumeScale_(volumeScale),
      end_(clip_ ? static_cast<uint64_t>(clip_->frames()) << kFractionBits : 0),
      finished_(end_ == 0) {}

double AudioVoice::seconds() const {
    return static_cast<double>(position_) / static_cast<double>(kOne) / AudioClip::kSampleRate;
}

// Adding 0.5 makes the truncating cast round to nearest. The pitch must not be negative, as the
// result is unsigned.
uint64_t AudioVoice::StepFor(float pitch) {
    return static_cast<uint64_t>(static_cast<double>(pitch) * static_cast<double>(kOne) + 0.5);
}

// A voice ends once its position reaches the clip's end: a clip of n frames at pitch 1 sounds
// during exactly n output frames.
void AudioVoice::Move(uint64_t distance, bool loop) {
    position_ += distance;
    if (position_ < end_) return;
    if (loop) {
        // The remainder keeps the overshoot: in a 100-frame clip, position 100.5 wraps to 0.5. An
        // empty clip starts finished, so end_ is not zero here.
        position_ %= end_;
    } else {
        finished_ = true;
    }
}

// volumeScale_ is not applied here; the caller has to include it in gain.
void AudioVoice::MixInto(float* out, int frames, float gain, float pitch, bool loop) {
    if (clip_->channels() == 1) {
        MixFrames<1>(out, frames, gain, pitch, loop);
    } else {
        MixFrames<2>(out, frames, gain, pitch, loop);
    }
}

template <int kClipChannels>
void AudioVoice::MixFrames(float* out, int frames, float gain, float pitch, bool loop) {
    static_assert(kClipChannels == 1 || kClipChannels == Mixer::kChannels);
    const std::span<const int16_t> samples = clip_->samples();
    // With no frames this wraps to a huge value, but such a voice is already finished and the loop
    // below does not run.
    const auto lastFrame = static_cast<uint64_t>(clip_->frames()) - 1;
    const uint64_t step = StepFor(pitch);
    const float scale = gain / AudioClip::kFullScale;
    const auto at = [&samples](uint64_t frame, int channel) {
        return static_cast<float>(samples[frame * kClipChannels + channel]);
    };
    for (int i = 0; i < frames && !finished_; ++i) {
        const uint64_t frame = position_ >> kFractionBits;
        // Past the last frame, a loop blends towards frame 0, while a single play holds the last
        // frame.
        const uint64_t next = frame < lastFrame ? frame + 1 : (loop ? 0 : frame);
        const float t = static_cast<float>(position_ & kFractionMask) / static_cast<float>(kOne);
        float* to = out + static_cast<ptrdiff_t>(i) * Mixer::kChannels;
        for (int c = 0; c < Mixer::kChannels; ++c) {
            const int from = kClipChannels == 1 ? 0 : c;
            const float a = at(frame, from);
            // Added, not assigned, so voices can share the buffer. With a = 100, next = 200 and t
            // = 0.25, the sample is 125 before scaling.
            to[c] += scale * (a + (at(next, from) - a) * t);
        }
        Move(step, loop);
    }
}

void AudioVoice::Advance(int64_t frames, float pitch, bool loop) {
    const uint64_t step = StepFor(pitch);
    while (frames > 0 && !finished_) {
        const int64_t chunk = std::min(frames, kAdvanceChunk);
        Move(step * static_cast<uint64_t>(chunk), loop);
        frames -= chunk;
    }
}

}  // namespace engine
