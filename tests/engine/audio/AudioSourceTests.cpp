/*
 * Tests the AudioSource component from game object down to rendered samples. All sound goes
 * through the one mixer returned by Audio::mixer(), which outlives each test, so the checks
 * compare source counts instead of assuming an empty mixer. StepFrames moves the world and the
 * headless clock together, one sixtieth of a second each, and RenderOneFrame reads the summed
 * level but also moves playback on by one sample frame.
 */
#include <gtest/gtest.h>

#include "ConstantClip.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using test::ConstantClip;

class AudioSourceTest : public ::testing::Test {
  protected:
    // The process-wide mix, one sample frame of it.
    float RenderOneFrame() {
        float frame[2] = {};
        Audio::mixer().Render(frame, 1);
        return frame[0];
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            world_.StepFixed();
            output_.Tick(1.0 / 60.0);
        }
    }

    World world_;
    HeadlessAudioOutput output_{Audio::mixer()};
    // Members are built in declaration order, so the world exists before the object and its
    // component are made.
    GameObject* object_ = GameObject::Create("Speaker");
    AudioSource* source_ = object_->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysThroughTheProcessMixer) {
    source_->SetClip(ConstantClip(1.0, 0.5f));
    source_->SetVolume(0.5f);
    source_->SetLoop(true);
    source_->Play();
    source_->PlayOneShot(ConstantClip(0.5, 0.5f), 0.5f);
    // The loop gives 0.5 * 0.5 = 0.25 and the one-shot 0.5 * 0.5 * 0.5 = 0.125, since the source
    // volume scales both.
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.375f);

    StepFrames(90);
    EXPECT_TRUE(source_->isPlaying());
    // 90 steps are 1.5 s; the one-second loop wraps once and leaves 0.5 s.
    EXPECT_DOUBLE_EQ(source_->time(), 0.5 + 1.0 / AudioClip::kSampleRate)
        << "looped once, plus the rendered frame";
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.25f) << "the one-shot has ended, the loop goes on";
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedComponentTakesItsSoundAlong) {
    GameObject* other = GameObject::Create("Other");
    auto* stays = other->AddComponent<AudioSource>();
    stays->PlayOneShot(ConstantClip(1.0, 0.25f));
    source_->SetClip(ConstantClip(1.0, 0.5f));
    source_->SetLoop(true);
    source_->Play();

    const int sources = Audio::mixer().sourceCount();
    const Ref<AudioSource> destroyed = source_;
    Destroy(object_);
    StepFrames(1);
    ASSERT_FALSE(destroyed) << "the component is gone at the end of the frame";
    // Only the other object's one-shot is left in the mix.
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.25f);
    EXPECT_EQ(Audio::mixer().sourceCount(), sources - 1);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectOrDisablingTheComponentStopsTheSound) {
    for (const bool byObject : {true, false}) {
        SCOPED_TRACE(byObject ? "object deactivated" : "component disabled");
        source_->SetClip(ConstantClip(1.0));
        source_->SetLoop(true);
        source_->Play();
        source_->PlayOneShot(ConstantClip(1.0));
        if (byObject) {
            object_->SetActive(false);
        } else {
            source_->SetEnabled(false);
        }
        EXPECT_FALSE(source_->isPlaying());
        EXPECT_EQ(RenderOneFrame(), 0.0f);
        // Both switches are turned back on, whichever was used, so the second pass starts from an
        // active source.
        object_->SetActive(true);
        source_->SetEnabled(true);
    }
}

}  // namespace
}  // namespace engine
