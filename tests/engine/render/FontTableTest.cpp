/*
 * Checks the table that maps a font family and style to a file: that the files of the Debian table
 * exist on the machine, and which file answers for a style the family lacks. The first test needs
 * those fonts installed; the second only compares names, so its files need not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FontTable.h"

namespace engine {
namespace {

TEST(FontTableTest, EveryDebianFontFileIsInstalled) {
    const FontTable table = FontTable::Debian();
    for (const char* family : {"Noto Sans", "Noto Sans Hebrew", "Noto Sans Arabic", "Comic Neue"}) {
        for (FontStyle style :
             {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldItalic}) {
            const auto path = table.PathOf(family, style);
            ASSERT_TRUE(path.has_value()) << family;
            EXPECT_TRUE(std::filesystem::exists(*path)) << *path;
        }
    }
    for (const std::string& family : table.FallbackFamilies()) {
        EXPECT_TRUE(table.PathOf(family, FontStyle::Regular).has_value()) << family;
    }
}

TEST(FontTableTest, MissingStylesFallBackToTheUprightCut) {
    const FontTable table({{"Sans", FontStyle::Regular, "r.ttf"}, {"Sans", FontStyle::Bold, "b.ttf"}}, {});
    EXPECT_EQ(table.PathOf("Sans", FontStyle::Italic), "r.ttf");
    EXPECT_EQ(table.PathOf("Sans", FontStyle::BoldItalic), "b.ttf");
    EXPECT_EQ(table.PathOf("Sans", FontStyle::Bold), "b.ttf");
    EXPECT_FALSE(table.PathOf("Serif", FontStyle::Regular).has_value());

    // Only the slant is given up, not the weight: a family with just a bold cut answers for
    // BoldItalic but has nothing for Regular.
    const FontTable boldOnly({{"Heavy", FontStyle::Bold, "b.ttf"}}, {});
    EXPECT_EQ(boldOnly.PathOf("Heavy", FontStyle::BoldItalic), "b.ttf");
    EXPECT_FALSE(boldOnly.PathOf("Heavy", FontStyle::Regular).has_value());
}

}  // namespace
}  // namespace engine
