/*
 * Checks the conversion of text from reading order into the order it is drawn in, left to right,
 * for right-to-left and mixed scripts. Plain tests pass strings and options alone; the fixture
 * adds a real text component and font, so that line wrapping and alignment can be checked as well.
 * Tags are written between tildes in the input, as in ~<b>~, and come out without them. Expected
 * widths are computed from the font's own advances, so no pixel numbers are fixed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/RTLUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Unicode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

using engine::ui::Alignment;
using RiloCore::RTLUtils;

namespace {

using RTLData = RTLUtils::RTLData;

// Sets just the two direction switches; the other options keep their defaults.
RTLData Options(bool forceRTL = false, bool forceLTR = false) {
    RTLData data;
    data.forceRTL = forceRTL;
    data.forceLTR = forceLTR;
    return data;
}

struct Case {
    const char* name;
    std::string text;
    std::string expected;
    // Defaults to an unforced direction, so a row names options only when it needs them.
    RTLData options = {};
};

// Runs without a text component, so no width is involved. Plain reversal of a bracketed Hebrew
// word would give ")...(", and mirroring turns that back into "(...)". Digits and Latin words keep
// their inner order while their place in the line changes: "35" stays "35" between the swapped
// words.
TEST(RTLUtils, PutsTextInDrawingOrder) {
    // Hebrew: shalom (ש ל ו ם), olam, "version", "apples".
    const std::vector<Case> cases = {
        {"English stays as it is", "Hello, world! (2 cats)", "Hello, world! (2 cats)"},
        {"a text without letters reads left to right", "12 + (3) = 15!", "12 + (3) = 15!"},
        {"Hebrew is reversed", "שלום", "םולש"},
        {"an English word in Hebrew reads forwards", "שלום abc", "abc םולש"},
        {"brackets in right-to-left text are mirrored", "(שלום)", "(םולש)"},
        {"a number in Hebrew keeps its digits in order", "יש 35 תפוחים", "םיחופת 35 שי"},
        {"a version and an English word in brackets", "גרסה 2.5 (beta)", "(beta) 2.5 הסרג"},
        {"a Hebrew word at the end of English", "I love שלום!", "I love םולש!"},
        {"two Hebrew words inside English keep their space", "a שלום עולם b", "a םלוע םולש b"},
        {"English forced right to left keeps its order", "abc def", "abc def", Options(true)},
        {"Hebrew forced left to right is still reversed", "שלום", "םולש", Options(false, true)},
        {"forcing right to left wins over left to right", "(שלום)", "(םולש)", Options(true, true)},
        {"each line is reordered by itself", "שלום\nעולם", "םולש\nםלוע"},
        {"tags around an English word", "~<b>~Hello~</b>~", "<b>Hello</b>"},
        {"tags around a Hebrew word stay outside it", "~<b>~שלום~</b>~", "<b>םולש</b>"},
        {"a tagged Hebrew word inside Hebrew", "שלום ~<b>~עולם~</b>~", "<b>םלוע</b> םולש"},
        {"a colour tag with its value", "~<color=#ff0000>~red~</color>~ ball",
         "<color=#ff0000>red</color> ball"},
        {"nested tags", "~<b>~~<i>~hi~</i>~~</b>~", "<b><i>hi</i></b>"},
        // Mended inputs: each used to hang, look up a missing tag, or keep a stray mark.
        {"a tag that never closes its tilde stays text", "Hello ~<b world", "Hello ~<b world"},
        {"a closing tag without its opening is dropped", "Hello ~</b>~ world", "Hello  world"},
        {"a control character in the text is dropped", "Hel\x0Flo", "Hello"},
        {"tags in forced right-to-left text trade places", "~<b>~שלום~</b>~", "<b>םולש</b>", Options(true)},
        {"an opening tag without its closing in right-to-left text is dropped", "~<b>~שלום", "םולש",
         Options(true)},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RTLUtils::GetRTLText(c.text, &c.options), c.expected);
    }
}

// The closed pair is still resolved, while the unclosed "~<i" keeps its tilde and stays as typed.
TEST(RTLUtils, TagsAfterATagThatNeverClosesAreLeftAsText) {
    EXPECT_EQ(RTLUtils::GetRTLText("~<b>~bold~</b>~ and ~<i oops"), "<b>bold</b> and ~<i oops");
}

// Nine different opening tags: the ninth shares the last mark, and the text still comes out whole.
TEST(RTLUtils, MoreTagsThanMarksStillEnds) {
    std::string text;
    // Gives "~<t0>~x~<t1>~x" and so on up to t8, opening tags with no closing ones.
    for (int i = 0; i < 9; ++i) text += "~<t" + std::to_string(i) + ">~x";
    const std::string out = RTLUtils::GetRTLText(text);
    EXPECT_NE(out.find("<t0>x<t1>x"), std::string::npos) << out;
    EXPECT_NE(out.find("<t8>x"), std::string::npos) << out;
}

TEST(RTLUtils, LongRunsOfNeutralCharactersEndQuickly) {
    const std::string spaces(200000, ' ');
    const std::string rtl = "abc" + spaces + "def";
    const std::string out = RTLUtils::GetRTLText(rtl, nullptr);
    EXPECT_EQ(out, rtl);
    const std::string hebrew = "שלום" + std::string(200000, '.') + "abc";
    // Reordering moves characters without adding or losing any, so the byte count must stay: four
    // Hebrew letters of 2 bytes, 200000 dots and 3 Latin letters make 200011.
    EXPECT_EQ(RTLUtils::GetRTLText(hebrew).size(), hebrew.size());
}

// Gives the conversion a live text component, which it needs for measuring lines and changing the
// alignment.
class RTLUtilsWithText : public ::testing::Test {
  protected:
    // Font and default size must match those in Width, or the rectangles built from its result
    // would no longer fit the words exactly.
    engine::ui::Text* MakeText(float width, int fontSize = 40) {
        engine::GameObject* object = engine::GameObject::CreateUI("Text", nullptr);
        object->rectTransform()->sizeDelta = {width, 100};
        auto* text = object->AddComponent<engine::ui::Text>();
        text->font = "Noto Sans";
        text->fontSize = fontSize;
        return text;
    }
    // Adds up advances per code point, not per byte: a Hebrew letter takes two bytes in UTF-8 but
    // counts once.
    int Width(const std::string& text, int fontSize = 40) {
        const engine::TextRasterizer font(engine::ui::UiFonts::library(), "Noto Sans",
                                          engine::FontStyle::Regular, fontSize);
        int width = 0;
        for (char32_t c : engine::DecodeUtf8(text)) width += font.Advance(c);
        return width;
    }

    farmtest::TestWorld world_;
};

TEST_F(RTLUtilsWithText, WrapsByTheFontsAdvancesAndReordersEachLine) {
    // "שלום עולם " is exactly as wide as the line: the third word goes on the next line. Its
    // trailing space ends the first line, so after the reversal it leads it.
    const int lineWidth = Width("שלום עולם ");
    engine::ui::Text* text = MakeText(static_cast<float>(lineWidth));
    EXPECT_EQ(RTLUtils::GetRTLText("שלום עולם טוב", nullptr, text), " םלוע םולש\nבוט");
}

TEST_F(RTLUtilsWithText, LineWidthOptions) {
    // Includes the trailing space, because a word is measured together with the space after it.
    // The last "abc" has none and is therefore narrower.
    const int wordWidth = Width("abc ");
    engine::ui::Text* text = MakeText(static_cast<float>(wordWidth));
    struct WidthCase {
        const char* name;
        int fixedLineSize;
        std::string expected;
    };
    // The rectangle holds one word. A positive fixed size overrides it: at twice the word width,
    // "abc abc " fits and the third word wraps. At 0 there is no wrapping at all.
    const std::vector<WidthCase> cases = {
        {"-1 wraps at exactly the rectangle's width", -1, "abc \nabc \nabc"},
        {"a fixed width of two words", 2 * wordWidth, "abc abc \nabc"},
        {"a fixed width of 0 leaves the text alone", 0, "abc abc abc"},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        RTLData data;
        data.fixedLineSize = c.fixedLineSize;
        EXPECT_EQ(RTLUtils::GetRTLText("abc abc abc", &data, text), c.expected);
    }
    // Two words fit a rectangle exactly as wide as they are, and not one pixel less.
    engine::ui::Text* twoWords = MakeText(static_cast<float>(2 * wordWidth));
    EXPECT_EQ(RTLUtils::GetRTLText("abc abc abc", nullptr, twoWords), "abc abc \nabc");
    RTLData onePixelLess;
    // -2 means one pixel less than the rectangle. With W for wordWidth, "abc abc " needs 2W but
    // has 2W - 1, so the second word wraps. The rest, "abc abc", lacks the final space, is
    // narrower than 2W, and fits on one line.
    onePixelLess.fixedLineSize = -2;
    EXPECT_EQ(RTLUtils::GetRTLText("abc abc abc", &onePixelLess, twoWords), "abc \nabc abc");
}

TEST_F(RTLUtilsWithText, WithoutWrappingLineBreaksCanBecomeSpaces) {
    // Far narrower than the text, so wrapping would show if it were still on.
    engine::ui::Text* text = MakeText(10);
    RTLData keep;
    keep.lines = false;
    EXPECT_EQ(RTLUtils::GetRTLText("ab\ncd", &keep, text), "ab\ncd");
    RTLData remove = keep;
    // Copied from keep, so wrapping stays off and the one difference is that the line break turns
    // into a space.
    remove.removeLines = true;
    EXPECT_EQ(RTLUtils::GetRTLText("ab\ncd", &remove, text), "ab cd");
}

TEST_F(RTLUtilsWithText, BestFitTextInALeftToRightLanguageIsNotWrapped) {
    engine::ui::Text* text = MakeText(10);
    // The same narrow rectangle, but a text that shrinks to fit is left on one line when it reads
    // left to right.
    text->resizeTextForBestFit = true;
    EXPECT_EQ(RTLUtils::GetRTLText("abc abc", nullptr, text), "abc abc");
}

TEST_F(RTLUtilsWithText, AlignmentFlipsToTheBaseDirection) {
    struct AlignCase {
        Alignment before;
        bool isLtr;
        Alignment after;
    };
    // The side flips only when it disagrees with the direction: a right alignment stays right for
    // right-to-left text, and centred ones do not change. The vertical part is kept throughout.
    const std::vector<AlignCase> cases = {
        {Alignment::UpperLeft, false, Alignment::UpperRight},
        {Alignment::MiddleLeft, false, Alignment::MiddleRight},
        {Alignment::LowerLeft, false, Alignment::LowerRight},
        {Alignment::UpperRight, true, Alignment::UpperLeft},
        {Alignment::MiddleRight, true, Alignment::MiddleLeft},
        {Alignment::LowerRight, true, Alignment::LowerLeft},
        {Alignment::UpperRight, false, Alignment::UpperRight},
        {Alignment::MiddleLeft, true, Alignment::MiddleLeft},
        {Alignment::MiddleCenter, false, Alignment::MiddleCenter},
        {Alignment::UpperCenter, true, Alignment::UpperCenter},
    };
    engine::ui::Text* text = MakeText(100);
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        // Set anew for each row, since the component is shared and the call changes it in place.
        text->alignment = c.before;
        RTLUtils::Aligned(c.isLtr, text);
        EXPECT_EQ(text->alignment, c.after);
    }
    // Inside GetRTLText the flip follows the text's own direction.
    RTLData align;
    align.align = true;
    text->alignment = Alignment::UpperLeft;
    RTLUtils::GetRTLText("שלום", &align, text);
    EXPECT_EQ(text->alignment, Alignment::UpperRight);
    // Starts from the UpperRight left by the Hebrew call, so this also shows the flip back to the
    // left.
    RTLUtils::GetRTLText("hello", &align, text);
    EXPECT_EQ(text->alignment, Alignment::UpperLeft);
}

TEST(RTLUtils, JoinedArabicIsReversedAsWholeLetters) {
    // "salam" joined first, in reading order, then reversed: the forms stay joined.
    const std::string joined = engine::TextShaper::JoinArabic(std::string("سلام"));
    const std::string out = RTLUtils::GetRTLText(joined);
    // The shaper's own result for the unjoined word serves as the reference, so no expected glyphs
    // are spelled out.
    EXPECT_EQ(out, engine::TextShaper::ToVisual(std::string("سلام"), engine::TextDirection::RightToLeft));
}

}  // namespace
