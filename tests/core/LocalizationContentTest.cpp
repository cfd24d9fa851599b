/*
 * Loads the real country table and text files from the source tree and checks them in three ways:
 * with the validator, with direct checks on table and translations, and through first runs of
 * LocalizationManager. The fixture mounts the assets once its TestWorld exists, then puts an empty
 * preference store and the Android platform in place. Device, platform and preference store are
 * process-wide, so the fixture saves or detaches them to keep one test from leaking into the next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "TestWorld.h"
#include "core/LocalizationFile.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationValidator.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/services/PlayerPrefs.h"

using namespace RiloCore;
using engine::LogLevel;

namespace {

// A missing variable is recorded as a failure without stopping, so the path falls back to
// "./assets"; a std::filesystem::path can't be built from a null pointer.
std::filesystem::path AssetsFolder() {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    if (!source) ADD_FAILURE() << "FARM_SOURCE_DIR is not set";
    return std::filesystem::path(source ? source : ".") / "assets";
}

void MountAssets() {
    engine::RegisterTextAssetLoader();
    engine::Resources::Mount(AssetsFolder());
}

// The app's own country table and text files, as the game reads them.
class LocalizationContent : public ::testing::Test {
  protected:
    LocalizationContent()
        : language_(engine::Device::language()),
          region_(engine::Device::region()),
          platform_(engine::Application::platform()) {
        // The member initializers have already stored the old device and platform values, so the
        // changes made from here on can be undone.
        MountAssets();
        engine::PlayerPrefs::Use(&prefs_);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    ~LocalizationContent() override {
        // Detach the store first: prefs_ is destroyed right after this body, and PlayerPrefs would
        // be left pointing at it.
        engine::PlayerPrefs::Use(nullptr);
        engine::Device::SetLanguage(language_);
        engine::Device::SetRegion(region_);
        engine::Application::SetPlatform(platform_);
    }

    farmtest::TestWorld w;

  private:
    engine::PrefsStore prefs_;
    std::string language_, region_;
    engine::RuntimePlatform platform_;
};

TEST_F(LocalizationContent, ShippedFilesPassTheCheck) {
    EXPECT_TRUE(LocalizationValidator(Country_SupportedLanguages::LoadFromResources()).CheckAll());
    // The log is counted as well as the result, so a mere warning fails the test even when
    // CheckAll returns true.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(w.logs().Count(LogLevel::Warning), 0u);
}

TEST_F(LocalizationContent, TheTableOffersWhatTheLanguageScreenNeeds) {
    const auto table = Country_SupportedLanguages::LoadFromResources();
    EXPECT_GE(table.entries.size(), 12u);
    bool severalLanguages = false, hebrew = false, arabic = false, untranslated = false;
    for (const auto& entry : table.entries) {
        for (const std::string& code : entry.country.CountryCode) {
            // The size test comes first, so code[1] is not read for an empty string. The casts
            // matter because isupper is undefined for negative char values.
            EXPECT_TRUE(code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                        std::isupper(static_cast<unsigned char>(code[1])))
                << code;
        }
        const auto& languages = entry.languages.supportedLanguages;
        severalLanguages |= languages.size() > 1;
        for (const auto& language : languages) {
            // Hebrew and Arabic count only when they are also marked right-to-left; one such entry
            // anywhere in the table is enough.
            hebrew |= language.systemLanguage == SystemLanguage::Hebrew && language.isRTL;
            arabic |= language.systemLanguage == SystemLanguage::Arabic && language.isRTL;
            untranslated |= !language.isLocalaized;
        }
    }
    EXPECT_TRUE(severalLanguages);
    EXPECT_TRUE(hebrew);
    EXPECT_TRUE(arabic);
    EXPECT_TRUE(untranslated);
}

// Catches a file that was copied from English and never translated.
TEST_F(LocalizationContent, TranslationsAreNotEnglishCopies) {
    const auto english = LocalizationFile::Load("RiloCore/Localization/localizedText_en").data.items;
    const auto table = Country_SupportedLanguages::LoadFromResources();
    std::set<std::string> checked;
    for (const auto& entry : table.entries) {
        for (const auto& language : entry.languages.supportedLanguages) {
            if (!language.isLocalaized || language.languageKey == "localizedText_en") continue;
            // Several countries can list the same language, so a key seen before is skipped and
            // its file is compared once.
            if (!checked.insert(language.languageKey).second) continue;
            const auto items =
                LocalizationFile::Load("RiloCore/Localization/" + language.languageKey).data.items;
            // The loop below indexes both lists with the same i, so unequal sizes must end the
            // test here. Texts are compared by position, not by key.
            ASSERT_EQ(items.size(), english.size()) << language.languageKey;
            size_t same = 0;
            // Each equal pair adds 1: a Spanish file that shares just "No" with English gives 1
            // and passes, while two equal texts fail.
            for (size_t i = 0; i < items.size(); ++i) same += items[i].value == english[i].value;
            // "No" is "No" in Spanish and Italian too.
            EXPECT_LE(same, 1u) << language.languageKey;
        }
    }
    // Guards against an empty pass: with no translated languages in the table the loops would
    // check nothing and still succeed.
    EXPECT_GE(checked.size(), 8u);
}

TEST_F(LocalizationContent, FirstRunsWithTheShippedTable) {
    struct Case {
        const char* region;
        const char* language;
        const char* country;
        const char* languageKey;
        const char* yes;
    };
    // The region is matched against the codes of an entry, not its title: "CY" leads to the entry
    // titled Greece.
    const Case cases[] = {
        {"IL", "he", "Israel", "localizedText_he", "כן"},
        {"IL", "ar", "Israel", "localizedText_ar", "نعم"},
        {"CH", "it", "Switzerland", "localizedText_it", "Sì"},
        {"BR", "pt", "Brazil", "localizedText_pt", "Sim"},
        {"CA", "fr", "Canada", "localizedText_fr", "Oui"},
        {"JP", "ja", "Japan", "localizedText_ja", "はい"},
        {"IN", "hi", "India", "localizedText_hi", "हाँ"},
        {"CY", "el", "Greece", "localizedText_el", "Ναι"},
        // Chinese is listed but not translated yet.
        {"CN", "zh", "United States", "localizedText_en", "Yes"},
    };
    for (const Case& c : cases) {
        farmtest::TestWorld world;
        // A saved choice wins over the device, so a store shared between rows would make the later
        // ones repeat the first row's country.
        engine::PrefsStore store;
        engine::PlayerPrefs::Use(&store);
        MountAssets();
        engine::Device::SetRegion(c.region);
        engine::Device::SetLanguage(c.language);
        auto* m = engine::GameObject::Create("Localization")
                      ->AddComponent<LocalizationManager>(Country_SupportedLanguages::LoadFromResources());
        world.Step();
        EXPECT_EQ(m->currentCountry().title, c.country) << c.region;
        EXPECT_EQ(m->currentLanguage().languageKey, c.languageKey) << c.region;
        EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, c.yes) << c.region;
        // A missing key would come back as its own name, which isn't empty either; it is the log
        // count below that catches it, through the warning.
        EXPECT_FALSE(m->GetLocalizedSentence("for_parents_about").sentence.empty());
        EXPECT_EQ(world.logs().Count(), 0u) << c.region;
        engine::PlayerPrefs::Use(nullptr);
    }
}

}  // namespace
