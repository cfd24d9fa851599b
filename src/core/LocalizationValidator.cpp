/*
 * Checks the country table and the text files for authoring faults and logs what it finds.
 * CheckAll goes through the table first, then hands each text folder to CheckFolder, which checks
 * the English file alone and then compares the other languages' files with its keys through
 * CheckItems. Results are combined so that a fault in one part doesn't stop the later parts. The
 * country table is the one state the checks share, and none of them changes it.
 */
#include "core/LocalizationValidator.h"

#include <map>
#include <set>
#include <vector>

#include "core/LocalizationFile.h"
#include "core/LocalizationManager.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

// Matched as literal text, so other numbers, such as {1}, are not compared.
constexpr const char* PLACEHOLDER = "{0}";

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The English file's texts by key, the first of a duplicated key.
using Reference = std::map<std::string, std::string, std::less<>>;

// Logs every fault of one read file and its counts; the reference is null for the English file.
bool CheckItems(const std::string& path, const LocalizationData& data, const Reference* english) {
    bool ok = true;
    std::set<std::string, std::less<>> seen;
    size_t duplicates = 0, missing = 0;
    for (const LocalizationItem& item : data.items) {
        // A repeat is counted and still goes through the checks below, so each copy's text is
        // judged; a key present three times counts as two duplicates.
        if (!seen.insert(item.key).second) {
            engine::Log::Error("Key [" + item.key + "] is duplicated in [" + path + "]");
            ++duplicates;
            ok = false;
        }
        if (item.value.empty()) {
            engine::Log::Error("Key [" + item.key + "] has no text in [" + path + "]");
            ok = false;
        }
        if (!english) continue;
        const auto reference = english->find(item.key);
        // A key unknown to the English file only warns and leaves the result as it is, while a
        // lost placeholder fails it: "Level {0}" translated as "Level" is a fault, but a {0} that
        // only the translation has passes.
        if (reference == english->end()) {
            engine::Log::Warning("Key [" + item.key + "] in [" + path + "] is not in the English file");
        } else if (Contains(reference->second, PLACEHOLDER) && !Contains(item.value, PLACEHOLDER)) {
            engine::Log::Error("Key [" + item.key + "] in [" + path + "] lacks the placeholder {0}");
            ok = false;
        }
    }
    if (english) {
        for (const auto& [key, text] : *english) {
            // Presence is judged by key, so an entry with an empty text counts as present here;
            // the loop above has already reported it.
            if (seen.contains(key)) continue;
            engine::Log::Error("Key [" + key + "] is missing in [" + path + "]");
            ++missing;
            ok = false;
        }
    }
    engine::Log::Info("File " + path + ": " + std::to_string(data.items.size()) + " entries, " +
                      std::to_string(duplicates) + " duplicates, " + std::to_string(missing) +
                      " missing keys");
    return ok;
}

// Logs why the file was not read; true when that is a fault.
bool ReportUnread(const std::string& path, const LocalizationFile& file, bool mustExist) {
    // A malformed file is a fault even when it is optional; mustExist decides only about an absent
    // one.
    if (file.state == LocalizationFile::State::Malformed) {
        engine::Log::Error("File " + path + " can't be read: " + file.error);
        return true;
    }
    engine::Log::Write(mustExist ? engine::LogLevel::Error : engine::LogLevel::Info,
                       "File " + path + " NOT EXIST !!!");
    return mustExist;
}

// The upper bound holds only while Hindi has the highest number in the enum; a language numbered
// above it would be reported as unknown until the bound moves.
bool IsKnown(SystemLanguage language) {
    const int number = static_cast<int>(language);
    return number >= 0 && number <= static_cast<int>(SystemLanguage::Hindi);
}

// Thai plays the same part for the font types.
bool IsKnown(FontType fontType) {
    const int number = static_cast<int>(fontType);
    return number >= 0 && number <= static_cast<int>(FontType::Thai);
}

bool CheckLanguages(const Country_SupportedLanguages::Entry& entry) {
    bool ok = true;
    const std::string& title = entry.country.title;
    // The set lives for one country, so two countries may both list a language, but one country
    // may not list it twice.
    std::set<SystemLanguage> seen;
    for (const SupportedLanguage& language : entry.languages.supportedLanguages) {
        const std::string number = std::to_string(static_cast<int>(language.systemLanguage));
        if (!IsKnown(language.systemLanguage) || !IsKnown(language.fontType) ||
            language.languageKey.empty()) {
            engine::Log::Error("Country [" + title + "] has a language [" + language.languageKey +
                               "] with an unknown system language, font type or key");
            ok = false;
        }
        if (!seen.insert(language.systemLanguage).second) {
            engine::Log::Error("Country [" + title + "] lists the system language [" + number + "] twice");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

LocalizationValidator::LocalizationValidator(Country_SupportedLanguages supportedCountries)
    : _supportedCountries(std::move(supportedCountries)) {}

bool LocalizationValidator::CheckCountryTable() const {
    const auto& entries = _supportedCountries.entries;
    bool ok = true;
    // The emptiness test comes first because front() on an empty vector is undefined. Only the
    // first country's list matters here; a later country without languages passes.
    if (entries.empty() || entries.front().languages.supportedLanguages.empty()) {
        engine::Log::Error("The country table has no default language");
        ok = false;
    }
    std::set<std::string, std::less<>> titles;
    std::map<std::string, std::string, std::less<>> titleOfCode;
    size_t languages = 0;
    for (const auto& entry : entries) {
        const std::string& title = entry.country.title;
        if (!titles.insert(title).second) {
            engine::Log::Error("Country [" + title + "] is listed twice");
            ok = false;
        }
        for (const std::string& code : entry.country.CountryCode) {
            // emplace keeps the first owner and returns it, so the message names the country that
            // had the code before this one. A code repeated within one country is reported too,
            // with the same title twice.
            const auto [owner, isNew] = titleOfCode.emplace(code, title);
            if (isNew) continue;
            engine::Log::Error("Country code [" + code + "] belongs to both [" + owner->second + "] and [" +
                               title + "]");
            ok = false;
        }
        // The call stands left of && so that it runs even after an earlier fault; the other way
        // round, the first fault would silence the remaining countries.
        ok = CheckLanguages(entry) && ok;
        languages += entry.languages.supportedLanguages.size();
    }
    engine::Log::Info("The country table has " + std::to_string(entries.size()) + " countries with " +
                      std::to_string(languages) + " languages");
    return ok;
}

bool LocalizationValidator::CheckEnglishFile(std::string_view folder) const {
    const std::string path = std::string(folder) + ENGLISH_FILE;
    const LocalizationFile file = LocalizationFile::Load(path);
    if (file.state != LocalizationFile::State::Read) {
        // The English file is required, so an absent one is logged as an error; the answer is
        // false either way, and the returned value isn't needed.
        ReportUnread(path, file, true);
        return false;
    }
    if (file.data.items.empty()) {
        engine::Log::Error("File " + path + " has no texts");
        return false;
    }
    return CheckItems(path, file.data, nullptr);
}

// An English file without texts fails the check, yet the others are still read: with no reference
// keys, each of their keys gives a warning and none can be missing.
bool LocalizationValidator::CheckFolder(std::string_view folder) const {
    bool ok = CheckEnglishFile(folder);
    Reference english;
    for (const LocalizationItem& item :
         LocalizationFile::Load(std::string(folder) + ENGLISH_FILE).data.items) {
        english.emplace(item.key, item.value);
    }
    // Starting with the English name keeps that file from being compared with itself. Countries
    // that share a languageKey share the file, so two of them listing "localizedText_es" give one
    // comparison.
    std::set<std::string, std::less<>> checked = {ENGLISH_FILE};
    for (const auto& entry : _supportedCountries.entries) {
        for (const SupportedLanguage& language : entry.languages.supportedLanguages) {
            if (!checked.insert(language.languageKey).second) continue;
            const std::string path = std::string(folder) + language.languageKey;
            const LocalizationFile file = LocalizationFile::Load(path);
            if (file.state == LocalizationFile::State::Read) {
                ok = CheckItems(path, file.data, &english) && ok;
            } else if (ReportUnread(path, file, IsTranslated(language.languageKey))) {
                ok = false;
            }
        }
    }
    return ok;
}

bool LocalizationValidator::CheckAll() const {
    bool ok = CheckCountryTable();
    // Each folder is held against its own English file, so a key absent from one isn't made good
    // by the other.
    for (const char* folder : {LocalizationManager::FRAMEWORK_TEXTS, LocalizationManager::GAME_TEXTS}) {
        ok = CheckFolder(folder) && ok;
    }
    if (ok) {
        engine::Log::Info("The localization check found no fault");
    } else {
        engine::Log::Error("The localization check found faults");
    }
    return ok;
}

// One translated entry is enough: when two countries share a key and only one marks it
// isLocalaized, the file must exist. Asking the whole table makes the answer independent of which
// entry CheckFolder met first.
bool LocalizationValidator::IsTranslated(const std::string& languageKey) const {
    for (const auto& entry : _supportedCountries.entries) {
        for (const SupportedLanguage& language : entry.languages.supportedLanguages) {
            if (language.languageKey == languageKey && language.isLocalaized) return true;
        }
    }
    return false;
}

}  // namespace RiloCore
