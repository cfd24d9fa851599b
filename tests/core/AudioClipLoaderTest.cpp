#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM file of silence.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out << "RIFF";
    Put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, dataBytes, 4);
    for (int i = 0; i < frames; ++i) Put(out, 0, 2);
}

class AudioClipLoaderTest : public ::testing::Test {
  protected:
    AudioClipLoaderTest() {
        std::filesystem::create_directories(root / "Sound");
        WriteWav(root / "Sound" / "Chime.wav", 24000, 12000);
        std::ofstream(root / "Sound" / "Broken.wav") << "not a wave";
        engine::RegisterAudioClipLoader();
        engine::Resources::Mount(root);
    }
    ~AudioClipLoaderTest() override { std::filesystem::remove_all(root); }

    farmtest::TestWorld w;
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

}  // namespace
