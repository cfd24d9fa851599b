/*
 * Maps a font family and style to a file path through a linear search, relaxing the style step by
 * step when the family has no such cut. The table only holds names and paths. Whether a file
 * exists shows when something opens it.
 */
#include "engine/render/FontTable.h"

#include <utility>

namespace engine {

namespace {

// Drops the slant but keeps the weight of BoldItalic; Bold itself becomes Regular.
FontStyle Upright(FontStyle style) {
    return style == FontStyle::BoldItalic ? FontStyle::Bold : FontStyle::Regular;
}

}  // namespace

FontTable::FontTable(std::vector<Entry> entries, std::vector<std::string> fallbackFamilies)
    : entries_(std::move(entries)), fallbackFamilies_(std::move(fallbackFamilies)) {}

FontTable FontTable::Debian() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string comic = "/usr/share/fonts/opentype/comic-neue/";
    const std::string vlgothic = "/usr/share/fonts/truetype/vlgothic/";
    // Names in the second list must match an entry's family exactly. Each has a Regular entry, so
    // a lookup finds a path for whatever style is asked.
    return FontTable(
        {
            {"Noto Sans", FontStyle::Regular, noto + "NotoSans-Regular.ttf"},
            {"Noto Sans", FontStyle::Bold, noto + "NotoSans-Bold.ttf"},
            {"Noto Sans", FontStyle::Italic, noto + "NotoSans-Italic.ttf"},
            {"Noto Sans", FontStyle::BoldItalic, noto + "NotoSans-BoldItalic.ttf"},
            {"Noto Sans Hebrew", FontStyle::Regular, noto + "NotoSansHebrew-Regular.ttf"},
            {"Noto Sans Hebrew", FontStyle::Bold, noto + "NotoSansHebrew-Bold.ttf"},
            {"Noto Sans Arabic", FontStyle::Regular, noto + "NotoSansArabic-Regular.ttf"},
            {"Noto Sans Arabic", FontStyle::Bold, noto + "NotoSansArabic-Bold.ttf"},
            {"Noto Sans Devanagari", FontStyle::Regular, noto + "NotoSansDevanagari-Regular.ttf"},
            {"Noto Sans Devanagari", FontStyle::Bold, noto + "NotoSansDevanagari-Bold.ttf"},
            {"VL PGothic", FontStyle::Regular, vlgothic + "VL-PGothic-Regular.ttf"},
            {"Comic Neue", FontStyle::Regular, comic + "ComicNeue-Regular.otf"},
            {"Comic Neue", FontStyle::Bold, comic + "ComicNeue-Bold.otf"},
            {"Comic Neue", FontStyle::Italic, comic + "ComicNeue-Italic.otf"},
            {"Comic Neue", FontStyle::BoldItalic, comic + "ComicNeue-BoldItalic.otf"},
        },
        {"Noto Sans Hebrew", "Noto Sans Arabic", "Noto Sans", "Noto Sans Devanagari", "VL PGothic"});
}

std::optional<std::string> FontTable::PathOf(std::string_view family, FontStyle style) const {
    // BoldItalic of "Noto Sans Hebrew" misses, then Bold matches. Bold of "VL PGothic" tries Bold,
    // then Regular. An unknown family misses three times and gives nullopt.
    for (FontStyle candidate : {style, Upright(style), FontStyle::Regular}) {
        if (const Entry* entry = Find(family, candidate)) return entry->path;
    }
    return std::nullopt;
}

const FontTable::Entry* FontTable::Find(std::string_view family, FontStyle style) const {
    for (const Entry& entry : entries_) {
        // Matching is case-sensitive and the first of duplicate entries wins. The pointer is into
        // entries_, so PathOf copies the path out.
        if (entry.family == family && entry.style == style) return &entry;
    }
    return nullptr;
}

}  // namespace engine
