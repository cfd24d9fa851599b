/*
 * Runs a clip through its states, from preparing to playing or failing. Prepare and Play only note
 * what is wanted and in which frame; the work happens in a later Update, which either finishes
 * preparing or advances the time. Every change of picture goes through Show, which swaps the image
 * inside one shared texture.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoReader.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"

namespace engine {

// Defined here because the header only declares VideoReader, and destroying its unique_ptr needs
// the full type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    if (state_ != State::Idle && clip == preparedClip_) return;
    state_ = State::Preparing;
    preparedClip_ = clip;
    askedInFrame_ = Time::frameCount();
    reader_.reset();
    texture_.reset();
    time_ = 0;
    // No frame matches -1, so the first Show(0) really decodes; a leftover 0 would pass with an
    // empty texture.
    shown_ = -1;
}

void VideoPlayer::Play() {
    if (state_ == State::Damaged) return;
    if (reader_ && time_ >= reader_->header().duration()) time_ = 0;
    wantsToPlay_ = true;
    // Set here as well, since Prepare returns early for a clip that is already prepared.
    askedInFrame_ = Time::frameCount();
    Prepare();
}

void VideoPlayer::Pause() {
    wantsToPlay_ = false;
}

void VideoPlayer::Stop() {
    wantsToPlay_ = false;
    time_ = 0;
    if (state_ == State::Prepared && !Show(0)) state_ = State::Damaged;
}

double VideoPlayer::frameRate() const {
    return reader_ && isPrepared() ? reader_->header().fps() : 0;
}

int VideoPlayer::frameCount() const {
    return reader_ && isPrepared() ? reader_->header().frameCount : 0;
}

std::shared_ptr<const Texture> VideoPlayer::texture() const {
    return isPrepared() ? texture_ : nullptr;
}

void VideoPlayer::Update() {
    if (Time::frameCount() <= askedInFrame_) return;
    if (state_ == State::Preparing) {
        FinishPreparing();
    } else if (isPlaying()) {
        Advance(Time::deltaTime());
    }
}

void VideoPlayer::FinishPreparing() {
    // Failure is assumed first, so each early return below leaves the right state.
    state_ = State::Failed;
    if (!preparedClip_) {
        Log::Error("VideoPlayer [" + name() + "] has no clip to prepare");
        return;
    }
    reader_ = VideoReader::Open(preparedClip_->file);
    if (!reader_) return;
    texture_ = std::make_shared<Texture>();
    texture_->name = preparedClip_->name;
    if (!Show(0)) {
        reader_.reset();
        texture_.reset();
        return;
    }
    state_ = State::Prepared;
    // State and frame are settled before the event, so a handler can already use the texture or
    // call Play.
    askedInFrame_ = Time::frameCount();
    prepareCompleted.Invoke();
}

void VideoPlayer::Advance(double seconds) {
    const VideoHeader& header = reader_->header();
    time_ += seconds;
    // A hair of slack, so that frame k shows at exactly k / fps despite sums of frame times.
    auto frame = static_cast<long long>(std::floor(time_ * header.fps() + 1e-6));
    if (frame >= header.frameCount) {
        if (isLooping) {
            // With 30 frames at 10 fps, time 3.25 is frame 32: one whole loop comes off, leaving
            // 0.25 and frame 2. The max catches a time just under 3 that the slack rounded up to
            // frame 30.
            time_ = std::max(0.0, time_ - static_cast<double>(frame / header.frameCount) * header.duration());
            frame %= header.frameCount;
        } else {
            time_ = header.duration();
            frame = header.frameCount - 1;
            wantsToPlay_ = false;
        }
    }
    if (!Show(static_cast<int>(frame))) {
        state_ = State::Damaged;
        wantsToPlay_ = false;
    }
}

bool VideoPlayer::Show(int frame) {
    // Game frames often outpace the clip, so the same picture is not decoded twice.
    if (frame == shown_) return true;
    std::shared_ptr<Image> image = reader_->DecodeFrame(frame);
    if (!image) return false;
    texture_->image = std::move(image);
    shown_ = frame;
    return true;
}

}  // namespace engine
