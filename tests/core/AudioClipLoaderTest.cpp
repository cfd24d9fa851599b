/*
 * Tests how wave files in a mounted folder become clips, first through Resources and then through
 * the SoundManager. Each test gets a temporary folder with one good file and one that is no wave,
 * and the log and the sound trace show what was read and played.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "WavFile.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// A mono 16-bit PCM file holding `level` throughout.
void WriteWav(const std::filesystem::path& path, int rate, int frames, double level = 0.0) {
    // The stream is a temporary, so the file is complete and closed when this statement ends and
    // can be loaded right after.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << farmtest::MakeWav(
        {farmtest::kPcm, 16, 1, static_cast<uint32_t>(rate)}, frames, [level](int, double) { return level; });
}

class AudioClipLoaderTest : public ::testing::Test {
  protected:
    AudioClipLoaderTest() {
        std::filesystem::create_directories(root / "Sound");
        // 12000 frames at 24000 per second last the 0.5 seconds that the tests expect.
        WriteWav(root / "Sound" / "Chime.wav", 24000, 12000);
        std::ofstream(root / "Sound" / "Broken.wav") << "not a wave";
        engine::RegisterAudioClipLoader();
        engine::Resources::Mount(root);
    }
    ~AudioClipLoaderTest() override { std::filesystem::remove_all(root); }

    farmtest::TestWorld w;
    // The process id keeps test programs running side by side out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("farm-core-clips-" + std::to_string(getpid()));
};

TEST_F(AudioClipLoaderTest, WaveFilesLoadUnderTheirOwnName) {
    const auto clip = engine::Resources::Load<engine::AudioClip>("Sound/Chime");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Chime");
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_FALSE(engine::Resources::Load<engine::AudioClip>("Sound/Broken"));
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "Broken.wav"));
}

TEST_F(AudioClipLoaderTest, TheSoundManagerFindsFileClipsByName) {
    auto* sounds = engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
    w.Step();
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("Chime"), 0.5f);
}

// The manager's start reads no file: a clip is read at its first play, so only what is played is
// held, and a damaged file is reported when it is asked for.
TEST_F(AudioClipLoaderTest, TheSoundManagerReadsAClipAtItsFirstPlay) {
    std::ofstream(root / "Sound" / "Later.wav") << "not a wave yet";
    // The fixture mounted the folder before Later.wav existed, so it is mounted again here.
    engine::Resources::Mount(root);
    auto* sounds = engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
    w.Step();
    EXPECT_EQ(w.logs().Count(), 0u) << "nothing was read";

    // The bad content is replaced before the first play, so a manager that had read the file at
    // its start could not pass. The two values of 0.25 below are separate: one is the level
    // written here, heard in the mix, the other is 12000 / 48000 seconds of length.
    WriteWav(root / "Sound" / "Later.wav", 48000, 12000, 0.25);
    sounds->Play("Later");
    EXPECT_EQ(w.logs().Count(), 0u);
    EXPECT_FLOAT_EQ(farmtest::MixNow(), 0.25f);
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("Later"), 0.25f);

    sounds->Play("Broken");
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "Broken.wav"));
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "The clipName [Broken] could not be loaded"));
    EXPECT_EQ(w.trace().Filter("sound").size(), 1u) << "only the clip that loaded was played";
}

}  // namespace
