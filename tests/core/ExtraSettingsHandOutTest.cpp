/*
 * Follows the extra settings from the SettingsManager to the managers that use them. One test
 * fills every table, checks that nothing has arrived before the first frame, steps once and then
 * looks for each value, either in the manager's fields or in the sound and music it causes. The
 * other runs the same settings with no other manager present and expects silence in the log.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/BackgroundMusic.h"
#include "core/LocalizationManager.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

using namespace RiloCore;
using engine::GameObject;

namespace {

// Every value differs from what the managers start with, so a table that is not handed out shows
// up as a failed check. The clip names must match the clips the test registers.
GameExtraSettings EveryTable(const std::shared_ptr<engine::AudioClip>& theme) {
    GameExtraSettings extra;
    extra.multiTouchEnabled = false;
    extra.nameBackScene = {{"Barn", {"Home", true}}};
    extra.backgroundMusics["Barn"] = {theme, 0.5f, 1.0f};
    extra.audioEvents["Moo"].simultaneousConfigs.push_back({{{"Moo 1", 1.0f, 1.0f}}});
    extra.localizationSettings.localizationFontsSettings =
        GameLocalizationFontsSettings{{{FontType::Hebrew, "Noto Sans Hebrew", 1}}};
    return extra;
}

// One country with one language, whose (empty) texts are there.
LocalizationManager* MakeTexts() {
    engine::Resources::Add<engine::TextAsset>(
        "RiloCore/Localization/t_en",
        std::make_shared<engine::TextAsset>(engine::TextAsset{"t_en", R"({"items": []})"}));
    SupportedLanguage english;
    english.systemLanguage = SystemLanguage::English;
    english.languageKey = "t_en";
    return GameObject::Create("Texts")->AddComponent<LocalizationManager>(
        Country_SupportedLanguages{{{{"United States", "", {"US"}}, {{english}}}}});
}

// Each table reaches the manager that uses it on the settings manager's first frame.
TEST(ExtraSettingsHandOut, EveryTableReachesItsManagerOnTheFirstFrame) {
    // The store is declared outside the block so that it outlives the world, and it is detached
    // only after the world has gone.
    engine::PrefsStore prefs;
    engine::PlayerPrefs::Use(&prefs);
    {
        farmtest::TestWorld w;
        const auto theme = farmtest::AddToneClip("Sound", "Barn Tune", 2.0);
        farmtest::AddToneClip("Sound", "Moo 1", 0.2);
        // An empty scene under the name used as key in the tables, so that loading it can start
        // its music.
        engine::SceneManager::Register("Barn", [](engine::Scene&) {});
        engine::ui::EventSystem::Install(w.world());

        GameObject::Create("Settings")->AddComponent<SettingsManager>(GameSettings{}, EveryTable(theme));
        auto* windows = GameObject::Create("Windows")->AddComponent<WindowManager>();
        GameObject::Create("Music")->AddComponent<BackgroundMusic>();
        GameObject::Create("Sounds")->AddComponent<SoundManager>();
        LocalizationManager* texts = MakeTexts();
        // The starting state is checked first; otherwise the checks after the step could pass
        // without any hand-out.
        ASSERT_TRUE(engine::ui::Input::multiTouchEnabled());
        EXPECT_TRUE(windows->nameBackScene.empty());
        EXPECT_TRUE(texts->localizationFonts().empty());

        w.Step();
        EXPECT_FALSE(engine::ui::Input::multiTouchEnabled());
        ASSERT_TRUE(windows->nameBackScene.contains("Barn"));
        EXPECT_EQ(windows->nameBackScene.at("Barn").backScene, "Home");
        ASSERT_EQ(texts->localizationFonts().size(), 1u);
        EXPECT_EQ(texts->localizationFonts()[0].defaultFont, "Noto Sans Hebrew");
        // The event table has no getter used here, so its arrival is proved by playing the event
        // and finding one traced sound.
        SoundManager::instance()->PlayEvent("Moo");
        EXPECT_EQ(w.trace().Filter("sound").size(), 1u);
        // Likewise the music table is proved by entering the scene it names.
        w.LoadScene("Barn");
        ASSERT_EQ(w.trace().Filter("music").size(), 1u);
        EXPECT_EQ(w.trace().Filter("music")[0]["clip"].AsString(), "Barn Tune");
        EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u) << w.logs().lines().front().text;
    }
    engine::PlayerPrefs::Use(nullptr);
}

// Only the settings manager exists, so the tables for windows, music, sounds and texts have no
// taker. That must not log even a warning.
TEST(ExtraSettingsHandOut, ManagersThatAreMissingAreLeftOut) {
    farmtest::TestWorld w;
    engine::ui::EventSystem::Install(w.world());
    const auto theme = farmtest::AddToneClip("Sound", "Barn Tune", 2.0);
    GameObject::Create("Settings")->AddComponent<SettingsManager>(GameSettings{}, EveryTable(theme));
    w.Step();
    EXPECT_FALSE(engine::ui::Input::multiTouchEnabled()) << "the input needs no manager";
    EXPECT_EQ(w.logs().Count(), 0u);
}

}  // namespace
