/*
 * Checks TextRasterizer with real fonts: measuring, drawing a line, falling back to another font
 * for letters the chosen one lacks, and wrapping. Exact pixel sizes depend on the font files, so
 * most expectations compare one measurement with another or allow a small tolerance. Several tests
 * first assert that the fonts differ in the way the test relies on, since otherwise it would pass
 * without proving anything. The last tests build their own FontLibrary to see what happens when
 * fonts are missing or cannot be opened.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTestFiles.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/services/LogCapture.h"

namespace engine {
namespace {

constexpr Rgba8 kBarnRed{217, 68, 58, 255};

// The lowest row with ink between columns [left, right), or -1.
int LowestInkedRow(const Image& image, int left, int right) {
    // Goes from the bottom up, so the first inked row met is the answer.
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = left; x < right; ++x) {
            // Faint antialiased pixels do not count as ink, or they could push the result a row
            // too low.
            if (image.At(x, y).a > 128) return y;
        }
    }
    return -1;
}

class TextRasterizerTest : public ::testing::Test {
  protected:
    // The framework builds a new fixture for each test, so each test has a library of its own.
    FontLibrary fonts_;
};

TEST_F(TextRasterizerTest, MeasuresGrowWithSizeAndWeight) {
    for (const char* family : {"Noto Sans", "Comic Neue"}) {
        SCOPED_TRACE(family);
        const TextRasterizer small(fonts_, family, FontStyle::Regular, 16);
        const TextRasterizer large(fonts_, family, FontStyle::Regular, 32);
        const TextRasterizer bold(fonts_, family, FontStyle::Bold, 16);
        const int width = small.MeasureWidth("Farm animals");
        // Twelve characters at size 16 must average more than 5 pixels each, which catches a width
        // that is nearly zero.
        EXPECT_GT(width, 16 * 4);
        // Advances may be rounded at each size, so double the size is only roughly double the
        // width: for a width of 96 this accepts 192 give or take 12.
        EXPECT_NEAR(large.MeasureWidth("Farm animals"), 2 * width, width / 8);
        EXPECT_GT(bold.MeasureWidth("Farm animals"), width);
        EXPECT_GE(small.LineHeight(), 16);
        EXPECT_GT(large.LineHeight(), small.LineHeight());
        EXPECT_GT(large.Advance(U'm'), small.Advance(U'm'));
        EXPECT_GT(small.Advance(U'm'), small.Advance(U'i'));
    }
}

TEST_F(TextRasterizerTest, LettersTheFamilyLacksComeFromTheirScriptFont) {
    const TextRasterizer comic(fonts_, "Comic Neue", FontStyle::Regular, 24);
    const Font* comicFont = fonts_.Get("Comic Neue", FontStyle::Regular, 24);
    const Font* hebrewFont = fonts_.Get("Noto Sans Hebrew", FontStyle::Regular, 24);
    const Font* arabicFont = fonts_.Get("Noto Sans Arabic", FontStyle::Regular, 24);
    // The pointers are used below, so a font that is not installed has to stop the test here.
    ASSERT_TRUE(comicFont && hebrewFont && arabicFont);
    // If Comic Neue had this Hebrew letter, no fallback would take place and the checks below
    // would show nothing.
    ASSERT_FALSE(comicFont->Provides(0x05E9));

    EXPECT_EQ(comic.Advance(U'a'), comicFont->Advance(U'a'));
    EXPECT_EQ(comic.Advance(0x05E9), hebrewFont->Advance(0x05E9));
    // 0xFEE3 is a joined form of an Arabic letter, the kind of code point that shaped text
    // contains.
    EXPECT_EQ(comic.Advance(0xFEE3), arabicFont->Advance(0xFEE3));
    EXPECT_GT(comic.Advance(0x05E9), 0);

    // Drawn by the Hebrew font, not as the missing-glyph box of Comic Neue.
    const TextRasterizer hebrew(fonts_, "Noto Sans Hebrew", FontStyle::Regular, 24);
    const Image fromComic = comic.RenderLine("\u05E9", kBarnRed);
    ASSERT_FALSE(fromComic.Empty());
    // Equal bytes mean the same glyph, size and position as when the Hebrew font is the chosen
    // one.
    EXPECT_EQ(fromComic.Bytes(), hebrew.RenderLine("\u05E9", kBarnRed).Bytes());
}

TEST_F(TextRasterizerTest, RenderLineDrawsTheColourWithStraightAlpha) {
    const TextRasterizer text(fonts_, "Noto Sans", FontStyle::Bold, 32);
    const Image line = text.RenderLine("Farm", kBarnRed);
    ASSERT_FALSE(line.Empty());
    EXPECT_NEAR(line.Width(), text.MeasureWidth("Farm"), 2);
    EXPECT_GE(line.Height(), 32);

    int opaque = 0;
    int partial = 0;
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            const Rgba8 pixel = line.At(x, y);
            // Nothing is drawn here, so the colour of the pixel does not matter.
            if (pixel.a == 0) continue;
            // Coverage may change only the alpha. With premultiplied colours the edge pixels would
            // be darker than the text colour and fail here.
            ASSERT_EQ((Rgba8{pixel.r, pixel.g, pixel.b, 255}), kBarnRed) << x << "," << y;
            (pixel.a == 255 ? opaque : partial)++;
        }
    }
    EXPECT_GT(opaque, 50);
    EXPECT_GT(partial, 10);  // antialiased edges

    const Image faint = text.RenderLine("Farm", {217, 68, 58, 128});
    int maxAlpha = 0;
    for (int y = 0; y < faint.Height(); ++y)
        for (int x = 0; x < faint.Width(); ++x) maxAlpha = std::max<int>(maxAlpha, faint.At(x, y).a);
    // Coverage is scaled by the alpha of the colour, so a fully covered pixel reaches 128 and none
    // goes beyond it.
    EXPECT_EQ(maxAlpha, 128);

    EXPECT_TRUE(text.RenderLine("", kBarnRed).Empty());
}

TEST_F(TextRasterizerTest, FallbackGlyphsShareTheBaseline) {
    // Comic Neue and Noto Sans Hebrew have different ascents; drawn from the same top edge the
    // letters would stand at different heights.
    const TextRasterizer text(fonts_, "Comic Neue", FontStyle::Regular, 64);
    const Font* comicFont = fonts_.Get("Comic Neue", FontStyle::Regular, 64);
    const Font* hebrewFont = fonts_.Get("Noto Sans Hebrew", FontStyle::Regular, 64);
    // The gap must exceed the tolerance of 1 used below, or letters aligned at the top would pass
    // as well.
    ASSERT_GE(std::abs(comicFont->Ascent() - hebrewFont->Ascent()), 3);

    const std::string mixed = "x\u05D4";  // both letters sit on the baseline
    const Image line = text.RenderLine(mixed, kBarnRed);
    // The advance of the x is where the Hebrew letter starts, so the two column ranges hold one
    // letter each.
    const int split = text.Advance(U'x');
    const int bottomLatin = LowestInkedRow(line, 0, split);
    const int bottomHebrew = LowestInkedRow(line, split, line.Width());
    ASSERT_GT(bottomLatin, 0);
    EXPECT_NEAR(bottomHebrew, bottomLatin, 1);

    // The line needs room for the taller of the fonts it uses, so the baseline depends on the
    // text: x alone uses Comic Neue and gets only its ascent.
    EXPECT_EQ(text.Baseline(mixed), std::max(comicFont->Ascent(), hebrewFont->Ascent()));
    EXPECT_EQ(text.Baseline("x"), comicFont->Ascent());
    // The baseline is the first row below the letters. With a baseline of 50 the lowest ink is in
    // row 49, as rows count from 0.
    EXPECT_NEAR(LowestInkedRow(text.RenderLine("x", kBarnRed), 0, split), text.Baseline("x") - 1, 1);
    EXPECT_NEAR(bottomLatin, text.Baseline(mixed) - 1, 1);
}

TEST_F(TextRasterizerTest, WrapsAtSpacesWithinTheWidth) {
    const TextRasterizer text(fonts_, "Noto Sans", FontStyle::Regular, 20);
    const std::string sentence = "the cow and the sheep";
    using Lines = std::vector<std::string>;
    EXPECT_EQ(text.WrapLines(sentence, 10000), Lines{sentence});
    // The limit is the width of the expected first line plus 2 pixels of slack, too little for
    // another word. The space at the break belongs to neither line.
    EXPECT_EQ(text.WrapLines(sentence, text.MeasureWidth("the cow and") + 2),
              (Lines{"the cow and", "the sheep"}));
    EXPECT_EQ(text.WrapLines(sentence, text.MeasureWidth("the cow") + 2),
              (Lines{"the cow", "and the", "sheep"}));
    // A word that fits on a line of its own moves there whole.
    EXPECT_EQ(text.WrapLines("big haystack", text.MeasureWidth("haystack") + 2), (Lines{"big", "haystack"}));
    // Three newlines make four lines: the empty one in the middle is kept, and so is the one after
    // the last newline. In the same way, empty text gives one empty line and not an empty list.
    EXPECT_EQ(text.WrapLines("cow\n\nhen\n", 10000), (Lines{"cow", "", "hen", ""}));
    EXPECT_EQ(text.WrapLines("", 100), Lines{""});
}

TEST_F(TextRasterizerTest, BreaksInsideAWordOnlyWhenItIsTooWide) {
    const TextRasterizer text(fonts_, "Noto Sans", FontStyle::Regular, 20);
    // Leaves room for about three letters, so the eight of "haystack" need at least three lines
    // after the "a".
    const int maxWidth = text.MeasureWidth("hay") + 1;
    const auto lines = text.WrapLines("a haystack", maxWidth);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a");
    std::string rejoined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].empty());
        EXPECT_LE(text.MeasureWidth(lines[i]), maxWidth + 1) << lines[i];
        rejoined += lines[i];
    }
    // The pieces joined together must give the word again, so no letter is lost, repeated or
    // replaced by a hyphen.
    EXPECT_EQ(rejoined, "haystack");

    // Narrower than a single letter: one letter a line, never an empty line or an endless loop.
    EXPECT_EQ(text.WrapLines("cow", 1), (std::vector<std::string>{"c", "o", "w"}));
}

TEST_F(TextRasterizerTest, WrapsRightToLeftTextInReadingOrder) {
    const TextRasterizer text(fonts_, "Comic Neue", FontStyle::Regular, 24);
    const std::string hello = "\u05E9\u05DC\u05D5\u05DD";
    const std::string friends = "\u05D7\u05D1\u05E8\u05D9\u05DD";
    // The width is taken from the text in drawn order, while WrapLines is given, and returns, text
    // in reading order.
    const std::string firstLine = TextShaper::ToVisual(hello + " " + hello, TextDirection::RightToLeft);
    const auto lines = text.WrapLines(hello + " " + hello + " " + friends, text.MeasureWidth(firstLine) + 2);
    // The words read first fill the first line. Breaking the drawn order from its left end would
    // have put the last word there instead.
    EXPECT_EQ(lines, (std::vector<std::string>{hello + " " + hello, friends}));

    // Arabic is measured joined: "مرحبا" fits in its drawn width although its isolated letters would not.
    const std::string marhaba = "\u0645\u0631\u062D\u0628\u0627";
    const int joinedWidth = text.MeasureWidth(TextShaper::ToVisual(marhaba, TextDirection::Auto));
    // Makes sure the limit used next is too narrow for the unjoined letters, so the word stays
    // whole only if its joined form is measured.
    ASSERT_LT(joinedWidth + 1, text.MeasureWidth(marhaba));
    EXPECT_EQ(text.WrapLines(marhaba, joinedWidth + 1), std::vector<std::string>{marhaba});
}

TEST(TextRasterizerFontErrorTest, MissingOrBrokenFontLogsOnceAndDrawsNothing) {
    const std::string lost = "/nonexistent/fonts/Lost-Regular.ttf";
    const std::string junk = testing::FixturePath("cartoon.svg");
    FontLibrary fonts(
        FontTable({{"Lost", FontStyle::Regular, lost}, {"Junk", FontStyle::Regular, junk}}, {}));
    struct Case {
        const char* family;
        std::string expectedInError;
    };
    for (const Case& c : {Case{"Lost", lost}, Case{"Junk", junk}, Case{"Nowhere", "Nowhere"}}) {
        SCOPED_TRACE(c.family);
        // Starts before the rasterizer is built, because the constructor is what logs the error.
        LogCapture log;
        const TextRasterizer text(fonts, c.family, FontStyle::Bold, 20);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expectedInError));
        EXPECT_FALSE(text.HasFont());
        EXPECT_EQ(text.MeasureWidth("abc"), 0);
        EXPECT_EQ(text.Advance(U'a'), 0);
        EXPECT_EQ(text.LineHeight(), 0);
        EXPECT_TRUE(text.RenderLine("abc", kBarnRed).Empty());
        // With no font every width is 0, so any limit is wide enough and only the newline breaks
        // the text.
        EXPECT_EQ(text.WrapLines("a b\nc", 5), (std::vector<std::string>{"a b", "c"}));
    }
    LogCapture log;
    // Regular leads to the same file that failed for Bold in the loop, so the failure is
    // remembered for the file and not for the style.
    const TextRasterizer again(fonts, "Lost", FontStyle::Regular, 20);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a file that failed is reported once";
}

TEST(TextRasterizerFontErrorTest, BadSizeLogsOneError) {
    FontLibrary fonts;
    LogCapture log;
    // The family is a regular one, so the size of 0 is the reason for the error.
    const TextRasterizer text(fonts, "Noto Sans", FontStyle::Regular, 0);
    EXPECT_FALSE(text.HasFont());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(TextRasterizerFontErrorTest, MissingFallbackLeavesTheChosenFontWorking) {
    const auto comic = FontTable::Debian().PathOf("Comic Neue", FontStyle::Regular);
    // The fallback family is listed with a path that does not exist, so it fails only when a
    // letter needs it.
    FontLibrary fonts(FontTable({{"Comic Neue", FontStyle::Regular, *comic},
                                 {"Lost Hebrew", FontStyle::Regular, "/nonexistent/LostHebrew.ttf"}},
                                {"Lost Hebrew"}));
    LogCapture log;
    const TextRasterizer text(fonts, "Comic Neue", FontStyle::Regular, 20);
    EXPECT_TRUE(text.HasFont());
    EXPECT_GT(text.MeasureWidth("Farm"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "no fallback is opened for text the chosen font has";
    EXPECT_FALSE(text.RenderLine("Farm \u05E9", kBarnRed).Empty());
    // Even text made up only of letters that no available font has yields an image, and this
    // second attempt at the missing fallback adds no error.
    EXPECT_FALSE(text.RenderLine("\u05E9\u05DC", kBarnRed).Empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the missing fallback, once";
}

}  // namespace
}  // namespace engine
