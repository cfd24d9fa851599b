/*
 * Opens the language screen over the home screen and checks what choosing a flag or pressing the
 * back key does. The language screen is a second scene on top of Home, so tests ask whether it is
 * still loaded to learn if it was closed, and count loads of Home to learn if the scene underneath
 * was restarted. A country with several languages swaps the grid for one of its languages, and the
 * same helpers read both grids. Saved choices are seen in the preferences and in their trace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/AndroidDialog.h"
#include "core/Constants.h"
#include "core/Country_SupportedLanguages.h"
#include "core/FlagCubeController.h"
#include "core/LanguagesController.h"
#include "core/LocalizationManager.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/core/Device.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/LanguagesScene.h"

using namespace RiloCore;
using engine::GameObject;

namespace {

constexpr const char* LANGUAGES = Constants::ScenesNames::Languages;

// The home screen of the shipped app in English (United States), with the shipped country table,
// the flags the build draws, the window manager for the back key and the language screen.
class LanguagesScene : public shelltest::ShellFixture {
  protected:
    // The device's language and region are global, so they are saved here, before the body changes
    // them, and put back by the destructor for the tests that follow.
    LanguagesScene() : language_(engine::Device::language()), region_(engine::Device::region()) {
        engine::PlayerPrefs::Use(&prefs);
        // Set before the LocalizationManager is created and Home is loaded; the tests rely on
        // United States being the current country.
        engine::Device::SetLanguage("en");
        engine::Device::SetRegion("US");
        // The drawn flags come from the build directory and are mounted only if the variable is
        // set.
        if (const char* build = std::getenv("FARM_BINARY_DIR"))
            engine::Resources::Mount(std::filesystem::path(build) / "assets");
        engine::RegisterTextAssetLoader();
        for (const char* clip : {"Window Open", "Window Close"})
            farmtest::AddToneClip("RiloCore/Sound", clip, 0.3);
        SoundManager::instance()->AddSoundsFromPath("RiloCore/Sound");
        GameObject::Create("LocalizationManager")
            ->AddComponent<LocalizationManager>(Country_SupportedLanguages::LoadFromResources());
        // The templates are registered before the manager is made from one, and the next line
        // already needs the instance.
        WindowTemplates::Register();
        engine::Instantiate(*WindowTemplates::Manager());
        // Were the back key to reach the home screen, it would ask to leave the app.
        WindowManager::instance()->nameBackScene = {{"Home", {BackSceneLoadConfig::ANDROID_DIALOG, false}}};
        Farm::RegisterLanguagesScene();
        w.Step();
        w.LoadScene("Home");
        w.Advance(0.5);
        // Cleared last, so the load of Home above is not counted and HomeLoads starts from zero in
        // each test.
        w.logs().Clear();
        w.trace().Clear();
    }
    ~LanguagesScene() override {
        // Undoes what is static. The preferences have to let go of the fixture's own store here,
        // because that member is destroyed as soon as this body is done.
        WindowManager::OnBackButtonAction = nullptr;
        engine::PlayerPrefs::Use(nullptr);
        engine::Device::SetLanguage(language_);
        engine::Device::SetRegion(region_);
    }

    void OpenLanguages() {
        GameObject* globe = Find("LanguagesButton");
        ASSERT_NE(globe, nullptr);
        TapOn(globe);
        w.Advance(1);  // the grid and the close button pop in
        ASSERT_NE(engine::SceneManager::GetSceneByName(LANGUAGES), nullptr);
    }

    // The cubes on show in grid order, in whichever grid is up. Inactive children are left out, so
    // the size is the number of flags the child sees; without an active grid the list is empty.
    std::vector<FlagCubeController*> Cubes() {
        std::vector<FlagCubeController*> cubes;
        GameObject* flags = Find("Flags");
        if (!flags) return cubes;
        for (int i = 0; i < flags->transform()->childCount(); ++i) {
            GameObject* cube = flags->transform()->GetChild(i)->gameObject();
            if (cube->activeSelf()) cubes.push_back(cube->GetComponent<FlagCubeController>());
        }
        return cubes;
    }

    // The first cube of the country, or with a key the one whose first language has it. The key is
    // needed in a country's own grid, where the cubes share the country. Records a failure and
    // returns null if none fits; ASSERT macros cannot be used in a function that returns a value.
    FlagCubeController* Cube(const std::string& country, const std::string& languageKey = "") {
        for (FlagCubeController* cube : Cubes()) {
            if (cube->country.title == country &&
                (languageKey.empty() || cube->languages.front().languageKey == languageKey))
                return cube;
        }
        ADD_FAILURE() << "no cube for " << country << " " << languageKey;
        return nullptr;
    }

    void Tap(FlagCubeController* cube) {
        ASSERT_NE(cube, nullptr);
        TapOn(cube->gameObject());
        w.Step(3);
    }

    void PressBack() {
        auto& queue = engine::ui::EventSystem::Install(w.world()).queue();
        // Down and up are sent in separate frames, so the key is held for one frame and the next
        // PressBack counts as a new press.
        queue.PushKeyDown(engine::ui::KeyCode::Escape);
        w.Step();
        queue.PushKeyUp(engine::ui::KeyCode::Escape);
        w.Step(3);
    }

    // Counts restarts of the home screen since the trace was last cleared; loads of other scenes
    // are ignored.
    size_t HomeLoads() {
        size_t loads = 0;
        for (const engine::Json& event : w.trace().Filter("scene_loaded"))
            loads += event["name"].AsString() == "Home" ? 1 : 0;
        return loads;
    }

    engine::PrefsStore prefs;

  private:
    std::string language_, region_;
};

TEST_F(LanguagesScene, TheGlobeShowsTheCountrysFlagAndOpensEveryCountryWithTheCurrentOneSelected) {
    const auto* flag =
        Find("LanguagesButton")->transform()->Find("Flag")->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(flag->sprite, nullptr);
    EXPECT_EQ(flag->sprite->name, "flag_us");
    OpenLanguages();
    const auto& entries = LocalizationManager::instance()->GetSupportedCountries().entries;
    const std::vector<FlagCubeController*> cubes = Cubes();
    ASSERT_EQ(cubes.size(), entries.size());
    // Cubes follow the order of the country table, so index i means the same country in both. Only
    // United States is selected, and only China is unavailable and carries the soon mark.
    for (size_t i = 0; i < cubes.size(); ++i) {
        SCOPED_TRACE(entries[i].country.title);
        EXPECT_EQ(cubes[i]->country.title, entries[i].country.title);
        EXPECT_EQ(cubes[i]->selected->activeSelf(), entries[i].country.title == "United States");
        EXPECT_EQ(cubes[i]->IsAvailable(), entries[i].country.title != "China");
        EXPECT_EQ(cubes[i]->soon->activeSelf(), !cubes[i]->IsAvailable());
    }
    // Reports each log line as a failure of its own, which shows its text instead of a bare count.
    for (const auto& line : w.logs().lines()) ADD_FAILURE() << line.text;
}

TEST_F(LanguagesScene, ChoosingTheCurrentLanguageOnlyClosesTheScreen) {
    OpenLanguages();
    Tap(Cube("United States"));
    w.Step(3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(LANGUAGES), nullptr);
    EXPECT_EQ(HomeLoads(), 0u);
    // No preference was written at all, not even the same values again.
    EXPECT_TRUE(w.trace().Filter("pref").empty());
}

TEST_F(LanguagesScene, ChoosingALanguageSavesItAndRestartsTheSceneUnderneathInIt) {
    OpenLanguages();
    Tap(Cube("Germany"));
    w.Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::PlayerPrefsKeys::COUNTRY, ""), "Germany");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PlayerPrefsKeys::LANGUAGE, 0),
              static_cast<int>(SystemLanguage::German));
    // The one load is the restart in the new language; the sentence checked below shows that the
    // texts have changed with it.
    EXPECT_EQ(HomeLoads(), 1u);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(engine::SceneManager::GetSceneByName(LANGUAGES), nullptr);
    EXPECT_EQ(LocalizationManager::instance()->GetLocalizedSentence("yes").sentence, "Ja");

    // And back, from the restarted home screen.
    w.Advance(0.5);
    OpenLanguages();
    Tap(Cube("United States"));
    w.Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::PlayerPrefsKeys::COUNTRY, ""), "United States");
    EXPECT_EQ(HomeLoads(), 2u);
    EXPECT_EQ(LocalizationManager::instance()->GetLocalizedSentence("yes").sentence, "Yes");
    std::vector<std::string> keys;
    for (const engine::Json& pref : w.trace().Filter("pref")) keys.push_back(pref["key"].AsString());
    // Two choices make four writes, country before language each time, and nothing else is saved
    // in between.
    EXPECT_EQ(keys, (std::vector<std::string>{"rilocore_country", "rilocore_language", "rilocore_country",
                                              "rilocore_language"}));
}

TEST_F(LanguagesScene, ACountryThatIsNotTranslatedYetOnlyShakes) {
    OpenLanguages();
    FlagCubeController* china = Cube("China");
    Tap(china);
    // The running tween is the shake. The full country list further down shows that the tap did
    // not open a grid of languages either.
    EXPECT_TRUE(engine::Tween::IsTweening(china->gameObject()));
    EXPECT_NE(engine::SceneManager::GetSceneByName(LANGUAGES), nullptr);
    EXPECT_TRUE(w.trace().Filter("pref").empty());
    EXPECT_EQ(Cubes().size(), LocalizationManager::instance()->GetSupportedCountries().entries.size());
}

TEST_F(LanguagesScene, TheBackKeyClosesTheLanguagesOfACountryFirstThenTheScreenNeverTheSceneBelow) {
    OpenLanguages();
    Tap(Cube("Switzerland"));
    std::vector<FlagCubeController*> languages = Cubes();
    // Three cubes, one for each language of Switzerland, with German first.
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0]->languages.front().languageKey, "localizedText_de");
    EXPECT_TRUE(Find("BackButton")->activeSelf());

    PressBack();
    EXPECT_EQ(Cubes().size(), LocalizationManager::instance()->GetSupportedCountries().entries.size());
    EXPECT_EQ(Find("BackButton"), nullptr);  // hidden again
    // The first press only went back to the countries; this one closes the screen. The dialog
    // would be showing if either press had reached the home screen.
    PressBack();
    w.Step(3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(LANGUAGES), nullptr);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(WindowManager::instance()->androidDialog->IsShowing());
    // With the screen gone the back key belongs to the home screen again.
    PressBack();
    EXPECT_TRUE(WindowManager::instance()->androidDialog->IsShowing());
}

TEST_F(LanguagesScene, ALanguageOfAMultiLanguageCountryIsChosenFromItsOwnGrid) {
    OpenLanguages();
    Tap(Cube("Israel"));
    // The first tap opens Israel's own grid, where the key picks Hebrew. A single load of Home in
    // the end means that opening the grid restarted nothing.
    Tap(Cube("Israel", "localizedText_he"));
    w.Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Constants::PlayerPrefsKeys::COUNTRY, ""), "Israel");
    EXPECT_TRUE(LocalizationManager::IsCurrentLanguageRTL());
    EXPECT_EQ(HomeLoads(), 1u);
}

TEST_F(LanguagesScene, OnlyNamePicturesMuchWiderThanTheRoomAreScaledDown) {
    struct Case {
        const char* picture;
        float width;
        float scale;
    };
    // The width of 300 is scaled by 0.6 to 180, while 220 keeps its full size, so a name may
    // exceed 180 somewhat before it is shrunk.
    const std::vector<Case> cases = {
        {"wide_name", 300, 0.6f}, {"just_wider_name", 220, 1}, {"short_name", 120, 1}};
    OpenLanguages();
    FlagCubeController* cube = Cube("France");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = c.picture;
        sprite->svgSource = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
        sprite->size = {c.width, 60};
        engine::Resources::Add<engine::Sprite>(
            std::string(FlagCubeController::FLAGS_RESOURCES_PATH) + c.picture, sprite);
        // A copy, so that renaming its picture leaves the cube's own list alone until Sync is
        // given the new one.
        SupportedLanguage language = cube->languages.front();
        language.textAssetName = c.picture;
        // Puts back full size, since the first case leaves 0.6 behind and the later ones expect 1.
        cube->text->transform()->SetLocalScale({1, 1, 1});
        cube->Sync(cube->country, {language});
        EXPECT_NEAR(cube->text->transform()->localScale().x, c.scale, 1e-4);
        // The text keeps the width of its picture in every case; the shrinking is done by the
        // scale alone.
        EXPECT_FLOAT_EQ(cube->text->rectTransform()->sizeDelta.x, c.width);
    }
}

}  // namespace
