/*
 * Feeds LocalizationValidator small in-memory text files and country tables and checks both its
 * result and the messages it logs. Table, ENGLISH and FRENCH form a set without faults, and the
 * failing cases mostly change one thing in it, so that the expected error can be traced to that
 * change. Files are registered as resources in the current TestWorld, so the world has to exist
 * before AddFile is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/LocalizationValidator.h"
#include "engine/core/Resources.h"

using namespace RiloCore;
using engine::LogLevel;
using L = SystemLanguage;

namespace {

// Ends with a slash because file names are appended to it directly.
const char* FOLDER = "RiloCore/Localization/";

SupportedLanguage Language(L system, std::string key, bool localized = true) {
    SupportedLanguage language;
    language.systemLanguage = system;
    language.languageKey = std::move(key);
    language.isLocalaized = localized;
    return language;
}

// English and French translated, German listed but not yet.
Country_SupportedLanguages Table() {
    // Canada comes first, so its English is the default language. German is marked as not
    // translated, and no test adds a file for it.
    return {{
        {{"Canada", "", {"CA"}},
         {{Language(L::English, "localizedText_en"), Language(L::French, "localizedText_fr")}}},
        {{"Germany", "", {"DE"}}, {{Language(L::German, "localizedText_de", false)}}},
    }};
}

void AddFile(const std::string& name, std::string text) {
    const std::string path = FOLDER + name;
    engine::Resources::Add<engine::TextAsset>(
        path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, text}));
}

// The English keys are what the other languages are measured against, and "{0}" in the last text
// is the placeholder a translation has to keep.
const char* ENGLISH = R"({"items": [{"key": "yes", "value": "Yes"}, {"key": "no", "value": "No"},
    {"key": "languages", "value": "{0} languages"}]})";
const char* FRENCH = R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "no", "value": "Non"},
    {"key": "languages", "value": "{0} langues"}]})";

TEST(LocalizationValidator, SoundFilesPassAndAnUntranslatedLanguageMayLackItsFile) {
    farmtest::TestWorld w;
    AddFile("localizedText_en", ENGLISH);
    AddFile("localizedText_fr", FRENCH);
    EXPECT_TRUE(LocalizationValidator(Table()).CheckFolder(FOLDER));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
    EXPECT_EQ(w.logs().Count(LogLevel::Warning), 0u);
    EXPECT_TRUE(w.logs().Contains(
        LogLevel::Info,
        "File RiloCore/Localization/localizedText_fr: 3 entries, 0 duplicates, 0 missing keys"));
    // The missing German file is reported as information only, as the table marks it untranslated.
    // For French the same message is an error, as the "no file" case below shows.
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Info, "File RiloCore/Localization/localizedText_de NOT EXIST !!!"));
}

TEST(LocalizationValidator, FindsBrokenTranslations) {
    struct Case {
        const char* name;
        const char* french;  // null: no file
        const char* expectedError;
    };
    // Each row breaks the French file in one way. In "duplicate", for example, all three keys are
    // present and just "yes" comes twice, so neither a missing key nor a lost placeholder can
    // cause the failure.
    const Case cases[] = {
        {"malformed", R"({"items": [{"key": "yes", "value": "Oui"})",
         "File RiloCore/Localization/localizedText_fr can't be read"},
        {"wrong shape", R"({"items": [{"key": "yes", "value": 3}]})",
         "File RiloCore/Localization/localizedText_fr can't be read"},
        {"missing key",
         R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "languages", "value": "{0} langues"}]})",
         "Key [no] is missing in [RiloCore/Localization/localizedText_fr]"},
        {"duplicate",
         R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "no", "value": "Non"}, {"key": "yes", "value": "Si"},
             {"key": "languages", "value": "{0} langues"}]})",
         "Key [yes] is duplicated in [RiloCore/Localization/localizedText_fr]"},
        {"lost placeholder",
         R"({"items": [{"key": "yes", "value": "Oui"}, {"key": "no", "value": "Non"},
             {"key": "languages", "value": "Langues"}]})",
         "Key [languages] in [RiloCore/Localization/localizedText_fr] lacks the placeholder {0}"},
        {"empty text",
         R"({"items": [{"key": "yes", "value": ""}, {"key": "no", "value": "Non"},
             {"key": "languages", "value": "{0} langues"}]})",
         "Key [yes] has no text in [RiloCore/Localization/localizedText_fr]"},
        {"no file", nullptr, "File RiloCore/Localization/localizedText_fr NOT EXIST !!!"},
    };
    for (const Case& c : cases) {
        // A new world for each row: the last one expects the French file to be missing, although
        // the rows before it added one under the same path.
        farmtest::TestWorld w;
        AddFile("localizedText_en", ENGLISH);
        if (c.french) AddFile("localizedText_fr", c.french);
        EXPECT_FALSE(LocalizationValidator(Table()).CheckFolder(FOLDER)) << c.name;
        EXPECT_TRUE(w.logs().Contains(LogLevel::Error, c.expectedError)) << c.name;
    }
}

TEST(LocalizationValidator, TheEnglishFileMustExistAndHaveTexts) {
    farmtest::TestWorld w;
    // One validator serves both checks. It has to look for the file at each call, since the file
    // is added only after the first one.
    const LocalizationValidator validator(Table());
    EXPECT_FALSE(validator.CheckEnglishFile(FOLDER));
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "File RiloCore/Localization/localizedText_en NOT EXIST !!!"));
    // A readable file with an empty list is a different fault from a missing file and has its own
    // message, so the first error still in the log can't satisfy the second check.
    AddFile("localizedText_en", R"({"items": []})");
    EXPECT_FALSE(validator.CheckEnglishFile(FOLDER));
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "File RiloCore/Localization/localizedText_en has no texts"));
}

TEST(LocalizationValidator, FindsFaultsOfTheCountryTable) {
    struct Case {
        const char* name;
        Country_SupportedLanguages table;
        const char* expectedError;
    };
    // Each variant starts from its own copy of Table. Here Germany ends up with the codes DE and
    // CA, and CA already belongs to Canada.
    Country_SupportedLanguages sharedCode = Table();
    sharedCode.entries[1].country.CountryCode.push_back("CA");
    Country_SupportedLanguages twice = Table();
    // The key differs from the first English entry, so the fault found is the repeated system
    // language, number 10, and not a repeated key.
    twice.entries[0].languages.supportedLanguages.push_back(Language(L::English, "localizedText_en2"));
    Country_SupportedLanguages sameTitle = Table();
    sameTitle.entries[1].country.title = "Canada";
    Country_SupportedLanguages unknownNumber = Table();
    // 99 lies outside the language numbering; the cast lets the test store a number that has no
    // enumerator.
    unknownNumber.entries[1].languages.supportedLanguages[0].systemLanguage = static_cast<L>(99);
    Country_SupportedLanguages noDefault = Table();
    // Germany still lists a language, but the default is taken from the first entry alone, so the
    // table has none.
    noDefault.entries[0].languages.supportedLanguages.clear();
    const Case cases[] = {
        {"empty", {}, "The country table has no default language"},
        {"no default language", noDefault, "The country table has no default language"},
        {"shared code", sharedCode, "Country code [CA] belongs to both [Canada] and [Germany]"},
        {"language twice", twice, "Country [Canada] lists the system language [10] twice"},
        {"same title", sameTitle, "Country [Canada] is listed twice"},
        {"unknown number", unknownNumber,
         "Country [Germany] has a language [localizedText_de] with an unknown"},
    };
    for (const Case& c : cases) {
        farmtest::TestWorld w;
        EXPECT_FALSE(LocalizationValidator(c.table).CheckCountryTable()) << c.name;
        EXPECT_TRUE(w.logs().Contains(LogLevel::Error, c.expectedError)) << c.name;
    }
    farmtest::TestWorld w;
    // The unchanged table must pass, which shows that the failures above come from the changes and
    // not from Table itself.
    EXPECT_TRUE(LocalizationValidator(Table()).CheckCountryTable());
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
}

TEST(LocalizationValidator, CheckAllCoversBothFolders) {
    farmtest::TestWorld w;
    AddFile("localizedText_en", ENGLISH);
    AddFile("localizedText_fr", FRENCH);
    // Files exist for the framework folder alone. CheckAll also looks in "Localization/", where
    // English is missing, so the whole check fails.
    EXPECT_FALSE(LocalizationValidator(Table()).CheckAll()) << "the game folder has no files";
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "File Localization/localizedText_en NOT EXIST !!!"));
    // The closing summary is logged in addition to the error that names the file.
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The localization check found faults"));
}

}  // namespace
