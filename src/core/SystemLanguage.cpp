/*
 * Turns a language code and a region code into one SystemLanguage value. Chinese is settled first,
 * by region; other codes are looked up in a fixed table, and a code the table lacks gives Unknown.
 * The device's own locale takes the same path, with its codes read again at each call.
 */
#include "core/SystemLanguage.h"

#include <map>
#include <string>

#include "engine/core/Device.h"

namespace RiloCore {

namespace {

// The transparent std::less<> lets find take the string_view as it is, without building a
// std::string for each lookup.
const std::map<std::string, SystemLanguage, std::less<>>& LanguagesByCode() {
    using L = SystemLanguage;
    // Built at the first call, then kept. Several codes may share a language: "he" and "iw" both
    // give Hebrew, "id" and "in" Indonesian.
    static const std::map<std::string, SystemLanguage, std::less<>> languages = {
        {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},
        {"be", L::Belarusian},    {"bg", L::Bulgarian},     {"ca", L::Catalan},
        {"cs", L::Czech},         {"da", L::Danish},        {"nl", L::Dutch},
        {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
        {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
        {"el", L::Greek},         {"he", L::Hebrew},        {"hi", L::Hindi},
        {"iw", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},
        {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
        {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},
        {"lt", L::Lithuanian},    {"nb", L::Norwegian},     {"nn", L::Norwegian},
        {"no", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
        {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian},
        {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian},
        {"sk", L::Slovak},        {"sl", L::Slovenian},     {"es", L::Spanish},
        {"sv", L::Swedish},       {"th", L::Thai},          {"tr", L::Turkish},
        {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
    };
    return languages;
}

}  // namespace

SystemLanguage SystemLanguageOfLocale(std::string_view languageCode, std::string_view regionCode) {
    // The table has no "zh", so this must come before the lookup. "zh" with "HK" gives
    // ChineseTraditional; with "CN" or an empty region it gives ChineseSimplified.
    if (languageCode == "zh") {
        const bool traditional = regionCode == "TW" || regionCode == "HK" || regionCode == "MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    const auto found = LanguagesByCode().find(languageCode);
    return found == LanguagesByCode().end() ? SystemLanguage::Unknown : found->second;
}

SystemLanguage DeviceSystemLanguage() {
    return SystemLanguageOfLocale(engine::Device::language(), engine::Device::region());
}

}  // namespace RiloCore
