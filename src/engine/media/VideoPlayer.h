#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class VideoReader;
struct Texture;
struct VideoClip;

// Plays a video clip (see VideoHeader) into a texture, on game time, at the clip's own frame rate.
// Only the frame on show is kept decoded; the next one is decoded from the file when it is due.
//
// Preparing takes a frame: asked in frame N, the first frame is decoded in the player's update of
// frame N + 1 (or later, while the object is inactive), and prepareCompleted is raised there. Each
// clip is prepared once: asking again for the same clip does nothing; set another clip to start
// over. A missing or damaged file logs one error and is never prepared: prepareCompleted is not
// raised and texture() stays null, so whoever shows the video keeps showing what it had. A frame
// found damaged during play logs one error and the video stays on the frame before it for good.
class VideoPlayer : public Component {
  public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::shared_ptr<const VideoClip> clip;
    bool isLooping = true;
    Event<> prepareCompleted;

    // Starts preparing the clip unless it is prepared or being prepared already.
    void Prepare();
    // Plays from where it stands (from the start once a clip that does not loop has ended); prepares
    // first when needed and starts once prepared. Time begins to run in the frame after.
    void Play();
    void Pause();
    // Stops and goes back to the first frame; stays prepared.
    void Stop();

    bool isPrepared() const { return state_ == State::Prepared || state_ == State::Damaged; }
    bool isPlaying() const { return state_ == State::Prepared && wantsToPlay_; }
    // Seconds into the clip.
    double time() const { return time_; }
    // The frame on show; -1 until prepared.
    int frame() const { return shown_; }
    // Both 0 until prepared.
    double frameRate() const;
    int frameCount() const;
    // The frames, one after another in the same texture (its picture changes); null until prepared.
    std::shared_ptr<const Texture> texture() const;

  protected:
    void Update() override;

  private:
    enum class State { Idle, Preparing, Prepared, Failed, Damaged };

    void FinishPreparing();
    void Advance(double seconds);
    bool Show(int frame);

    State state_ = State::Idle;
    bool wantsToPlay_ = false;
    std::int64_t askedInFrame_ = 0;  // Prepare or Play: nothing moves before the next frame
    std::shared_ptr<const VideoClip> preparedClip_;
    std::unique_ptr<VideoReader> reader_;
    std::shared_ptr<Texture> texture_;
    double time_ = 0;
    int shown_ = -1;
};

}  // namespace engine
