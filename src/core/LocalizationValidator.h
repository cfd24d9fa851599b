#pragma once

#include <string>
#include <string_view>

#include "core/Country_SupportedLanguages.h"

namespace RiloCore {

// The developer's check of the authored localization: the country table and, in a text folder,
// every language's file against the English one. Each check logs what it finds (faults as
// errors) and returns true when it found no fault. A language that is listed but not translated
// yet may lack its files.
class LocalizationValidator {
  public:
    static constexpr const char* ENGLISH_FILE = "localizedText_en";

    explicit LocalizationValidator(Country_SupportedLanguages supportedCountries);

    bool CheckCountryTable() const;
    // The reference file alone: it must exist, have texts, and no key twice or without a value.
    bool CheckEnglishFile(std::string_view folder) const;
    // The English file, then every other language's file of the folder against it.
    bool CheckFolder(std::string_view folder) const;
    // The table and both text folders, with a closing verdict.
    bool CheckAll() const;

  private:
    bool IsTranslated(const std::string& languageKey) const;

    Country_SupportedLanguages _supportedCountries;
};

}  // namespace RiloCore
