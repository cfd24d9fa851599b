/*
 * Chooses the country and language, loads their texts and answers lookups by key. On creation the
 * choice comes from the saved preferences or, with no saved country, from the device; the first
 * frame then saves it through SetLanguage. Texts go into one map, the project default first and
 * the chosen language over it, so a key missing from a translation still has the default text.
 * Each sentence carries the font type of the language it came from, which ChangeFont turns into a
 * real font.
 */
#include "core/LocalizationManager.h"

#include "core/Constants.h"
#include "core/LocalizationFile.h"
#include "core/Utils.h"
#include "engine/core/Device.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

// Read back when no language was saved.
constexpr int NO_SAVED_LANGUAGE = static_cast<int>(SystemLanguage::Unknown);

// The desktop's stand-in for the authoring environment's culture name: "he-IL", or "he".
std::string CurrentCultureName() {
    const std::string region = engine::Device::region();
    return engine::Device::language() + (region.empty() ? "" : "-" + region);
}

engine::FontStyle FontStyleNumbered(int number) {
    // Only 0 to 3 name a style. Settings data may hold another number, which becomes Regular
    // instead of an enum value that doesn't exist.
    if (number < 0 || number > static_cast<int>(engine::FontStyle::BoldItalic))
        return engine::FontStyle::Regular;
    return static_cast<engine::FontStyle>(number);
}

}  // namespace

LocalizationManager::LocalizationManager(Country_SupportedLanguages supportedCountries)
    : _supportedCountries(std::move(supportedCountries)) {}

void LocalizationManager::InstanceAwake() {
    const auto& entries = _supportedCountries.entries;
    // The first language of the first country is the project default, so the order of the table
    // matters. Without one, the default members keep their initial values.
    if (entries.empty() || entries.front().languages.supportedLanguages.empty()) {
        engine::Log::Error("The country table has no default language");
    } else {
        _projectDefaultCountry = entries.front().country;
        _projectDefaultLanguage = entries.front().languages.supportedLanguages.front();
    }

    const std::string savedCountry = engine::PlayerPrefs::GetString(Constants::PlayerPrefsKeys::COUNTRY, "");
    const int savedLanguage =
        engine::PlayerPrefs::GetInt(Constants::PlayerPrefsKeys::LANGUAGE, NO_SAVED_LANGUAGE);
    // A saved country takes precedence over the device's region and language. If its saved
    // language is no longer offered there, GetSupportedLanguage gives the project default and the
    // device isn't asked.
    const Choice choice =
        savedCountry.empty() ? FindLanguage(DeviceSystemLanguage())
                             : GetSupportedLanguage(savedCountry, static_cast<SystemLanguage>(savedLanguage));
    _currentCountry = choice.country;
    _currentLanguage = choice.language;

    // Managers created right after this one (the exit dialog's texts) read their texts when they
    // are created, before this one's first frame saves and reloads the choice.
    LoadLocalizedText(_projectDefaultLanguage);
    // Must follow the default: later loads overwrite equal keys, so in the reverse order the
    // default would hide the translation.
    LoadLocalizedText(_currentLanguage);
}

void LocalizationManager::Start() {
    // Saves a choice derived from the device too, so later starts find a saved country and keep it
    // even if the device's region changes.
    SetLanguage(_currentCountry, _currentLanguage);
}

bool LocalizationManager::IsCurrentLanguageRTL() {
    const LocalizationManager* texts = instance();
    return texts && texts->currentLanguage().isRTL;
}

LocalizedSentence LocalizationManager::GetLocalizedSentence(std::string_view key) const {
    if (const auto found = _localizedText.find(key); found != _localizedText.end()) return found->second;
    engine::Log::Warning("The localization key [" + std::string(key) + "] was not found!");
    // An unknown key is returned as its own text, which keeps the gap visible on screen without
    // failing the caller.
    return {std::string(key), _projectDefaultLanguage.fontType};
}

void LocalizationManager::SetLanguage(const Country& country, const SupportedLanguage& language) {
    engine::PlayerPrefs::SetString(Constants::PlayerPrefsKeys::COUNTRY, country.title);
    engine::PlayerPrefs::SetInt(Constants::PlayerPrefsKeys::LANGUAGE,
                                static_cast<int>(language.systemLanguage));
    engine::PlayerPrefs::Save();
    _currentCountry = country;
    _currentLanguage = language;
    // The default is loaded again so that a key the new language lacks gets the default text back
    // instead of keeping that of the language just left.
    LoadLocalizedText(_projectDefaultLanguage);
    LoadLocalizedText(_currentLanguage);
}

void LocalizationManager::LoadLocalizedText(const SupportedLanguage& language) {
    // The game's folder comes second, so its texts replace the framework's for the same key.
    for (const char* folder : {FRAMEWORK_TEXTS, GAME_TEXTS}) {
        LoadLocalizedTextFrom(folder + language.languageKey, language.fontType);
    }
}

void LocalizationManager::LoadLocalizedTextFrom(const std::string& path, FontType fontType) {
    const LocalizationFile file = LocalizationFile::Load(path);
    if (file.state == LocalizationFile::State::Malformed) {
        // The insertion succeeds only the first time for a path, so a malformed file is reported
        // once although the texts are loaded at creation, on the first frame and at each change of
        // language.
        if (_unreadableFiles.insert(path).second)
            engine::Log::Error("Localization file [" + path + "] can't be read: " + file.error);
        return;
    }
    // A missing file has no items and passes silently, as a language needn't have texts in both
    // folders.
    for (const LocalizationItem& item : file.data.items) {
        // Overwrites an existing key, which the layering of default, framework and game texts
        // depends on; a plain insert would keep the oldest text.
        _localizedText.insert_or_assign(item.key, LocalizedSentence{item.value, fontType});
    }
}

void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
    // Settings without a font part leave the present fonts in place.
    if (settings.localizationFontsSettings)
        _localizationFonts = settings.localizationFontsSettings->localizationFonts;
}

std::optional<LocalizationFont> LocalizationManager::GetLocalizationFont(FontType fontType) const {
    std::optional<LocalizationFont> match;
    for (const LocalizationFont& font : _localizationFonts) {
        if (font.key != fontType) continue;
        // The search goes on after a match to detect a second one. Two fonts for a type are
        // ambiguous, so neither is used and the text keeps its own font.
        if (match) {
            engine::Log::Error("There are several localization fonts for the font type [" +
                               std::to_string(static_cast<int>(fontType)) + "]");
            return std::nullopt;
        }
        match = font;
    }
    return match;
}

void LocalizationManager::ChangeFont(engine::ui::Text& text, FontType fontType) const {
    const auto font = GetLocalizationFont(fontType);
    if (!font) return;
    text.font = font->defaultFont;
    // A bold or italic text was styled on purpose and keeps its style.
    if (text.fontStyle == engine::FontStyle::Regular)
        text.fontStyle = FontStyleNumbered(font->defaultFontStyle);
}

// Joins the lists in table order without removing repeats: a language offered in two countries
// appears twice.
std::vector<SupportedLanguage> LocalizationManager::GetSupportedLanguages() const {
    std::vector<SupportedLanguage> languages;
    for (const auto& entry : _supportedCountries.entries) {
        const auto& list = entry.languages.supportedLanguages;
        languages.insert(languages.end(), list.begin(), list.end());
    }
    return languages;
}

LocalizationManager::Choice LocalizationManager::GetSupportedLanguage(std::string_view countryName,
                                                                      SystemLanguage systemLanguage) const {
    if (const auto* entry = _supportedCountries.FindByTitle(countryName)) {
        for (const SupportedLanguage& language : entry->languages.supportedLanguages) {
            if (language.systemLanguage != systemLanguage) continue;
            if (language.isLocalaized) return {entry->country, language};
            // Ends at the first entry with this system language. If that one isn't localized, the
            // default is used and no further entry is tried.
            break;
        }
    }
    return DefaultChoice();
}

LocalizationManager::Choice LocalizationManager::FindLanguage(SystemLanguage deviceLanguage) const {
    const auto* entry = _supportedCountries.FindByCountryCode(GetCountryCode());
    // A region outside the table is treated as the first country, whose languages are then
    // compared with the device's.
    if (!entry && !_supportedCountries.entries.empty()) entry = &_supportedCountries.entries.front();
    if (entry) {
        for (const SupportedLanguage& language : entry->languages.supportedLanguages) {
            if (language.isLocalaized && language.systemLanguage == deviceLanguage)
                return {entry->country, language};
        }
    }
    // When the country doesn't offer the device's language, the result is the project default, not
    // another language of that country.
    return DefaultChoice();
}

std::vector<SupportedLanguage> LocalizationManager::FindLaungaugesBySystem(
    SystemLanguage systemLanguage) const {
    std::vector<SupportedLanguage> languages;
    for (const SupportedLanguage& language : GetSupportedLanguages()) {
        if (language.systemLanguage == systemLanguage) languages.push_back(language);
    }
    return languages;
}

std::string LocalizationManager::GetCountryCode() {
    const std::string code =
        Utils::IsEditor() ? CountryCodeOfCultureName(CurrentCultureName()) : engine::Device::region();
    // A culture name without a region, such as "he", gives an empty code and so ends as "US".
    return code.empty() ? "US" : code;
}

std::string LocalizationManager::CountryCodeOfCultureName(std::string_view cultureName) {
    // The invariant culture has no name; it counts as American English.
    if (cultureName.empty()) cultureName = "-US";
    const size_t dash = cultureName.find('-');
    if (dash == std::string_view::npos) return {};
    const std::string_view rest = cultureName.substr(dash + 1);
    // Takes the part between the first and second dash: "he-IL" gives "IL", "en-US-POSIX" gives
    // "US", and the "-US" set above, with its dash at 0, gives "US".
    return std::string(rest.substr(0, rest.find('-')));
}

std::string LocalizationManager::languageCode() const {
    constexpr std::string_view prefix = "localizedText_";
    const std::string& texts = _currentLanguage.languageKey;
    // "localizedText_de" gives "de"; a key without the prefix gives an empty code.
    return texts.starts_with(prefix) ? texts.substr(prefix.size()) : std::string();
}

}  // namespace RiloCore
