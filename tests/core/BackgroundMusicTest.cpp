/*
 * Checks how scene loads drive the background music: which clip plays, how loud, at what pitch,
 * and when it is left alone. The fixture registers empty scenes and gives the component entries
 * for some of them, so a scene's name alone decides the outcome. The tests load scenes and then
 * read the audio source and the "music" trace, which gains a line when a tune starts but none when
 * it merely goes on.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/BackgroundMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

using namespace RiloCore;
using engine::Json;

namespace {

// Scenes that share a tune, one with its own, and an overlay without music.
class BackgroundMusicTest : public ::testing::Test {
  protected:
    BackgroundMusicTest() {
        farmtest::HeadlessAudioClock::Install(w.world());
        for (const char* scene : {"Home", "Selection", "Game", "Overlay", "Quiet"}) {
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        }
        music = engine::GameObject::Create("Music")->AddComponent<BackgroundMusic>();
        // Home and Selection hold the same clip pointer with equal volume and pitch, so moving
        // between them gives no reason to touch the source. Game differs in all three values,
        // which lets a test see each one change.
        music->AddAudio({{"Home", {homeTune, 0.7f, 1.0f}},
                         {"Selection", {homeTune, 0.7f, 1.0f}},
                         {"Game", {gameTune, 0.5f, 1.1f}}});
        // No source was added above: the component brings its own when it is added, and the first
        // test checks that it is there.
        source = music->GetComponent<engine::AudioSource>();
    }

    farmtest::TestWorld w;
    std::shared_ptr<engine::AudioClip> homeTune = farmtest::ToneClip("Home Tune", 4.0);
    std::shared_ptr<engine::AudioClip> gameTune = farmtest::ToneClip("Game Tune", 4.0);
    BackgroundMusic* music;
    engine::AudioSource* source;
};

TEST_F(BackgroundMusicTest, StartsTheScenesMusic) {
    ASSERT_NE(source, nullptr);
    w.LoadScene("Home");
    EXPECT_EQ(source->clip(), homeTune);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    const auto traced = w.trace().Filter("music");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["clip"], Json("Home Tune"));
    EXPECT_EQ(traced[0]["scene"], Json("Home"));
    EXPECT_EQ(traced[0]["volume"], Json(0.7));
}

TEST_F(BackgroundMusicTest, TheSameClipIsNeverRestarted) {
    w.LoadScene("Home");
    // A second of play moves the position well off zero. A restart on the next load would put it
    // back near the beginning, below the saved value, so the comparison would fail. The tune lasts
    // 4 seconds, so it does not wrap round in the meantime.
    w.Advance(1.0);
    const double before = source->time();
    w.LoadScene("Selection");
    EXPECT_EQ(source->clip(), homeTune);
    EXPECT_GT(source->time(), before) << "it went on without a break";
    EXPECT_EQ(w.trace().Filter("music").size(), 1u);

    w.LoadScene("Game");
    EXPECT_EQ(source->clip(), gameTune);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.1f);
    EXPECT_EQ(w.trace().Filter("music").size(), 2u);
}

TEST_F(BackgroundMusicTest, OverlaysSwitchOnlyWithAnEntry) {
    w.LoadScene("Home");
    engine::SceneManager::LoadScene("Overlay", engine::LoadSceneMode::Additive);
    w.Step();
    EXPECT_EQ(source->clip(), homeTune) << "no entry: the music goes on";
    EXPECT_TRUE(source->isPlaying());
    // An additive load leaves Home in place, yet the entry for Game still takes over the music.
    // What counts is whether the loaded scene has an entry, not how it was loaded.
    engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    w.Step();
    EXPECT_EQ(source->clip(), gameTune);
}

TEST_F(BackgroundMusicTest, StopsListeningWhenDestroyed) {
    // Counted relative to the current number, since the world may have listeners of its own.
    const size_t listening = engine::SceneManager::sceneLoaded().size();
    engine::Destroy(music->gameObject());
    w.Step();
    EXPECT_EQ(engine::SceneManager::sceneLoaded().size(), listening - 1);
    // Game has an entry, so a listener left behind would start its tune and leave a trace line.
    w.LoadScene("Game");
    EXPECT_TRUE(w.trace().Filter("music").empty());
}

TEST(BackgroundMusicTemplate, KeepsTheSourceTheTemplateSet) {
    farmtest::TestWorld w;
    // The source is added before the music component, which must take the one it finds. A second
    // source would raise the count to 2.
    const engine::ObjectTemplate recipe{"Music", false, [](engine::GameObject& root) {
                                            auto* own = root.AddComponent<engine::AudioSource>();
                                            own->SetVolume(0.25f);
                                            root.AddComponent<BackgroundMusic>();
                                        }};
    engine::GameObject* object = engine::Instantiate(recipe);
    EXPECT_EQ(object->GetComponents<engine::AudioSource>().size(), 1u);
}

}  // namespace
