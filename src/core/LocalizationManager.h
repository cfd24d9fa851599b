#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Country.h"
#include "core/Country_SupportedLanguages.h"
#include "core/FontType.h"
#include "core/GameLocalizationSettings.h"
#include "core/LocalizationFont.h"
#include "core/LocalizedSentence.h"
#include "core/SingleInstance.h"
#include "core/SupportedLanguage.h"
#include "core/SystemLanguage.h"

namespace engine::ui {
class Text;
}

namespace RiloCore {

// Holds the app's texts in the current language and decides which language that is. The first
// run picks the country by the device's region and, in it, the device's language; later runs
// restore the saved pair. The default language's texts are loaded first, so every key the
// chosen language lacks shows the default's text.
class LocalizationManager : public SingleInstance<LocalizationManager> {
  public:
    using FontType = RiloCore::FontType;
    using LocalizationFont = RiloCore::LocalizationFont;
    using TextTable = std::map<std::string, LocalizedSentence, std::less<>>;

    // The text folders, read in this order; each file is named by the language's languageKey.
    static constexpr const char* FRAMEWORK_TEXTS = "RiloCore/Localization/";
    static constexpr const char* GAME_TEXTS = "Localization/";

    struct Choice {
        Country country;
        SupportedLanguage language;
    };

    explicit LocalizationManager(Country_SupportedLanguages supportedCountries = {});

    // An unknown key is logged and gives the key itself, in the default language's font type.
    LocalizedSentence GetLocalizedSentence(std::string_view key) const;
    // Saves the pair, makes it current and loads its texts over the default language's.
    void SetLanguage(const Country& country, const SupportedLanguage& language);
    // Adds the language's framework and game texts; a later text replaces an earlier one, and
    // nothing is ever removed.
    void LoadLocalizedText(const SupportedLanguage& language);
    const TextTable& GetLocalizedTextDic() const { return _localizedText; }

    // Takes the fonts when the settings carry them.
    void InitSettings(const GameLocalizationSettings& settings);
    std::optional<LocalizationFont> GetLocalizationFont(FontType fontType) const;
    // Gives the text the font type's font; a text without bold or italic also gets its style.
    void ChangeFont(engine::ui::Text& text, FontType fontType) const;

    // Every language of every country, in table order.
    std::vector<SupportedLanguage> GetSupportedLanguages() const;
    const Country_SupportedLanguages& GetSupportedCountries() const { return _supportedCountries; }
    // The saved pair if the table still offers it translated, else the default pair.
    Choice GetSupportedLanguage(std::string_view countryName, SystemLanguage systemLanguage) const;
    // The first run's pair, from the device's region and the given language.
    Choice FindLanguage(SystemLanguage deviceLanguage) const;
    std::vector<SupportedLanguage> FindLaungaugesBySystem(SystemLanguage systemLanguage) const;

    // The device's region code, "US" when it has none.
    static std::string GetCountryCode();
    // The region of a culture name such as "he-IL"; empty when it names none.
    static std::string CountryCodeOfCultureName(std::string_view cultureName);

    // The current language is written right to left; false without a manager.
    static bool IsCurrentLanguageRTL();

    const Country& currentCountry() const { return _currentCountry; }
    const SupportedLanguage& currentLanguage() const { return _currentLanguage; }
    // The current language's two-letter code, taken from its text files' name ("he" for
    // "localizedText_he"); empty when the name has no such suffix.
    std::string languageCode() const;
    const Country& projectDefaultCountry() const { return _projectDefaultCountry; }
    const SupportedLanguage& projectDefaultLanguage() const { return _projectDefaultLanguage; }
    const std::vector<LocalizationFont>& localizationFonts() const { return _localizationFonts; }

  protected:
    void InstanceAwake() override;
    void Start() override;

  private:
    Choice DefaultChoice() const { return {_projectDefaultCountry, _projectDefaultLanguage}; }
    void LoadLocalizedTextFrom(const std::string& path, FontType fontType);

    Country_SupportedLanguages _supportedCountries;
    Country _projectDefaultCountry;
    SupportedLanguage _projectDefaultLanguage;
    Country _currentCountry;
    SupportedLanguage _currentLanguage;
    TextTable _localizedText;
    std::vector<LocalizationFont> _localizationFonts;
    // Files that failed to parse, reported once rather than on every reload.
    std::set<std::string, std::less<>> _unreadableFiles;
};

}  // namespace RiloCore
