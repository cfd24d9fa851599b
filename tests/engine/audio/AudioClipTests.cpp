/*
 * Loads generated WAV files and raw float samples into audio clips and checks what the clips hold:
 * interleaved 16-bit samples at the mixer's rate, in one or two channels. File tests write into a
 * folder that the fixture creates before the test and deletes after it; sample tests need no
 * files. Bad input must give null and a single logged error, while input too short to fill a frame
 * gives a valid empty clip. Where errors are counted, a log capture is made right before the load,
 * so earlier messages do not count.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/services/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using farmtest::kFloat;
using farmtest::kPcm;
using farmtest::MakeWav;
using farmtest::WavFormat;

// The folder name includes the test's name, so tests do not share files. dir_ is initialised while
// the fixture is constructed, when the current test is already known.
class AudioClipFileTest : public ::testing::Test {
  protected:
    fs::path Write(const std::string& fileName, const std::string& bytes) {
        const fs::path path = dir_ / fileName;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_ =
        fs::path(::testing::TempDir()) /
        ("farm_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override { fs::remove_all(dir_); }
};

struct WavCase {
    const char* label;
    WavFormat format;
    int frames;
    int channels;      // what the clip keeps: mono stays mono, more than two become stereo
    double tolerance;  // quantization plus resampling error; 0: the mixdown's waveform is not checked
};

// The first channel has another pitch than the rest, so swapped or mixed channels would fail. A
// peak of 0.5 leaves room below clipping.
double Sine(int channel, double t) {
    const double hz = channel == 0 ? 220.0 : 330.0;
    return 0.5 * std::sin(2 * std::numbers::pi * hz * t);
}

TEST_F(AudioClipFileTest, WavOfAnyLayoutBecomes16BitAtMixerRateInItsChannelsWithItsLength) {
    constexpr double kStep = 1.0 / 32768;
    // At the mixer's own rate and with at least 16 bits, the only error is rounding, at most one
    // step. Changing the rate, or starting from 8 bits, needs a wider margin.
    const WavCase cases[] = {
        {"16-bit mono 22050 Hz", {kPcm, 16, 1, 22050}, 11025, 1, 0.01},
        {"16-bit mono 48000 Hz", {kPcm, 16, 1, 48000}, 4800, 1, kStep},
        {"16-bit stereo 48000 Hz", {kPcm, 16, 2, 48000}, 4800, 2, kStep},
        {"8-bit stereo 44100 Hz", {kPcm, 8, 2, 44100}, 4410, 2, 0.03},
        {"float stereo 48000 Hz", {kFloat, 32, 2, 48000}, 4800, 2, kStep},
        {"16-bit quadraphonic 48000 Hz", {kPcm, 16, 4, 48000}, 4800, 2, 0.0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path path = Write("clip.wav", MakeWav(c.format, c.frames, Sine));
        LogCapture log;
        auto clip = AudioClip::LoadFile(path.string(), "Chime");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
        EXPECT_EQ(clip->name(), "Chime");

        const double seconds = static_cast<double>(c.frames) / c.format.rate;
        // For the first case, 11025 / 22050 = 0.5 s, which is 24000 frames at 48000 Hz.
        EXPECT_EQ(clip->frames(), std::llround(seconds * AudioClip::kSampleRate));
        EXPECT_NEAR(clip->length(), seconds, 1e-9);
        ASSERT_EQ(clip->channels(), c.channels);
        // Two bytes a sample in each channel it keeps, whatever the file held.
        ASSERT_EQ(clip->samples().size_bytes(), static_cast<size_t>(clip->frames()) * c.channels * 2);
        if (c.tolerance == 0.0) continue;

        // Away from the edges, where the resampler has no neighbours, the waveform is kept and each
        // channel stays itself.
        for (int64_t i = 200; i < clip->frames() - 200; i += 37) {
            const double t = static_cast<double>(i) / AudioClip::kSampleRate;
            for (int channel = 0; channel < c.channels; ++channel) {
                // Samples are interleaved, so frame i starts at i * channels; dividing by 32768
                // undoes the 16-bit scaling.
                ASSERT_NEAR(clip->samples()[i * c.channels + channel] / 32768.0, Sine(channel, t),
                            c.tolerance)
                    << "frame " << i << " channel " << channel;
            }
        }
    }
}

TEST_F(AudioClipFileTest, UnreadableFileLogsOneErrorNamingItAndGivesNull) {
    std::string unsupported = MakeWav({kPcm, 16, 1, 22050}, 100, Sine);
    // When the fmt chunk comes first, the low byte of its format tag is at offset 20, after 12
    // bytes of RIFF header and 8 of chunk header.
    unsupported[20] = 0x55;  // an encoding SDL does not decode
    struct Case {
        const char* label;
        fs::path path;
    };
    const Case cases[] = {
        {"missing", dir_ / "nowhere.wav"},
        {"garbage", Write("garbage.wav", "this is no sound at all, only some words")},
        {"empty", Write("empty.wav", "")},
        {"unsupported encoding", Write("unsupported.wav", unsupported)},
        {"a folder", dir_ / "folder.wav"},
    };
    // The table only needed this path; the folder itself must exist before the loop tries to load
    // it.
    fs::create_directories(dir_ / "folder.wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFile(c.path.string(), "Moo"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.path.string()));
    }
}

// A damaged size in a small file: the data chunk claims 2.4 GB. Under a 1 GB address space the clip
// still loads what the file holds, so the claim was never asked for.
TEST_F(AudioClipFileTest, AChunkClaimingMoreThanTheFileHoldsIsReadAsWhatItHolds) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit a 1 GB address space";
#endif
#endif
    std::string wav = MakeWav({kPcm, 16, 2, 22050}, 32, Sine);
    const size_t data = wav.find("data");
    ASSERT_NE(data, std::string::npos);
    // The size field follows the 4-byte chunk name and is little-endian, so these bytes read
    // 0x94000080. The true size is 32 frames * 2 channels * 2 bytes = 128 = 0x80, so only the top
    // byte is wrong. The explicit length 4 is needed because the literal contains zero bytes.
    wav.replace(data + 4, 4, std::string("\x80\x00\x00\x94", 4));
    // With its RIFF header, and without (SDL reads a file that starts at "WAVE" too).
    for (const std::string& file : {wav, wav.substr(8)}) {
        SCOPED_TRACE(file.substr(0, 4));
        const fs::path path = Write("claims.wav", file);
        // Runs in the child process of the exit check, since an ordinary process could not raise a
        // lowered hard limit again and it would bind the tests that follow. _Exit reports the
        // result as the exit code and skips static destructors and exit handlers.
        const auto loadInOneGigabyte = [&path] {
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = rlim_t{1} << 30;
            setrlimit(RLIMIT_AS, &limit);
            const auto clip = AudioClip::LoadFile(path.string(), "Claims");
            std::_Exit(clip && clip->frames() > 0 ? 0 : 1);
        };
        EXPECT_EXIT(loadInOneGigabyte(), ::testing::ExitedWithCode(0), "");
    }
}

// Fifteen frames at 1.7 MHz last less than one mixer frame: an empty clip, not a copy into nothing
// (which the undefined-behaviour sanitizer reports).
TEST_F(AudioClipFileTest, AClipShorterThanOneMixerFrameIsEmpty) {
    // 15 / 1726002 s at 48000 Hz is about 0.42 of a frame, which rounds to 0.
    const fs::path path = Write("short.wav", MakeWav({kPcm, 8, 2, 1726002}, 15, Sine));
    LogCapture log;
    const auto clip = AudioClip::LoadFile(path.string(), "Blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(AudioClipFromSamples, EachSampleIsRoundedToTheNearestStepAndClamped) {
    constexpr float kStep = 1.0f / 32768;
    // The clip's rate equals the mixer's, so no resampling alters the values. 16384.4 steps round
    // to 16384 and -16384.6 to -16385. 1.0 would be 32768, one above the 16-bit maximum, and is
    // clamped to 32767, while -1.0 fits exactly. NaN becomes 0.
    const std::vector<float> mono = {0.0f,
                                     0.25f,
                                     -0.5f,
                                     0.5f + 0.4f * kStep,
                                     -0.5f - 0.6f * kStep,
                                     1.0f,
                                     1.5f,
                                     -1.0f,
                                     -3.0f,
                                     std::numeric_limits<float>::quiet_NaN()};
    auto clip = AudioClip::FromSamples("Pop", mono, 1, AudioClip::kSampleRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frames(), 10);
    const std::vector<int16_t> held(clip->samples().begin(), clip->samples().end());
    EXPECT_EQ(held, (std::vector<int16_t>{0, 8192, -16384, 16384, -16385, 32767, 32767, -32768, -32768, 0}));
}

TEST(AudioClipFromSamples, StereoKeepsItsChannelsApart) {
    const std::vector<float> stereo = {0.25f, -0.75f, 0.5f, 0.125f};
    auto clip = AudioClip::FromSamples("Duet", stereo, 2, AudioClip::kSampleRate);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frames(), 2);
    const std::vector<int16_t> held(clip->samples().begin(), clip->samples().end());
    EXPECT_EQ(held, (std::vector<int16_t>{8192, -24576, 16384, 4096}));
}

TEST(AudioClipFromSamples, OtherRateKeepsLength) {
    // 32000 floats are 16000 stereo frames, one second, which become 48000 frames.
    const std::vector<float> stereo(2 * 16000, 0.25f);
    auto clip = AudioClip::FromSamples("Hum", stereo, 2, 16000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 48000);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_EQ(clip->channels(), 2);
    // The middle frame is read, away from the edges; a constant signal should come through a rate
    // change almost unaltered.
    EXPECT_NEAR(clip->samples()[2 * 24000] / 32768.0, 0.25, 1e-3);
    EXPECT_NEAR(clip->samples()[2 * 24000 + 1] / 32768.0, 0.25, 1e-3);
}

TEST(AudioClipFromSamples, NoSamplesMakeAnEmptyClip) {
    auto clip = AudioClip::FromSamples("Nothing", {}, 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 0);
    EXPECT_EQ(clip->length(), 0.0);
}

TEST(AudioClipFromSamples, ImpossibleLayoutLogsOneErrorAndGivesNull) {
    // 64 samples divide evenly by both 2 and 64, so an incomplete last frame cannot be what gets a
    // layout refused.
    const std::vector<float> samples(64, 0.1f);
    struct Case {
        int channels;
        int rate;
    };
    for (const Case c : {Case{0, 48000}, Case{-1, 48000}, Case{2, 0}, Case{64, 48000}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
        LogCapture log;
        EXPECT_EQ(AudioClip::FromSamples("Bad", samples, c.channels, c.rate), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'Bad'"));
    }
}

}  // namespace
}  // namespace engine
