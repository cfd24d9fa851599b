/*
 * Checks that settings are read from JSON text assets, that the asset paths in them turn into
 * loaded objects, and that the result reaches the parts of the game that use it. Most tests put
 * small documents into Resources with AddText and load them through SettingsAssets, while one
 * reads the app's own files. Bad input never stops a load: it is logged and replaced by a default
 * or left out, so the tests look at the log as well as at the values. The last test follows the
 * tables from SettingsManager to input, sound and music.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/BackgroundMusic.h"
#include "core/SettingsAssets.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

using namespace RiloCore;
using engine::LogLevel;
using Store = GameSettings::AndroidStoreType;

namespace {

// The path serves both as the key and as the asset's own name. Adding a text under a path already
// in use replaces the earlier one.
void AddText(const std::string& path, std::string text) {
    engine::Resources::Add<engine::TextAsset>(
        path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, std::move(text)}));
}

TEST(Settings, OnlyTheAppGalleryIsUdp) {
    EXPECT_FALSE(IsUDP(Store::GooglePlay));
    EXPECT_FALSE(IsUDP(Store::AmazonAppStore));
    EXPECT_TRUE(IsUDP(Store::HUAWEIAppGallery));
}

// The app's own assets, as the game reads them.
TEST(Settings, TheAppsAssetsLoadCleanly) {
    farmtest::TestWorld w;
    const char* source = std::getenv("FARM_SOURCE_DIR");
    // Checked before use, as a path cannot be made from a null pointer.
    ASSERT_NE(source, nullptr);
    engine::RegisterTextAssetLoader();
    engine::Resources::Mount(std::filesystem::path(source) / "assets");

    const GameSettings settings = SettingsAssets::LoadGameSettings();
    EXPECT_EQ(settings.androidStore, Store::GooglePlay);
    EXPECT_EQ(settings.gameId, 12);
    EXPECT_EQ(settings.productName, "Farm");
    EXPECT_EQ(settings.companyName, "Little Acorn Games");
    EXPECT_EQ(settings.androidIdentifier, "com.littleacorn.farm");
    EXPECT_EQ(settings.version, "1.0.0");

    const GameExtraSettings extra = SettingsAssets::LoadExtraSettings();
    // The back target of Home is a special value that stands for a dialog, where other entries
    // hold the name of a scene.
    EXPECT_EQ(extra.nameBackScene.at("Home").backScene, BackSceneLoadConfig::ANDROID_DIALOG);
    EXPECT_EQ(extra.nameBackScene.at("GameSelection").backScene, "Home");
    EXPECT_TRUE(extra.nameBackScene.at("GameSelection").withAnimation);
    EXPECT_FALSE(extra.multiTouchEnabled);
    // Fatal, because the next line goes through this pointer.
    ASSERT_TRUE(extra.localizationSettings.localizationFontsSettings);
    EXPECT_FALSE(extra.localizationSettings.localizationFontsSettings->localizationFonts.empty());
    // The event table is the sound library's, read as it is.
    ASSERT_TRUE(extra.audioEvents.contains("NegativeFeedback"));
    // An event holds collections and each collection holds variants, which name the clips. An
    // event without collections or a variant without a clip id would have nothing to play.
    for (const auto& [name, event] : extra.audioEvents) {
        EXPECT_FALSE(event.simultaneousConfigs.empty()) << name;
        for (const auto& collection : event.simultaneousConfigs) {
            for (const auto& variant : collection.stepConfigs)
                EXPECT_FALSE(variant.audioClipId.empty()) << name;
        }
    }
    // The text after << is evaluated only if the check fails, and then there is at least one line,
    // so front() is never called on an empty log.
    EXPECT_EQ(w.logs().Count(), 0u) << w.logs().lines().front().text;
}

TEST(Settings, AssetsResolveTheirPaths) {
    farmtest::TestWorld w;
    const auto theme = farmtest::AddToneClip("Sound", "Theme", 1.0);
    auto balloons = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"Balloons", false, {}});
    engine::Resources::Add<engine::ObjectTemplate>("Templates/Balloons", balloons);
    AddText("Test/events",
            R"({"Pop": {"simultaneousConfigs": [{"stepConfigs": [{"audioClipId": "Pop 1"}]}]}})");
    // Two paths lead nowhere, Sound/Missing and Templates/Missing. Both entries must be left out,
    // with one error each, while their neighbours are kept.
    AddText("Test/extra", R"({
        "backgroundMusics": {"Home": {"audioClip": "Sound/Theme", "volume": 0.5},
                             "Barn": {"audioClip": "Sound/Missing"}},
        "audioEvents": "Test/events",
        "dontDestroyOnLoad": ["Templates/Balloons", "Templates/Missing"]})");

    const GameExtraSettings extra = SettingsAssets::LoadExtraSettings("Test/extra");
    ASSERT_EQ(extra.backgroundMusics.size(), 1u);
    // Compares pointers: the path must lead to the very clip added above.
    EXPECT_EQ(extra.backgroundMusics.at("Home").audioClip, theme);
    EXPECT_FLOAT_EQ(extra.backgroundMusics.at("Home").volume, 0.5f);
    // Home sets a volume but no pitch, so the pitch falls back to 1.
    EXPECT_FLOAT_EQ(extra.backgroundMusics.at("Home").pitch, 1.0f);
    ASSERT_EQ(extra.audioEvents.at("Pop").simultaneousConfigs.size(), 1u);
    const AudioConfig& variant = extra.audioEvents.at("Pop").simultaneousConfigs[0].stepConfigs.at(0);
    EXPECT_EQ(variant.audioClipId, "Pop 1");
    EXPECT_FLOAT_EQ(variant.volume, 1.0f) << "defaults for what the table leaves out";
    ASSERT_EQ(extra.dontDestroyOnLoad.size(), 1u);
    EXPECT_EQ(extra.dontDestroyOnLoad[0], balloons);
    // The document does not mention multi-touch, and the default is on.
    EXPECT_TRUE(extra.multiTouchEnabled);

    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "Asset of type[AudioClip] is null for path[Sound/Missing]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error,
                                  "Asset of type[ObjectTemplate] is null for path[Templates/Missing]"));
}

TEST(Settings, BadAssetsAreLoggedAndGiveDefaults) {
    farmtest::TestWorld w;
    // Cut off after the colon, so the text as a whole is not valid JSON and no field of it can be
    // used.
    AddText("Test/broken", "{\"gameId\": ");
    // Valid JSON with two bad fields: a store that does not exist, and a number where the version
    // has to be text.
    AddText("Test/store", R"({"androidStore": "Bazaar", "gameId": 5, "version": 2})");

    EXPECT_EQ(SettingsAssets::LoadGameSettings("Test/none").gameId, 0);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Asset of type[TextAsset] is null for path[Test/none]"));

    EXPECT_EQ(SettingsAssets::LoadGameSettings("Test/broken").gameId, 0);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Settings [Test/broken] can't be read"));

    // Drops the errors of the two loads above, so that the count below belongs to this document
    // alone.
    w.logs().Clear();
    const GameSettings settings = SettingsAssets::LoadGameSettings("Test/store");
    EXPECT_EQ(settings.androidStore, Store::GooglePlay);
    EXPECT_EQ(settings.gameId, 5) << "the good fields are kept";
    EXPECT_EQ(settings.version, "");
    // One error for each bad field. Each falls back by itself, the store to GooglePlay and the
    // version to an empty text.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "unknown androidStore \"Bazaar\""));
}

TEST(Settings, StoreNamesReadAsTheirValues) {
    farmtest::TestWorld w;
    // GooglePlay is also what an unknown name gives, so it is the other two names that prove the
    // text is really read.
    for (const auto& [name, store] : {std::pair{"AmazonAppStore", Store::AmazonAppStore},
                                      std::pair{"HUAWEIAppGallery", Store::HUAWEIAppGallery},
                                      std::pair{"GooglePlay", Store::GooglePlay}}) {
        AddText("Test/store", std::string(R"({"androidStore": ")") + name + "\"}");
        EXPECT_EQ(SettingsAssets::LoadGameSettings("Test/store").androidStore, store) << name;
    }
}

TEST(Settings, FirstFrameHandsTheTablesOut) {
    farmtest::TestWorld w;
    farmtest::HeadlessAudioClock::Install(w.world());
    engine::ui::EventSystem::Install(w.world());
    const auto theme = farmtest::AddToneClip("Sound", "Theme", 1.0);
    farmtest::AddToneClip("Sound", "Pop 1", 0.1);
    // An empty scene is enough, since only its name matters: it is the key of the music table
    // below.
    engine::SceneManager::Register("Home", [](engine::Scene&) {});

    GameExtraSettings extra;
    extra.backgroundMusics["Home"] = {theme, 1.0f, 1.0f};
    extra.audioEvents["Pop"].simultaneousConfigs.push_back({{{"Pop 1", 1.0f, 1.0f}}});
    // The opposite of the default, so that the change can be seen once it is applied.
    extra.multiTouchEnabled = false;
    auto* settings =
        engine::GameObject::Create("Settings")->AddComponent<SettingsManager>(GameSettings{}, extra);
    // The music and sound objects are given no tables here; SettingsManager has to hand them over
    // in the first frame.
    engine::GameObject::Create("Music")->AddComponent<BackgroundMusic>();
    engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
    EXPECT_EQ(SettingsManager::instance(), settings);
    // The manager can be found as soon as it is created, but input is still unchanged, which shows
    // that the settings are applied by the Step that follows.
    ASSERT_TRUE(engine::ui::Input::multiTouchEnabled());

    w.Step();
    EXPECT_FALSE(engine::ui::Input::multiTouchEnabled());
    // The event name is known only through the settings table, so a sound in the trace proves that
    // the table has arrived.
    SoundManager::instance()->PlayEvent("Pop");
    EXPECT_EQ(w.trace().Filter("sound").size(), 1u);
    // Music is chosen by scene name, so the load of Home is what starts the theme.
    w.LoadScene("Home");
    EXPECT_EQ(w.trace().Filter("music").size(), 1u);
    EXPECT_EQ(w.logs().Count(), 0u) << w.logs().lines().front().text;
}

}  // namespace
