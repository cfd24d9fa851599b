#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// Which file holds each family and style, and which families stand in for letters a font lacks.
class FontTable {
  public:
    struct Entry {
        std::string family;
        FontStyle style;
        std::string path;
    };

    FontTable(std::vector<Entry> entries, std::vector<std::string> fallbackFamilies);
    // The fonts Debian's packages install (fonts-noto-core, fonts-comic-neue, fonts-vlgothic): Latin,
    // Greek, Cyrillic, Hebrew, Arabic, Devanagari and Japanese.
    static FontTable Debian();

    // A style the family lacks falls back to its upright cut, then to its regular one.
    std::optional<std::string> PathOf(std::string_view family, FontStyle style) const;
    // Tried in order for a character the chosen family has no glyph for.
    const std::vector<std::string>& FallbackFamilies() const { return fallbackFamilies_; }

  private:
    const Entry* Find(std::string_view family, FontStyle style) const;

    std::vector<Entry> entries_;
    std::vector<std::string> fallbackFamilies_;
};

}  // namespace engine
