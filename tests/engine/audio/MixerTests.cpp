/*
 * Pins down the mixer's timing, gain, resampling and voice rules on a mixer of its own. Time moves
 * in one of two ways: the headless output's Tick advances the mixer without producing samples, and
 * Render produces samples and advances by as many frames. Most checks use clips with one constant
 * level, so a single rendered frame shows which voices sound and how loud. A source has one main
 * voice, started by Play, and any number of overlapping one-shots. The numbers rest on 48000
 * sample frames per second, so one game frame is 800 of them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ConstantClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerSource.h"

namespace engine {
namespace {

using test::ConstantClip;

class MixerTest : public ::testing::Test {
  protected:
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) output_.Tick(1.0 / 60.0);
    }
    // The first frame of a fresh render: with constant clips it is the sum of the voices' gains.
    float RenderOneFrame() {
        float frame[2] = {};
        mixer_.Render(frame, 1);
        // Constant clips feed both sides alike, so a difference here would mean that the mixer
        // treats left and right unequally.
        EXPECT_FLOAT_EQ(frame[0], frame[1]);
        return frame[0];
    }

    Mixer mixer_;
    HeadlessAudioOutput output_{mixer_};
    // The mixer hands out the pointer and takes it back in DestroySource, so the fixture never
    // deletes it.
    MixerSource* source_ = mixer_.CreateSource();
};

TEST_F(MixerTest, SoundPlaysUntilTheFirstGameFrameThatReachesItsEnd) {
    struct Case {
        double seconds;
        float pitch;
        int framesAudible;
    };
    // The count is seconds * 60 / pitch, rounded up. For example, 0.51 s is 30.6 game frames, so
    // the sound ends on the 31st, and 1.0 s at pitch 0.75 lasts 1.333 s, which is 80 frames.
    const Case cases[] = {
        {0.5, 1.0f, 30}, {0.51, 1.0f, 31}, {0.1, 1.0f, 6}, {0.5, 2.0f, 15}, {0.5, 0.5f, 60}, {1.0, 0.75f, 80},
    };
    for (const Case& c : cases) {
        for (const bool oneShot : {false, true}) {
            SCOPED_TRACE(std::to_string(c.seconds) + " s at pitch " + std::to_string(c.pitch) +
                         (oneShot ? " as a one-shot" : " on the main voice"));
            auto clip = ConstantClip(c.seconds);
            source_->SetPitch(c.pitch);
            if (oneShot) {
                source_->PlayOneShot(clip);
            } else {
                source_->SetClip(clip);
                source_->Play();
            }
            // Stopping one frame short and then taking one more step catches an end that comes too
            // early as well as one that comes too late.
            StepFrames(c.framesAudible - 1);
            EXPECT_TRUE(source_->IsPlaying());
            StepFrames(1);
            EXPECT_FALSE(source_->IsPlaying());
            // With no main voice playing, time() reads zero; it does not stay at the clip's end.
            EXPECT_EQ(source_->time(), 0.0);
        }
    }
}

TEST_F(MixerTest, HeadlessClockLosesNoFramesOverManyGameFrames) {
    struct Case {
        double delta;
        int steps;
        double seconds;
    };
    // At 1/144 s a tick is 333.33 sample frames. Dropping the fraction each time would give 144 *
    // 333 = 47952 frames instead of 48000, so the clock has to carry the remainder from tick to
    // tick.
    for (const Case c : {Case{1.0 / 60, 600, 10.0}, Case{1.0 / 144, 144, 1.0}, Case{0.1, 30, 3.0}}) {
        SCOPED_TRACE(c.delta);
        // The 20 s clip is longer than any case, so time() never stops at an end. Play starts each
        // case again from zero.
        source_->SetClip(ConstantClip(20.0));
        source_->Play();
        for (int i = 0; i < c.steps; ++i) output_.Tick(c.delta);
        EXPECT_DOUBLE_EQ(source_->time(), c.seconds);
    }
}

TEST_F(MixerTest, HeadlessClockIgnoresTimeThatCannotBe) {
    source_->SetClip(ConstantClip(1.0));
    source_->Play();
    output_.Tick(-1.0);
    output_.Tick(std::numeric_limits<double>::quiet_NaN());
    output_.Tick(std::numeric_limits<double>::infinity());
    EXPECT_EQ(source_->time(), 0.0);
    // An exact 0.25 here shows that the bad deltas left nothing behind in the clock, not even a
    // carried remainder.
    output_.Tick(0.25);
    EXPECT_DOUBLE_EQ(source_->time(), 0.25);
}

TEST_F(MixerTest, LoopedClipPlaysOnUntilLoopIsTurnedOff) {
    source_->SetClip(ConstantClip(0.25));  // 12000 frames
    source_->SetLoop(true);
    source_->Play();
    // 601 * 800 = 480800 sample frames, which is 40 * 12000 + 800.
    StepFrames(601);  // 40 lengths and 800 frames
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_DOUBLE_EQ(source_->time(), 800.0 / AudioClip::kSampleRate);

    // The pass under way finishes: 11200 frames are left, 14 game frames.
    source_->SetLoop(false);
    StepFrames(13);
    EXPECT_TRUE(source_->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(MixerTest, PlayReplacesTheMainVoiceWhileOneShotsOverlap) {
    source_->SetClip(ConstantClip(2.0, 0.125f, "Music"));
    source_->SetLoop(true);
    source_->Play();
    auto pop = ConstantClip(0.5, 0.25f, "Pop");
    source_->PlayOneShot(pop);
    StepFrames(15);
    source_->PlayOneShot(pop);
    // Music at 0.125 plus two pops at 0.25 each. The same clip can sound twice at once because
    // each one-shot has its own position.
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.625f);

    source_->Play();
    EXPECT_EQ(source_->time(), 0.0);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.625f) << "the main voice is replaced, not doubled";

    StepFrames(15);  // the first pop has ended
    // The first pop has now had its 30 game frames. The second started 15 later, so 0.125 + 0.25
    // remains until the next 15 steps end it too.
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.375f);
    StepFrames(15);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.125f);
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(MixerTest, StopSilencesTheMainVoiceAndEveryOneShot) {
    source_->SetClip(ConstantClip(1.0));
    source_->SetLoop(true);
    source_->Play();
    source_->PlayOneShot(ConstantClip(1.0));
    source_->PlayOneShot(ConstantClip(1.0));
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(RenderOneFrame(), 0.0f);
}

TEST_F(MixerTest, ChangingTheClipSilencesOnlyTheMainVoice) {
    auto music = ConstantClip(1.0, 0.125f);
    source_->SetClip(music);
    source_->Play();
    // Setting the clip that is already set must not restart or stop the voice.
    source_->SetClip(music);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.125f) << "the same clip goes on";

    source_->PlayOneShot(ConstantClip(1.0, 0.25f));
    // A different clip ends the main voice, and the new one waits for Play, so only the one-shot's
    // 0.25 is heard.
    source_->SetClip(ConstantClip(1.0, 0.5f));
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.25f);
}

TEST_F(MixerTest, GainIsMasterTimesSourceTimesOneShotScaleAndTheMixIsClamped) {
    struct Case {
        float master;
        float volume;
        float scale;
        float sample;
        float expected;
    };
    // Each expected value is master * volume * scale * sample, clamped to the range -1 to 1. A
    // gain above one is allowed: volume 2 on 0.25 gives 0.5, while volume 3 on 0.5 gives 1.5 and
    // is cut to 1. A negative volume counts as zero and does not flip the sign of the wave.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 0.75f, 0.75f},   {1.0f, 0.5f, 1.0f, 0.75f, 0.375f},
        {1.0f, 0.5f, 0.5f, 0.75f, 0.1875f}, {0.25f, 1.0f, 1.0f, 0.75f, 0.1875f},
        {1.0f, 2.0f, 1.0f, 0.25f, 0.5f},    {1.0f, 3.0f, 1.0f, 0.5f, 1.0f},
        {1.0f, 3.0f, 1.0f, -0.5f, -1.0f},   {1.0f, 1.0f, 3.0f, 0.5f, 1.0f},
        {1.0f, -1.0f, 1.0f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "master " << c.master << " volume " << c.volume << " scale "
                                          << c.scale << " sample " << c.sample);
        mixer_.SetMasterVolume(c.master);
        source_->SetVolume(c.volume);
        source_->PlayOneShot(ConstantClip(1.0, c.sample), c.scale);
        EXPECT_FLOAT_EQ(RenderOneFrame(), c.expected);
        // The one-shot is a second long, so without this it would still sound in the next case.
        source_->Stop();
    }
}

TEST_F(MixerTest, VolumeChangesReachVoicesAlreadyPlaying) {
    source_->SetClip(ConstantClip(1.0, 0.75f));
    source_->Play();
    source_->PlayOneShot(ConstantClip(1.0, 0.5f), 0.5f);
    // 0.75 from the main voice plus 0.5 * 0.5 from the one-shot. Halving the volume then halves
    // the sum, so the volume is read at render time and not fixed when a voice starts.
    EXPECT_FLOAT_EQ(RenderOneFrame(), 1.0f);
    source_->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.5f);
}

TEST_F(MixerTest, MutedMixIsSilentButKeepsTime) {
    source_->SetClip(ConstantClip(0.5));
    source_->Play();
    mixer_.SetMuted(true);
    // The buffer starts full of ones, so the zeros checked below must have been written by Render.
    std::vector<float> out(2 * 12000, 1.0f);
    mixer_.Render(out.data(), 12000);
    EXPECT_EQ(out, std::vector<float>(out.size(), 0.0f));
    EXPECT_DOUBLE_EQ(source_->time(), 0.25);

    mixer_.SetMuted(false);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.5f);
}

TEST_F(MixerTest, PitchResamplesByLinearInterpolation) {
    std::vector<float> ramp;
    for (int i = 0; i < 1024; ++i) ramp.push_back(static_cast<float>(i) / 1024);
    auto clip = AudioClip::FromSamples("Ramp", ramp, 1, AudioClip::kSampleRate);
    source_->SetClip(clip);
    for (const float pitch : {0.5f, 0.75f, 2.0f}) {
        SCOPED_TRACE(pitch);
        source_->SetPitch(pitch);
        source_->Play();
        std::vector<float> out(2 * 200);
        mixer_.Render(out.data(), 200);
        // Output frame k reads the clip at position pitch * k, and blending between neighbours on
        // a straight ramp gives exactly that position's level. At pitch 0.5, frame 3 lies halfway
        // between samples 1 and 2 and gives 1.5 / 1024.
        for (int k = 0; k < 200; ++k) ASSERT_NEAR(out[2 * k], pitch * k / 1024, 1e-6) << "frame " << k;
    }
}

// Through the resampler too, a mono clip sounds the same on both sides and a stereo one keeps its
// sides apart.
TEST_F(MixerTest, MonoFeedsBothSidesAlikeAndStereoKeepsItsSidesApart) {
    std::vector<float> mono;
    std::vector<float> stereo;
    for (int i = 0; i < 64; ++i) {
        const float level = static_cast<float>(i) / 64;
        mono.push_back(level);
        stereo.push_back(level);
        // The right side is the left one inverted and halved, so any mixing or swapping of the two
        // would show.
        stereo.push_back(-level / 2);
    }
    struct Case {
        const char* label;
        std::shared_ptr<AudioClip> clip;
        float rightPerLeft;
    };
    const Case cases[] = {
        {"mono", AudioClip::FromSamples("Mono", mono, 1, AudioClip::kSampleRate), 1.0f},
        {"stereo", AudioClip::FromSamples("Stereo", stereo, 2, AudioClip::kSampleRate), -0.5f},
    };
    source_->SetVolume(0.5f);
    for (const Case& c : cases) {
        for (const float pitch : {1.0f, 0.75f}) {
            SCOPED_TRACE(::testing::Message() << c.label << " at pitch " << pitch);
            source_->SetPitch(pitch);
            source_->PlayOneShot(c.clip);
            std::vector<float> out(2 * 40);
            // 40 output frames stay inside the 64-frame clip at both pitches, so its end never
            // affects the result.
            mixer_.Render(out.data(), 40);
            for (int k = 0; k < 40; ++k) {
                const float left = 0.5f * pitch * static_cast<float>(k) / 64;
                ASSERT_NEAR(out[2 * k], left, 1e-6) << "frame " << k;
                ASSERT_NEAR(out[2 * k + 1], c.rightPerLeft * left, 1e-6) << "frame " << k;
            }
            source_->Stop();
        }
    }
}

// Between the last frame and the next, a looping voice blends toward the clip's first frame, an
// ending one holds its last.
TEST_F(MixerTest, LastFrameBlendsIntoTheStartOnlyWhenLooping) {
    auto clip = AudioClip::FromSamples("Steps", std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}, 1,
                                       AudioClip::kSampleRate);
    source_->SetClip(clip);
    source_->SetPitch(0.5f);
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        source_->SetLoop(loop);
        source_->Play();
        std::vector<float> out(2 * 8);
        mixer_.Render(out.data(), 8);
        // At pitch 0.5, output frame 6 is clip position 3, the last sample. Frame 7 is position
        // 3.5, where a loop gives (0.5 + 0.125) / 2 = 0.3125.
        EXPECT_FLOAT_EQ(out[2 * 6], 0.5f);
        EXPECT_FLOAT_EQ(out[2 * 7], loop ? 0.3125f : 0.5f);
    }
}

TEST_F(MixerTest, AdvancingMatchesRenderingFrameForFrame) {
    Mixer rendered;
    MixerSource* renderedSource = rendered.CreateSource();
    auto clip = ConstantClip(0.3);
    for (MixerSource* source : {source_, renderedSource}) {
        source->SetClip(clip);
        source->SetPitch(0.7f);
        source->Play();
        source->PlayOneShot(clip);
    }
    // The clip is 14400 frames, about 20571 output frames at pitch 0.7. As 777 does not divide
    // that, the end falls inside a block, where Advance and Render must still agree.
    std::vector<float> out(2 * 777);
    do {
        mixer_.Advance(777);
        rendered.Render(out.data(), 777);
        ASSERT_EQ(source_->time(), renderedSource->time());
        ASSERT_EQ(source_->IsPlaying(), renderedSource->IsPlaying());
    } while (source_->IsPlaying());
}

TEST_F(MixerTest, DestroyedSourceFallsSilentAndOthersPlayOn) {
    MixerSource* other = mixer_.CreateSource();
    other->PlayOneShot(ConstantClip(1.0, 0.25f));
    source_->PlayOneShot(ConstantClip(1.0, 0.5f));
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.75f);
    // The pointer is not used after this; the checks go through the mixer and the other source.
    mixer_.DestroySource(source_);
    EXPECT_FLOAT_EQ(RenderOneFrame(), 0.25f);
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(MixerTest, NothingToPlayLeavesTheSourceSilent) {
    source_->Play();  // no clip
    source_->PlayOneShot(nullptr);
    source_->PlayOneShot(ConstantClip(0.0));
    source_->SetClip(ConstantClip(0.0));
    source_->SetLoop(true);
    // A looping clip without frames must not start, since it would have no end to reach and
    // nothing to wrap around.
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(RenderOneFrame(), 0.0f);
}

TEST_F(MixerTest, PitchAtOrBelowZeroHoldsTheVoice) {
    source_->SetClip(ConstantClip(0.1));
    source_->SetPitch(-2.0f);
    source_->Play();
    // One second, ten times the clip's length, leaves the voice playing at position zero: it
    // neither runs backwards nor ends.
    StepFrames(60);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_EQ(source_->time(), 0.0);
}

}  // namespace
}  // namespace engine
