/*
 * Checks who moves the mixer's clock under each kind of output. The fixture gives a mixer one
 * source already playing a half-second clip; each test opens an output on that mixer and watches
 * the source run out. A headless output advances time in Tick, while a device advances it on its
 * own thread, so the last test has to wait in real time. The captured log shows whether opening
 * was quiet or reported an error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "ConstantClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerSource.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/services/LogCapture.h"

namespace engine {
namespace {

// Sets SDL's audio driver for one test and restores what was there.
class AudioDriverOverride {
  public:
    explicit AudioDriverOverride(const char* driver) {
        // Copied into a string, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        // An empty optional means the variable was not set, which is not the same as set to
        // nothing.
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    std::optional<std::string> previous_;
};

class AudioOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source_->SetClip(test::ConstantClip(0.5));
        source_->Play();
    }

    Mixer mixer_;
    MixerSource* source_ = mixer_.CreateSource();
};

TEST_F(AudioOutputTest, HeadlessOutputKeepsTimeFromGameFrames) {
    LogCapture log;
    auto output = OpenAudioOutput(mixer_, /*headless=*/true);
    output->Tick(0.25);
    EXPECT_DOUBLE_EQ(source_->time(), 0.25);
    output->Tick(0.25);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(AudioOutputTest, DeviceThatCannotOpenFallsBackToTheHeadlessClock) {
    // Declared before the output, so the output is closed before the variable is restored.
    AudioDriverOverride driver("farm-no-such-driver");
    LogCapture log;
    auto output = OpenAudioOutput(mixer_, /*headless=*/false);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    output->Tick(0.5);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioOutputTest, DeviceThreadDrivesTheMixer) {
    AudioDriverOverride driver("dummy");
    LogCapture log;
    auto output = SdlAudioOutput::Open(mixer_);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(log.Count(), 0u);
    // Game frames do not move this clock; the device does, as it consumes samples.
    output->Tick(1.0);
    EXPECT_TRUE(source_->IsPlaying());
    // The deadline keeps a stalled device from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source_->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source_->IsPlaying());
}

}  // namespace
}  // namespace engine
