#pragma once

#include <string>

namespace engine {

// What the device says about its user: language and region, from the command line or else the
// locale environment (LC_ALL, LC_MESSAGES, LANG such as "he_IL.UTF-8").
class Device {
  public:
    // Two-letter lower-case language code, "en" when nothing is known.
    static std::string language();
    // Two-letter upper-case region code, empty when nothing is known.
    static std::string region();
    static void SetLanguage(std::string code);
    static void SetRegion(std::string code);
    // Parses a locale name into its language and region; exposed for tests.
    static void ParseLocale(const std::string& locale, std::string& language, std::string& region);
};

}  // namespace engine
