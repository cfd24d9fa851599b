/*
 * Checks how a Text label breaks, aligns, sizes, reorders and styles its lines. Each test puts
 * labels on a canvas and reads the result from layout(), the preferred sizes or the fitted font
 * size, mostly comparing with widths and heights from a rasterizer the test builds itself. The
 * rich text and fitter tests go a step further: they install UiRuntime, step a frame and then read
 * the draw list, because styled runs and the fitted rectangle show up there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiRuntime.h"

namespace uitest {
namespace {

using farmtest::TestWorld;

constexpr const char* kSentence = "The cow and the sheep sleep in the red barn";

class Texts : public ::testing::Test {
  protected:
    // Each call adds another child to the shared canvas. Tests that count or index draw items
    // therefore make a single label, or the indices would shift.
    Text* MakeText(const std::string& content, Rect area, int size = 24) {
        GameObject* object = GameObject::CreateUI("Label", canvas->transform());
        Place(object, area);
        auto* text = object->AddComponent<Text>();
        text->text = content;
        text->fontSize = size;
        return text;
    }
    // Measured independently of the layout, with the same fonts.
    static int Width(const std::string& visual, int size = 24) {
        // Fixed to Noto Sans Regular, so a test with another family or style has to build its own
        // rasterizer. The string must be in drawing order already, as nothing is reordered here.
        return TextRasterizer(UiFonts::library(), "Noto Sans", FontStyle::Regular, size).MeasureWidth(visual);
    }
    // Splits at spaces only, not at line breaks. For the last word find() returns npos, which
    // min() clamps to the text's size; start then becomes size + 1 and ends the loop. "Carrots"
    // gives end = 7, one measured word, then start = 8 > 7.
    static int WidestWord(const std::string& text, int size) {
        int widest = 0;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(' ', start), text.size());
            widest = std::max(widest, Width(text.substr(start, end - start), size));
            start = end + 1;
        }
        return widest;
    }
    static int LineHeight(int size = 24) {
        return TextRasterizer(UiFonts::library(), "Noto Sans", FontStyle::Regular, size).LineHeight();
    }

    // Must stay above canvas: members are initialized in declaration order, so the world exists
    // before MakeCanvas() creates its object.
    TestWorld w;
    GameObject* canvas = MakeCanvas();
};

TEST_F(Texts, WrapsAtTheWidthByWordsAndMeasuresItsPreferredSize) {
    Text* text = MakeText(kSentence, {0, 0, 200, 300});
    const TextBlock& block = text->layout();
    ASSERT_GT(block.lines.size(), 1u);
    std::string joined;
    for (const TextLine& line : block.lines) {
        EXPECT_LE(line.width, 200);
        EXPECT_EQ(line.width, Width(line.text));
        // Putting one space back at each break must rebuild the sentence, which shows that a wrap
        // uses up exactly the space it breaks at and loses or repeats no word.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, kSentence);
    EXPECT_FLOAT_EQ(block.lineHeight, LineHeight());
    EXPECT_FLOAT_EQ(text->preferredWidth(), Width(kSentence));
    EXPECT_FLOAT_EQ(text->preferredHeight(), block.lines.size() * LineHeight());

    // The same label is measured again after the change, so a layout kept from before the switch
    // would fail here with its several lines.
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    ASSERT_EQ(text->layout().lines.size(), 1u);
    EXPECT_FLOAT_EQ(text->layout().lines[0].width, Width(kSentence));
    EXPECT_FLOAT_EQ(text->preferredHeight(), LineHeight());
}

TEST_F(Texts, LinesAreAlignedInTheRectangle) {
    struct Case {
        Alignment alignment;
        float xShare;  // of the room left beside the first line
        float yShare;  // of the room left under the block, taken from the top
    };
    // The shares turn each alignment into an offset. If a line were 30 high, the block would be 60
    // and leave 240 of the 300; MiddleCenter takes half, so the first line's top is at local.y +
    // 300 - 120 = local.y + 180.
    const Case cases[] = {{Alignment::UpperLeft, 0, 0},
                          {Alignment::MiddleCenter, 0.5f, 0.5f},
                          {Alignment::LowerRight, 1, 1},
                          {Alignment::UpperRight, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Text* text = MakeText("Hay\nfor the horse", {100, 100, 400, 300});
        text->alignment = c.alignment;
        const TextBlock& block = text->layout();
        ASSERT_EQ(block.lines.size(), 2u);
        const Rect local = text->rectTransform()->rect();
        const float blockHeight = 2.f * LineHeight();
        EXPECT_FLOAT_EQ(block.lines[0].topLeft.x, local.x + (400 - Width("Hay")) * c.xShare);
        // The second line is placed by its own width, not by the block's or the first line's, so
        // centred and right-aligned lines start at different x.
        EXPECT_FLOAT_EQ(block.lines[1].topLeft.x, local.x + (400 - Width("for the horse")) * c.xShare);
        EXPECT_FLOAT_EQ(block.lines[0].topLeft.y, local.y + 300 - (300 - blockHeight) * c.yShare);
        EXPECT_FLOAT_EQ(block.lines[1].topLeft.y, block.lines[0].topLeft.y - LineHeight());
    }
}

TEST_F(Texts, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        Vector2 box;
        const char* content;
    };
    // The boxes press in different ways: a short phrase in a low box, a sentence that has to wrap,
    // and a single word in a narrow, tall box where the height leaves plenty of room.
    const Case cases[] = {{{150, 40}, "Well done!"}, {{220, 120}, kSentence}, {{90, 400}, "Carrots"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Text* text = MakeText(c.content, {0, 0, c.box.x, c.box.y});
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = 8;
        text->resizeTextMaxSize = 60;
        const int size = text->fontSizeUsed();
        // Strictly between the limits, so the size comes from the fit and not from clamping, and
        // size + 1 below is still a size the search was allowed to take.
        ASSERT_GT(size, 8);
        ASSERT_LT(size, 60);
        TextLayout::Settings settings{"Noto Sans", FontStyle::Regular, size, Alignment::UpperLeft, true, 1};
        const Vector2 fits = TextLayout::Measure(c.content, settings, c.box.x);
        EXPECT_LE(fits.x, c.box.x + 0.5f);
        EXPECT_LE(fits.y, c.box.y + 0.5f);
        // Checked apart from the measured block, since a wrapped measurement can stay within the
        // width by breaking a word in two. Best fit must choose a size at which no word needs
        // that.
        EXPECT_LE(WidestWord(c.content, size), c.box.x + 0.5f);
        // One size up, a line, the block or a word that would have to be broken no longer fits.
        settings.fontSize = size + 1;
        const Vector2 tooBig = TextLayout::Measure(c.content, settings, c.box.x);
        EXPECT_TRUE(tooBig.x > c.box.x + 0.5f || tooBig.y > c.box.y + 0.5f ||
                    WidestWord(c.content, size + 1) > c.box.x + 0.5f);
        EXPECT_EQ(text->layout().fontSize, size);
        EXPECT_FLOAT_EQ(text->preferredWidth(), Width(c.content));  // at the authored size, not the fitted
    }
    // With nothing to press on it the size stops at the maximum. In a box too small for the
    // sentence it stops at the minimum, even though the text still doesn't fit.
    Text* roomy = MakeText("Hi", {0, 0, 1000, 1000});
    roomy->resizeTextForBestFit = true;
    EXPECT_EQ(roomy->fontSizeUsed(), roomy->resizeTextMaxSize);
    Text* cramped = MakeText(kSentence, {0, 0, 30, 10});
    cramped->resizeTextForBestFit = true;
    EXPECT_EQ(cramped->fontSizeUsed(), cramped->resizeTextMinSize);
}

TEST_F(Texts, RightToLeftLinesAreReorderedForDrawing) {
    const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
    Text* text = MakeText(hebrew, {0, 0, 600, 100});
    ASSERT_EQ(text->layout().lines.size(), 1u);
    // The inequality after this keeps the check honest: if ToVisual() handed the string back
    // unchanged, the equality alone would pass without any reordering.
    EXPECT_EQ(text->layout().lines[0].text, TextShaper::ToVisual(hebrew, TextDirection::Auto));
    EXPECT_NE(text->layout().lines[0].text, hebrew);
}

TEST_F(Texts, TextInDrawingOrderIsDrawnAsGiven) {
    // Already reversed, with a bracket that a reorder would mirror and a line too long for the box.
    const std::string visual = "(\u05DD\u05D5\u05DC\u05E9 abc\nxyz";
    Text* text = MakeText(visual, {0, 0, 40, 200});
    // In this mode the line break in the text is the sole place where a line ends; the 40 unit
    // width is ignored.
    text->visualOrder = true;
    ASSERT_EQ(text->layout().lines.size(), 2u);
    EXPECT_EQ(text->layout().lines[0].text, "(\u05DD\u05D5\u05DC\u05E9 abc");
    EXPECT_EQ(text->layout().lines[1].text, "xyz");
    // The same text in reading order is wrapped at the width and reordered.
    text->visualOrder = false;
    // More than two lines means that at least one wrap was added to the explicit break.
    EXPECT_GT(text->layout().lines.size(), 2u);
    EXPECT_NE(text->layout().lines[0].text.substr(0, 1), "(");
}

TEST_F(Texts, RichTextTagsAreDrawnNotShown) {
    UiRuntime::Install(w.world());
    // The tag's last two digits are its alpha: 0x80 is 128, or 128 / 255 = 0.502. That is
    // multiplied by the label's own 0.5 to give about 0.251, while the tag's red replaces the
    // label's blue.
    Text* text =
        MakeText("a <b>big</b> <color=#ff000080>red</color> <size=40>cow</size> <x>", {0, 0, 900, 100});
    text->color = {0, 0, 1, 0.5f};
    w.Step();
    ASSERT_EQ(text->layout().lines.size(), 1u);
    EXPECT_EQ(text->layout().lines[0].text, "a big red cow <x>");  // an unknown tag stays text
    const DrawList list = BuildDrawList();
    struct Expected {
        std::string text;
        FontStyle style;
        int size;
        Color color;
    };
    const Color blue{0, 0, 1, 0.5f};
    // A run ends where the style changes, so the spaces between tags are runs of their own. The
    // unknown <x> changes nothing and stays in one run with the space before it.
    const std::vector<Expected> runs = {
        {"a ", FontStyle::Regular, 24, blue},
        {"big", FontStyle::Bold, 24, blue},
        {" ", FontStyle::Regular, 24, blue},
        {"red", FontStyle::Regular, 24, {1, 0, 0, 128 / 255.0f * 0.5f}},
        {" ", FontStyle::Regular, 24, blue},
        {"cow", FontStyle::Regular, 40, blue},
        {" <x>", FontStyle::Regular, 24, blue},
    };
    // Has to stop the test on a mismatch, as the loop and the last check index the items by these
    // runs.
    ASSERT_EQ(list.items.size(), runs.size());
    // Starts at the first run and grows by each run's width, so a gap or an overlap between two
    // runs fails at the run that follows it.
    float x = list.items[0].text.lines[0].topLeft.x;
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].text);
        const DrawItem& item = list.items[i];
        ASSERT_EQ(item.text.lines.size(), 1u);
        EXPECT_EQ(item.text.lines[0].text, runs[i].text);
        EXPECT_EQ(item.text.style, runs[i].style);
        EXPECT_EQ(item.text.fontSize, runs[i].size);
        EXPECT_NEAR(item.color.a, runs[i].color.a, 1e-4);
        EXPECT_EQ(item.color.r, runs[i].color.r);
        // Runs follow each other along the line.
        EXPECT_FLOAT_EQ(item.text.lines[0].topLeft.x, x);
        x += item.text.lines[0].width;
    }
    // The larger word sits on the same baseline, so the smaller ones drop below its top.
    EXPECT_LT(list.items[0].text.lines[0].topLeft.y, list.items[5].text.lines[0].topLeft.y);
}

TEST_F(Texts, RichTextInRightToLeftLinesKeepsItsStyleAfterTheReorder) {
    UiRuntime::Install(w.world());
    // "shalom <b>olam</b>": the bold word moves to the left when the line is reversed.
    MakeText("\u05E9\u05DC\u05D5\u05DD <b>\u05E2\u05D5\u05DC\u05DD</b>", {0, 0, 900, 100});
    w.Step();
    // Items come in drawing order, left to right, so the word written last is the first item. The
    // space belongs to the regular run and, once reversed, stands at that run's front.
    const DrawList list = BuildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].text.lines[0].text, "\u05DD\u05DC\u05D5\u05E2");
    EXPECT_EQ(list.items[0].text.style, FontStyle::Bold);
    EXPECT_EQ(list.items[1].text.lines[0].text, " \u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(list.items[1].text.style, FontStyle::Regular);
}

TEST_F(Texts, AFitterSizesTheRectangleAndTheDrawListCarriesTheLines) {
    UiRuntime::Install(w.world());
    // The 10 x 10 area is just a starting size that the fitter must replace on both axes during
    // the step.
    Text* text = MakeText("Moo!", {0, 0, 10, 10}, 32);
    text->font = "Comic Neue";
    text->fontStyle = FontStyle::Bold;
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    w.Step();
    // Built with the label's own family, style and size, because Width() and LineHeight() measure
    // Noto Sans Regular.
    const TextRasterizer comic(UiFonts::library(), "Comic Neue", FontStyle::Bold, 32);
    EXPECT_EQ(text->rectTransform()->rect().size(), Vector2(static_cast<float>(comic.MeasureWidth("Moo!")),
                                                            static_cast<float>(comic.LineHeight())));

    const DrawList list = BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    EXPECT_EQ(item.text.fontFamily, "Comic Neue");
    EXPECT_EQ(item.text.style, FontStyle::Bold);
    EXPECT_EQ(item.text.fontSize, 32);
    ASSERT_EQ(item.text.lines.size(), 1u);
    EXPECT_EQ(item.text.lines[0].text, "Moo!");
}

TEST_F(Texts, AnUnknownFontIsReportedOnceAndShowsNothing) {
    Text* text = MakeText("Oink", {0, 0, 200, 50});
    text->font = "No Such Family";
    // Asked twice on purpose: the second layout must be empty again without logging a second
    // error.
    EXPECT_TRUE(text->layout().lines.empty());
    EXPECT_TRUE(text->layout().lines.empty());
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(BuildDrawList().items.empty());
    // Now the font is a known one and the size is zero, which must give no lines either.
    text->fontSize = 0;
    text->font = "Noto Sans";
    EXPECT_TRUE(text->layout().lines.empty());
}

}  // namespace
}  // namespace uitest
