/*
 * Drives LocalizationManager in a headless world with a small made-up table and texts, and checks
 * how it picks a country and language, saves the choice, merges texts and hands out fonts. Table
 * and AddTexts supply the data that the expected values are worked out from, so changing either
 * means going through the tests again. Most tests set the device or the saved pair, then call
 * Make, because the pick is made when the component is created; saving waits for the first Step.
 * Preferences, device and platform are process-wide and are put back by the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/Constants.h"
#include "core/LocalizationManager.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Text.h"

using namespace RiloCore;
using engine::LogLevel;
using L = SystemLanguage;

namespace {

const char* COUNTRY_KEY = Constants::PlayerPrefsKeys::COUNTRY;
const char* LANGUAGE_KEY = Constants::PlayerPrefsKeys::LANGUAGE;

// Right-to-left follows from the font type, so a language made without a Hebrew font, such as t_ar
// below, counts as left-to-right.
SupportedLanguage Language(L system, std::string key, bool localized = true,
                           FontType font = FontType::English) {
    SupportedLanguage language;
    language.systemLanguage = system;
    language.languageKey = std::move(key);
    language.isLocalaized = localized;
    language.fontType = font;
    language.isRTL = font == FontType::Hebrew;
    return language;
}

Country_SupportedLanguages::Entry Entry(std::string title, std::vector<std::string> codes,
                                        std::vector<SupportedLanguage> languages) {
    return {{std::move(title), "", std::move(codes)}, {std::move(languages)}};
}

// The default first; one country with several languages, one with a listed but untranslated
// language beside translated ones, and one with nothing translated.
Country_SupportedLanguages Table() {
    // Positions matter: the first language of the first entry is the default pair, and tests reach
    // Canada as entries[1] and Israel as entries[2]. Add new countries at the end, and update the
    // lists and counts in TableQueries.
    return {{
        Entry("United States", {"US"}, {Language(L::English, "t_en"), Language(L::Spanish, "t_es")}),
        Entry("Canada", {"CA"}, {Language(L::English, "t_en"), Language(L::French, "t_fr")}),
        Entry("Israel", {"IL"},
              {Language(L::Hebrew, "t_he", true, FontType::Hebrew), Language(L::Arabic, "t_ar", false),
               Language(L::English, "t_en")}),
        Entry("Japan", {"JP"}, {Language(L::Japanese, "t_ja", false, FontType::Japanese)}),
    }};
}

void AddText(const std::string& path, std::string text) {
    engine::Resources::Add<engine::TextAsset>(
        path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, text}));
}

std::string Items(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string json = R"({"items": [)";
    for (const auto& [key, value] : items) {
        // A last character of '}' means an item was already written. The first pair finds '[' and
        // gets no comma, the second finds '}' and gets one.
        if (json.back() == '}') json += ',';
        json += R"({"key": ")";
        json += key;
        json += R"(", "value": ")";
        // Keys and values go in unescaped, so a quote or backslash in a test text would give
        // broken JSON.
        json += value;
        json += R"("})";
    }
    return json + "]}";
}

void AddTexts() {
    // The key "shared" has a different text in four files, which lets a test tell from the text
    // alone which file won. Hebrew has no game file, and Arabic and Japanese have no files at all.
    AddText("RiloCore/Localization/t_en",
            Items({{"yes", "Yes"}, {"only_en", "Only English"}, {"shared", "Framework English"}}));
    AddText("Localization/t_en", Items({{"shared", "Game English"}}));
    AddText("RiloCore/Localization/t_he",
            Items({{"yes", "כן"}, {"shared", "Framework Hebrew"}, {"only_he", "רק"}}));
    AddText("RiloCore/Localization/t_es", Items({{"yes", "Sí"}}));
    AddText("RiloCore/Localization/t_fr", Items({{"yes", "Oui"}}));
    AddText("Localization/t_fr", Items({{"shared", "Jeu"}}));
}

// A world and an empty store of its own, for one case of a table.
struct FreshRun {
    engine::PrefsStore store;
    farmtest::TestWorld world;
    FreshRun() {
        engine::PlayerPrefs::Use(&store);
        // The texts are added once the world member has been built, the same order as in the
        // fixture below.
        AddTexts();
    }
    // Runs before store is destroyed, so PlayerPrefs is not left with a pointer to a dead store.
    // It also means the fixture's own store is not in use afterwards.
    ~FreshRun() { engine::PlayerPrefs::Use(nullptr); }
};

// A headless world with the test texts, an empty preference store and a device.
class Localization : public ::testing::Test {
  protected:
    Localization()
        : language_(engine::Device::language()),
          region_(engine::Device::region()),
          platform_(engine::Application::platform()) {
        engine::PlayerPrefs::Use(&prefs);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        AddTexts();
        // A known starting device: tests that don't set their own get the default pair, United
        // States with t_en.
        SetDevice("US", "en");
    }
    ~Localization() override {
        engine::PlayerPrefs::Use(nullptr);
        // These values are shared by the whole process, so without this the last region and
        // language set here would reach the tests that run next.
        engine::Device::SetLanguage(language_);
        engine::Device::SetRegion(region_);
        engine::Application::SetPlatform(platform_);
    }

    static void SetDevice(const std::string& region, const std::string& language) {
        engine::Device::SetRegion(region);
        engine::Device::SetLanguage(language);
    }
    // The manager reads the device and the saved pair while it is being created, so both must be
    // set before this call.
    static LocalizationManager* Make(Country_SupportedLanguages table = Table()) {
        return engine::GameObject::Create("Localization")
            ->AddComponent<LocalizationManager>(std::move(table));
    }
    // Country and language are joined because the key alone is ambiguous: t_en is offered by the
    // United States, Canada and Israel.
    static std::string Picked(const LocalizationManager& m) {
        return m.currentCountry().title + "/" + m.currentLanguage().languageKey;
    }

    farmtest::TestWorld w;
    engine::PrefsStore prefs;

  private:
    std::string language_, region_;
    engine::RuntimePlatform platform_;
};

// The region selects an entry first, then the device language is looked for inside that entry
// alone. If that fails, the result is the first entry with its first language.
TEST_F(Localization, FirstRunPicksByDeviceRegionAndLanguage) {
    struct Case {
        const char* region;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"IL", "he", "Israel/t_he"},
        {"CA", "fr", "Canada/t_fr"},
        {"CA", "en", "Canada/t_en"},
        // A region no entry lists uses the first entry, with the device's language if it offers it.
        {"DE", "es", "United States/t_es"},
        {"DE", "fr", "United States/t_en"},
        // The region's entry lacks the language: the default pair, not the first entry's match.
        {"IL", "es", "United States/t_en"},
        // Listed but untranslated: the default pair, not that entry.
        {"IL", "ar", "United States/t_en"},
        {"JP", "ja", "United States/t_en"},
        // No region counts as "US".
        {"", "es", "United States/t_es"},
        {"", "he", "United States/t_en"},
    };
    for (const Case& c : cases) {
        FreshRun run;
        SetDevice(c.region, c.language);
        // No frame is stepped here, so the pick must be complete as soon as Make returns.
        EXPECT_EQ(Picked(*Make()), c.expected) << c.region << " " << c.language;
    }
}

TEST_F(Localization, SavedPairWinsOverTheDevice) {
    // The device alone would give Israel/t_he, so the Canadian result can come only from the saved
    // pair.
    SetDevice("IL", "he");
    prefs.SetString(COUNTRY_KEY, "Canada");
    prefs.SetInt(LANGUAGE_KEY, static_cast<int>(L::French));
    LocalizationManager* m = Make();
    EXPECT_EQ(Picked(*m), "Canada/t_fr");
    EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, "Oui");
}

TEST_F(Localization, SavedPairTheTableNoLongerOffersGivesTheDefault) {
    struct Case {
        const char* country;
        L language;
    };
    const Case cases[] = {
        {"Atlantis", L::English},  // no such country
        {"Canada", L::Hebrew},     // not among its languages
        {"Israel", L::Arabic},     // listed but not translated
        {"Japan", L::Japanese},    // nothing translated there
        {"Canada", L::Unknown},    // a country saved without a language
    };
    for (const Case& c : cases) {
        FreshRun run;
        // This device would pick Israel/t_he on a first run. Expecting United States/t_en shows
        // that a saved pair which no longer fits leads to the default and not back to the device.
        SetDevice("IL", "he");
        run.store.SetString(COUNTRY_KEY, c.country);
        run.store.SetInt(LANGUAGE_KEY, static_cast<int>(c.language));
        EXPECT_EQ(Picked(*Make()), "United States/t_en") << c.country;
    }
}

TEST_F(Localization, FirstFrameSavesTheChoiceAndFlushesTheStore) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("farm-l10n-" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, since an old saved
    // country would spoil the first-run pick.
    std::filesystem::remove_all(folder);
    {
        // This store lives in an inner block, so it is gone before the folder is opened again and
        // the second check has to read from disk.
        engine::PrefsStore store(folder);
        engine::PlayerPrefs::Use(&store);
        SetDevice("IL", "he");
        Make();
        EXPECT_FALSE(store.HasKey(COUNTRY_KEY)) << "nothing is saved before the first frame";
        w.Step();
        EXPECT_EQ(store.GetString(COUNTRY_KEY), "Israel");
        // The default of -1 tells a missing key from a saved 0; 17 is the number of Hebrew.
        EXPECT_EQ(store.GetInt(LANGUAGE_KEY, -1), 17);
        // The store must already be written out at the end of the frame, without relying on its
        // destructor.
        EXPECT_FALSE(store.IsDirty());
        // Switch back to the fixture's store before this one goes out of scope.
        engine::PlayerPrefs::Use(&prefs);
    }
    const engine::PrefsStore reopened(folder);
    EXPECT_EQ(reopened.GetString(COUNTRY_KEY), "Israel");
    EXPECT_EQ(reopened.GetInt(LANGUAGE_KEY, -1), 17);
    std::filesystem::remove_all(folder);
}

TEST_F(Localization, TextsAreThereBeforeTheFirstFrame) {
    SetDevice("IL", "he");
    LocalizationManager* m = Make();
    // No Step comes before this lookup, so other components can ask for texts while the first
    // frame is still being set up.
    EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, "כן");
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(Localization, MissingTextsFallBackToTheDefaultLanguageThenToTheKey) {
    SetDevice("IL", "he");
    LocalizationManager* m = Make();
    w.Step();

    const LocalizedSentence translated = m->GetLocalizedSentence("yes");
    EXPECT_EQ(translated.sentence, "כן");
    EXPECT_EQ(translated.fontType, FontType::Hebrew);

    // "only_en" is in the English file alone. The sentence carries the font type of the language
    // it came from, so it is English although Hebrew is chosen.
    const LocalizedSentence fallback = m->GetLocalizedSentence("only_en");
    EXPECT_EQ(fallback.sentence, "Only English");
    EXPECT_EQ(fallback.fontType, FontType::English);
    EXPECT_EQ(w.logs().Count(), 0u) << "a missing file (Hebrew's game texts) is skipped quietly";

    const LocalizedSentence unknown = m->GetLocalizedSentence("nowhere");
    EXPECT_EQ(unknown.sentence, "nowhere");
    EXPECT_EQ(unknown.fontType, FontType::English) << "the default language's font type";
    // An ASSERT, because the lines below read the first log entry. The successful lookups above
    // must have logged nothing for the count to be 1.
    ASSERT_EQ(w.logs().Count(), 1u);
    EXPECT_EQ(w.logs().lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(w.logs().lines()[0].text, "The localization key [nowhere] was not found!");
}

TEST_F(Localization, LaterFilesAndLanguagesReplaceEarlierTexts) {
    LocalizationManager* m = Make();
    w.Step();
    // Both English files define "shared": "Framework English" is loaded first and "Game English"
    // then replaces it.
    EXPECT_EQ(m->GetLocalizedSentence("shared").sentence, "Game English")
        << "the game file beats the framework's";

    const auto& israel = m->GetSupportedCountries().entries[2];
    // Hebrew's framework text replaces even the English game text, so the language counts for more
    // than the folder.
    m->SetLanguage(israel.country, israel.languages.supportedLanguages[0]);
    EXPECT_EQ(Picked(*m), "Israel/t_he");
    EXPECT_EQ(m->GetLocalizedSentence("shared").sentence, "Framework Hebrew")
        << "the chosen language beats the default";
    // No Step follows SetLanguage, so a choice made by the player must reach the store at once,
    // unlike the first pick.
    EXPECT_EQ(prefs.GetString(COUNTRY_KEY), "Israel");
    EXPECT_EQ(prefs.GetInt(LANGUAGE_KEY), 17);

    const auto& canada = m->GetSupportedCountries().entries[1];
    m->SetLanguage(canada.country, canada.languages.supportedLanguages[1]);
    EXPECT_EQ(m->GetLocalizedSentence("shared").sentence, "Jeu");
    EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, "Oui");
    EXPECT_EQ(m->GetLocalizedSentence("only_he").sentence, "רק") << "texts are never removed";
    // The four keys are yes, only_en, shared and only_he; texts from another language overwrite a
    // key but don't add it again.
    EXPECT_EQ(m->GetLocalizedTextDic().size(), 4u);
}

TEST_F(Localization, BrokenTextFileIsReportedOnceAndSkipped) {
    // Takes the place of the French file from AddTexts. The closing brackets are cut off, so it is
    // not valid JSON.
    AddText("RiloCore/Localization/t_fr", R"({"items": [{"key": "yes", "value": "Oui"})");
    SetDevice("CA", "fr");
    LocalizationManager* m = Make();
    w.Step();
    // Sets the same pair a second time, so that a repeated load would show up as a second error in
    // the count below.
    m->SetLanguage(m->currentCountry(), m->currentLanguage());
    // The French text is lost with its file, so the English one loaded as the default language
    // shows through.
    EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, "Yes");
    EXPECT_EQ(m->GetLocalizedSentence("shared").sentence, "Jeu") << "the language's other file still counts";
    ASSERT_EQ(w.logs().Count(), 1u);
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "Localization file [RiloCore/Localization/t_fr] can't be read"));
}

TEST_F(Localization, EmptyTableIsLoggedAndShowsKeys) {
    // An empty table has no first entry to serve as the default. The manager must log that and
    // still answer lookups, with the key itself as the text.
    LocalizationManager* m = Make({});
    w.Step();
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The country table has no default language"));
    EXPECT_EQ(m->GetLocalizedSentence("yes").sentence, "yes");
    EXPECT_TRUE(m->GetSupportedLanguages().empty());
}

TEST_F(Localization, TableQueries) {
    LocalizationManager* m = Make();
    std::vector<std::string> keys;
    for (const auto& language : m->GetSupportedLanguages()) keys.push_back(language.languageKey);
    // The list follows table order and keeps repeats: t_en appears three times, once for each
    // country that offers it.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"t_en", "t_es", "t_en", "t_fr", "t_he", "t_ar", "t_en", "t_ja"}));
    EXPECT_EQ(m->FindLaungaugesBySystem(L::English).size(), 3u);
    EXPECT_EQ(m->FindLaungaugesBySystem(L::Arabic).size(), 1u) << "untranslated languages are listed too";
    EXPECT_TRUE(m->FindLaungaugesBySystem(L::Thai).empty());
    EXPECT_EQ(m->projectDefaultCountry().title, "United States");
    EXPECT_EQ(m->projectDefaultLanguage().languageKey, "t_en");
    EXPECT_TRUE(m->GetSupportedCountries().entries[2].country.Equals("Israel"));
}

TEST_F(Localization, CountryCodeComesFromTheRegionOrTheCultureName) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* region;
        const char* language;
        const char* expected;
    };
    using P = engine::RuntimePlatform;
    // On all three platforms a known region is returned as it is and an empty one becomes "US",
    // whatever the device language.
    const Case cases[] = {
        {P::Android, "IL", "he", "IL"},      {P::Android, "", "he", "US"},
        {P::IPhonePlayer, "FR", "fr", "FR"}, {P::IPhonePlayer, "", "fr", "US"},
        {P::LinuxEditor, "IL", "he", "IL"},  {P::LinuxEditor, "", "he", "US"},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        SetDevice(c.region, c.language);
        EXPECT_EQ(LocalizationManager::GetCountryCode(), c.expected)
            << c.region << " " << static_cast<int>(c.platform);
    }

    // The code is the part after the hyphen. An empty name and a name without a region differ: the
    // first gives "US", the second an empty code.
    EXPECT_EQ(LocalizationManager::CountryCodeOfCultureName("pt-BR"), "BR");
    EXPECT_EQ(LocalizationManager::CountryCodeOfCultureName(""), "US") << "the invariant culture";
    EXPECT_EQ(LocalizationManager::CountryCodeOfCultureName("en"), "") << "a culture without a region";

    engine::Application::SetPlatform(P::LinuxEditor);
    SetDevice("CA", "fr");
    EXPECT_EQ(Picked(*Make()), "Canada/t_fr");
}

TEST_F(Localization, FontsComeFromTheSettingsAndChangeTexts) {
    LocalizationManager* m = Make();
    GameLocalizationSettings settings;
    settings.localizationFontsSettings = GameLocalizationFontsSettings{
        {{FontType::English, "Comic Neue", 1}, {FontType::Hebrew, "Noto Sans Hebrew", 0}}};
    m->InitSettings(settings);
    // Settings that carry no fonts must leave the earlier ones in place, so a later partial call
    // can't wipe them.
    m->InitSettings({});
    ASSERT_EQ(m->localizationFonts().size(), 2u) << "settings without fonts keep the fonts";
    ASSERT_TRUE(m->GetLocalizationFont(FontType::Hebrew));
    EXPECT_EQ(m->GetLocalizationFont(FontType::Hebrew)->defaultFont, "Noto Sans Hebrew");
    EXPECT_FALSE(m->GetLocalizationFont(FontType::Thai));

    auto* object = engine::GameObject::CreateUI("Label");
    auto* regular = object->AddComponent<engine::ui::Text>();
    m->ChangeFont(*regular, FontType::English);
    EXPECT_EQ(regular->font, "Comic Neue");
    // The label started out with the regular style, so it takes the style set for the English
    // font, 1, which is bold.
    EXPECT_EQ(regular->fontStyle, engine::FontStyle::Bold);

    auto* italic = engine::GameObject::CreateUI("Italic")->AddComponent<engine::ui::Text>();
    italic->fontStyle = engine::FontStyle::Italic;
    m->ChangeFont(*italic, FontType::English);
    EXPECT_EQ(italic->font, "Comic Neue");
    EXPECT_EQ(italic->fontStyle, engine::FontStyle::Italic) << "a styled text keeps its style";

    auto* untouched = engine::GameObject::CreateUI("Thai")->AddComponent<engine::ui::Text>();
    const std::string before = untouched->font;
    // No font is set for Thai, so the call must change neither font nor style, and must do so
    // without logging.
    m->ChangeFont(*untouched, FontType::Thai);
    EXPECT_EQ(untouched->font, before);
    EXPECT_EQ(untouched->fontStyle, engine::FontStyle::Regular);
    EXPECT_EQ(w.logs().Count(), 0u);

    // A second Hebrew font makes the type ambiguous. The lookup then returns nothing instead of
    // choosing one of them, and the error names the type by its number, 1.
    settings.localizationFontsSettings->localizationFonts.push_back({FontType::Hebrew, "Noto Sans", 0});
    m->InitSettings(settings);
    EXPECT_FALSE(m->GetLocalizationFont(FontType::Hebrew)) << "two fonts for one type: none";
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "several localization fonts for the font type [1]"));
}

TEST(SystemLanguage, LocaleCodesMapToTheNumbering) {
    struct Case {
        const char* language;
        const char* region;
        L expected;
    };
    // The region matters for Chinese, where TW means traditional and an empty region simplified.
    // "iw" is the older code for Hebrew, and unknown or empty codes give Unknown.
    const Case cases[] = {
        {"en", "US", L::English},
        {"he", "IL", L::Hebrew},
        {"iw", "IL", L::Hebrew},
        {"ar", "EG", L::Arabic},
        {"pt", "BR", L::Portuguese},
        {"nb", "NO", L::Norwegian},
        {"zh", "CN", L::ChineseSimplified},
        {"zh", "TW", L::ChineseTraditional},
        {"zh", "", L::ChineseSimplified},
        {"xx", "", L::Unknown},
        {"", "", L::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLanguageOfLocale(c.language, c.region), c.expected) << c.language << "_" << c.region;
    }
    // These numbers are what the manager saves in the preferences, so renumbering would turn saved
    // choices into other languages.
    EXPECT_EQ(static_cast<int>(L::Hebrew), 17);
    EXPECT_EQ(static_cast<int>(L::Unknown), 42);
}

}  // namespace
