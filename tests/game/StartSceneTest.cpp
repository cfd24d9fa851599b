/*
 * Runs the app's start scene and splash against the real asset folders and checks what they leave
 * behind. The test installs the tween and UI systems, registers the loaders, mounts the assets,
 * registers the scenes and only then loads the first one. After one frame it looks at the
 * managers' singletons; after 6.5 more seconds it looks at the active scene, a stored preference,
 * the recorded sounds and the log. At the end it detaches its preferences store and restores the
 * frame rate, which is shared state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestWorld.h"
#include "core/BackgroundMusic.h"
#include "core/Constants.h"
#include "core/LocalizationManager.h"
#include "core/MoreGamesManager.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRuntime.h"
#include "game/SplashScene.h"
#include "game/StartScene.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;

namespace {

// The app's first two scenes with the real assets, up to a stand-in home scene.
TEST(StartScene, MakesTheAppsManagersFromItsAssetsAndPlaysTheSplashThroughToHome) {
    // A null pointer cannot be turned into a std::filesystem::path, so a missing variable ends the
    // test here, before any shared state is changed.
    ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr);
    ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr);
    const int frameRate = engine::Application::targetFrameRate();
    // The store is declared outside the inner block so that it outlives the world; PlayerPrefs is
    // pointed away from it below, once the world is gone.
    engine::PrefsStore prefs;
    engine::PlayerPrefs::Use(&prefs);
    {
        engine::SvgRasterizer rasterizer;
        farmtest::TestWorld w;
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        engine::RegisterTextAssetLoader();
        engine::RegisterSpriteLoader(rasterizer);
        engine::RegisterAudioClipLoader();
        engine::Resources::Mount(std::filesystem::path(std::getenv("FARM_SOURCE_DIR")) / "assets");
        engine::Resources::Mount(std::filesystem::path(std::getenv("FARM_BINARY_DIR")) / "assets");
        WindowTemplates::Register();
        Farm::RegisterStartScene();
        Farm::RegisterSplashScene();
        // Home holds just a canvas and one child, so reaching it adds nothing of its own to the
        // sounds and log lines checked below.
        engine::SceneManager::Register("Home", [](engine::Scene&) {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            GameObject::CreateUI("HomeScreen", canvas->transform());
        });
        engine::SceneManager::SetBuildList({"Start", "CompanySplash", "Home"});

        w.LoadScene("Start");
        w.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "CompanySplash");
        ASSERT_NE(SettingsManager::instance(), nullptr);
        EXPECT_EQ(SettingsManager::instance()->MainSettings().gameId, 12);
        ASSERT_NE(WindowManager::instance(), nullptr);
        EXPECT_EQ(WindowManager::instance()->nameBackScene.at("Puzzle").backScene, "GameSelection");
        ASSERT_NE(LocalizationManager::instance(), nullptr);
        EXPECT_EQ(LocalizationManager::instance()->localizationFonts().size(), 4u);
        EXPECT_FALSE(engine::ui::Input::multiTouchEnabled());
        EXPECT_NE(BackgroundMusic::instance(), nullptr);
        EXPECT_NE(ScreenLoader::instance(), nullptr);
        EXPECT_NE(RiloCore::MoreGamesManager::instance(), nullptr) << "the platform is Android";
        ASSERT_NE(SoundManager::instance(), nullptr);
        EXPECT_GT(SoundManager::instance()->GetSoundLength("02_LogoMusic"), 1.0f);

        w.Advance(6.5);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Home");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PlayerPrefsKeys::APP_LAUNCH), 1);
        std::vector<std::string> sounds;
        for (const engine::Json& event : w.trace().Filter("sound"))
            sounds.push_back(event["clip"].AsString());
        EXPECT_EQ(sounds.size(), 8u);
        // The streamed text is evaluated only when the check fails, and a count above zero means
        // there is at least one line, so front() is not called on an empty log.
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u) << w.logs().lines().front().text;
        EXPECT_EQ(w.logs().Count(LogLevel::Warning), 0u) << w.logs().lines().front().text;
    }
    engine::PlayerPrefs::Use(nullptr);
    engine::Application::SetTargetFrameRate(frameRate);
}

}  // namespace
