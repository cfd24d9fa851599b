#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Resources.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace farmtest {

// Moves the process mixer on by every frame's time, as the frame loop does without a sound device.
class HeadlessAudioClock : public engine::System {
  public:
    static void Install(engine::World& world) {
        world.AddSystem(std::make_unique<HeadlessAudioClock>(), {engine::FramePhase::FrameEnd});
    }
    void RunPhase(engine::FramePhase) override { output_.Tick(engine::Time::unscaledDeltaTime()); }

  private:
    engine::HeadlessAudioOutput output_{engine::Audio::mixer()};
};

// A clip whose every sample is `level`, so a rendered frame of the mix shows which voices sound.
inline std::shared_ptr<engine::AudioClip> ToneClip(const std::string& name, double seconds,
                                                   float level = 0.01f) {
    const auto frames = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
    return engine::AudioClip::FromSamples(name, std::vector<float>(frames * 2, level), 2,
                                          engine::AudioClip::kSampleRate);
}

// Registers a tone clip at folder/name; returns it.
inline std::shared_ptr<engine::AudioClip> AddToneClip(const std::string& folder, const std::string& name,
                                                      double seconds, float level = 0.01f) {
    auto clip = ToneClip(name, seconds, level);
    engine::Resources::Add<engine::AudioClip>(folder + "/" + name, clip);
    return clip;
}

// One sample of the current mix (the mixer moves on by that one sample).
inline float MixNow() {
    float frame[2] = {};
    engine::Audio::mixer().Render(frame, 1);
    return frame[0];
}

}  // namespace farmtest
