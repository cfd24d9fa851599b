/*
 * Works out the user's language and region. A value set explicitly wins; otherwise each query
 * reads the locale environment again and parses it, so nothing is cached.
 */
#include "engine/core/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
std::string gLanguage;
std::string gRegion;
bool gLanguageSet = false;
bool gRegionSet = false;

std::string EnvironmentLocale() {
    // The first variable that is set and not empty wins, even if its value yields no language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

std::string Transformed(std::string text, int (*change)(int)) {
    // The character functions need a value in the unsigned char range; a negative char would be
    // undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [change](unsigned char c) { return change(c); });
    return text;
}

bool IsLetters(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}
}  // namespace

void Device::ParseLocale(const std::string& locale, std::string& language, std::string& region) {
    language.clear();
    region.clear();
    // "he_IL.UTF-8@euro" or "pt-BR": language, then region, before any codeset or modifier.
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    // These names stand for the neutral locale, not a language, so both results stay empty and
    // language() falls back to "en".
    if (base == "C" || base == "POSIX") return;
    const size_t split = base.find_first_of("_-");
    const std::string lang = base.substr(0, split);
    // Three letters are accepted too, for languages such as "fil" that have no two-letter code.
    if (IsLetters(lang) && lang.size() <= 3) language = Transformed(lang, ::tolower);
    if (split != std::string::npos) {
        const std::string reg = base.substr(split + 1);
        // Anything but two letters is ignored: "es-419" gives language "es" and an empty region.
        if (IsLetters(reg) && reg.size() == 2) region = Transformed(reg, ::toupper);
    }
}

std::string Device::language() {
    if (gLanguageSet) return gLanguage;
    std::string language, region;
    ParseLocale(EnvironmentLocale(), language, region);
    return language.empty() ? "en" : language;
}

std::string Device::region() {
    if (gRegionSet) return gRegion;
    std::string language, region;
    ParseLocale(EnvironmentLocale(), language, region);
    return region;
}

void Device::SetLanguage(std::string code) {
    gLanguage = Transformed(std::move(code), ::tolower);
    // A separate flag, so that even an empty code counts as set and overrides the environment.
    gLanguageSet = true;
}

void Device::SetRegion(std::string code) {
    gRegion = Transformed(std::move(code), ::toupper);
    gRegionSet = true;
}

}  // namespace engine
