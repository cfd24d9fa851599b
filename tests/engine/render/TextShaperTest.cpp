/*
 * Checks that text stored in reading order comes out in the order it is drawn, left to right. Each
 * row of the parameter table runs through both overloads of ToVisual: the UTF-8 text is decoded
 * for the codepoint overload and passed as it is to the string one, and both results are held
 * against the same expected codepoints. The rows cover reversed right-to-left runs, numbers and
 * Latin words that keep their own order, joined Arabic letters, separate lines and dropped marks.
 * A second test checks how the paragraph direction is chosen.
 */
#include <gtest/gtest.h>

#include "engine/render/TextShaper.h"
#include "engine/render/Unicode.h"

namespace engine {
namespace {

struct ShapeCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    const char* logical;
    TextDirection base;
    // Codepoints from the left edge to the right, so a Hebrew word stands here with its last
    // letter first.
    std::u32string visual;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShapeCase. A
// failure then shows the case's name instead of the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class TextShaperTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TextShaperTest, GivesTheLeftToRightDrawingOrder) {
    const ShapeCase& c = GetParam();
    // In HebrewWithNumberRtl, shin lamed vav mem, a space and 123 become 123, a space and mem vav
    // lamed shin: the letters turn round, the digits do not. In BracketsMirrorInRtl the closing
    // bracket moves to the left end and is drawn as an opening one.
    EXPECT_EQ(TextShaper::ToVisual(DecodeUtf8(c.logical), c.base), c.visual);
    EXPECT_EQ(TextShaper::ToVisual(std::string_view(c.logical), c.base), EncodeUtf8(c.visual));
}

// Hebrew letters: shin 5E9, lamed 5DC, vav 5D5, final mem 5DD, ayin 5E2, yod 5D9, dalet 5D3.
// Arabic presentation forms (FExx): isolated, final, initial, medial in that order per letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextShaperTest,
    ::testing::Values(
        ShapeCase{"HebrewWithNumberRtl", "\u05E9\u05DC\u05D5\u05DD 123", TextDirection::RightToLeft,
                  U"123 \u05DD\u05D5\u05DC\u05E9"},
        ShapeCase{"HebrewWithNumberAuto", "\u05E9\u05DC\u05D5\u05DD 123", TextDirection::Auto,
                  U"123 \u05DD\u05D5\u05DC\u05E9"},
        // A number after Hebrew joins its run even in a left-to-right paragraph.
        ShapeCase{"HebrewWithNumberLtr", "\u05E9\u05DC\u05D5\u05DD 123", TextDirection::LeftToRight,
                  U"123 \u05DD\u05D5\u05DC\u05E9"},
        ShapeCase{"HebrewThenLatinLtr", "\u05E9\u05DC\u05D5\u05DD abc", TextDirection::LeftToRight,
                  U"\u05DD\u05D5\u05DC\u05E9 abc"},
        ShapeCase{"NumberBetweenHebrewWords", "\u05E2\u05DD 25 \u05D9\u05DC\u05D3\u05D9\u05DD",
                  TextDirection::RightToLeft, U"\u05DD\u05D9\u05D3\u05DC\u05D9 25 \u05DD\u05E2"},
        ShapeCase{"HebrewInsideLatin", "Hello \u05E2\u05D5\u05DC\u05DD!", TextDirection::LeftToRight,
                  U"Hello \u05DD\u05DC\u05D5\u05E2!"},
        ShapeCase{"LatinInsideHebrew", "\u05E9\u05DC\u05D5\u05DD Farm", TextDirection::RightToLeft,
                  U"Farm \u05DD\u05D5\u05DC\u05E9"},
        ShapeCase{"BracketsMirrorInRtl", "(\u05E9\u05DC\u05D5\u05DD)", TextDirection::RightToLeft,
                  U"(\u05DD\u05D5\u05DC\u05E9)"},
        // meem initial, reh final, hah initial, beh medial, alef final; then reversed for drawing.
        ShapeCase{"ArabicJoins", "\u0645\u0631\u062D\u0628\u0627", TextDirection::Auto,
                  U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        ShapeCase{"LamAlefIsOneLigature", "\u0644\u0627", TextDirection::Auto, U"\uFEFB"},
        // seen initial, lam-alef final, meem isolated.
        ShapeCase{"LamAlefInsideAWord", "\u0633\u0644\u0627\u0645", TextDirection::Auto,
                  U"\uFEE1\uFEFC\uFEB3"},
        ShapeCase{"ArabicWithDigits", "\u0645\u0631\u062D\u0628\u0627 2024", TextDirection::Auto,
                  U"2024 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        ShapeCase{"LatinUnchangedInRtl", "Farm 123", TextDirection::RightToLeft, U"Farm 123"},
        ShapeCase{"EachLineIsItsOwnParagraph", "abc\n\u05E9\u05DC\u05D5\u05DD 1\n", TextDirection::Auto,
                  U"abc\n1 \u05DD\u05D5\u05DC\u05E9\n"},
        ShapeCase{"BidiMarksAreDropped", "\u200F\u05D0\u05D1\u200E", TextDirection::Auto, U"\u05D1\u05D0"},
        ShapeCase{"Empty", "", TextDirection::RightToLeft, U""}),
    [](const auto& info) { return std::string(info.param.name); });

// In the first case the digits and the space decide nothing and shin settles the direction, so the
// later abc has no say. Text without a strong letter, such as "123 !", falls back to
// left-to-right. A base other than Auto is returned unchanged, even when the letters run the other
// way.
TEST(TextShaperDirectionTest, AutoTakesTheFirstStrongLetter) {
    struct Case {
        const char* text;
        TextDirection base;
        TextDirection resolved;
    };
    const Case cases[] = {
        {"123 \u05E9\u05DC\u05D5\u05DD abc", TextDirection::Auto, TextDirection::RightToLeft},
        {"abc \u05E9\u05DC\u05D5\u05DD", TextDirection::Auto, TextDirection::LeftToRight},
        {"\u0645\u0631\u062D\u0628\u0627", TextDirection::Auto, TextDirection::RightToLeft},
        {"123 !", TextDirection::Auto, TextDirection::LeftToRight},
        {"abc", TextDirection::RightToLeft, TextDirection::RightToLeft},
        {"\u05E9", TextDirection::LeftToRight, TextDirection::LeftToRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextShaper::ResolveDirection(c.text, c.base), c.resolved) << c.text;
    }
}

}  // namespace
}  // namespace engine
