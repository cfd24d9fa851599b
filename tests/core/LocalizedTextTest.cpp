/*
 * Checks how LocalizedText fills the Text beside it, covering the string itself, its drawing
 * order, its alignment and its font. Each test first picks the language through the fixture,
 * because a label takes its string while it is being built, and then reads the results back from
 * the Text. Strings come either from a key set before the component wakes or straight from Show
 * and ChangeText.
 */
#include <gtest/gtest.h>

#include <string>

#include "LanguageFixture.h"
#include "core/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/Text.h"

using namespace RiloCore;
using engine::GameObject;
using engine::ui::Alignment;

namespace {

class LocalizedTexts : public languagetest::LanguageFixture {
  protected:
    LocalizationManager* SpeakWithFonts(bool hebrew) {
        LocalizationManager* texts = Speak(hebrew);
        GameLocalizationSettings settings;
        settings.localizationFontsSettings = GameLocalizationFontsSettings{
            {{FontType::English, "Comic Neue", 0}, {FontType::Hebrew, "Noto Sans Hebrew", 1}}};
        texts->InitSettings(settings);
        return texts;
    }

    // A label as a scene recipe makes one: the key is set before the component wakes.
    engine::ui::Text* Label(const std::string& key, Alignment alignment = Alignment::UpperLeft,
                            bool ignoreRTL = false) {
        // The recipe captures the parameters by reference, so it must run inside this call and not
        // be kept for later.
        GameObject* object =
            engine::Instantiate(engine::ObjectTemplate{"Label", true, [&](GameObject& root) {
                                                           root.rectTransform()->sizeDelta = {900, 100};
                                                           auto* text = root.AddComponent<engine::ui::Text>();
                                                           text->font = "Comic Neue";
                                                           text->alignment = alignment;
                                                           auto* localized =
                                                               root.AddComponent<LocalizedText>();
                                                           localized->key = key;
                                                           localized->ignoreRTL = ignoreRTL;
                                                           // On for each label made here, so the tests see
                                                           // alignment change even where reordering is off.
                                                           localized->rtlData.align = true;
                                                       }});
        return object->GetComponent<engine::ui::Text>();
    }
};

TEST_F(LocalizedTexts, AHebrewLabelIsReorderedMirroredAlignedAndGetsItsFont) {
    SpeakWithFonts(true);
    engine::ui::Text* text = Label("hello");
    // The translation reads "שלום (חבר)". Its letters are reversed for drawing from left to right,
    // and each bracket is swapped for its mirror image so that the pair still encloses the word.
    EXPECT_EQ(text->text, "(רבח) םולש");
    EXPECT_TRUE(text->visualOrder);
    EXPECT_EQ(text->alignment, Alignment::UpperRight);
    EXPECT_EQ(text->font, "Noto Sans Hebrew");
    EXPECT_EQ(text->fontStyle, engine::FontStyle::Bold);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(LocalizedTexts, AnEnglishLabelIsLeftAsItIs) {
    SpeakWithFonts(false);
    // Starts on the right so that a change can show: a left-to-right language moves the label to
    // the left and keeps its Middle row.
    engine::ui::Text* text = Label("hello", Alignment::MiddleRight);
    EXPECT_EQ(text->text, "Hello (friend)");
    EXPECT_FALSE(text->visualOrder);
    EXPECT_EQ(text->alignment, Alignment::MiddleLeft);
    EXPECT_EQ(text->font, "Comic Neue");
}

TEST_F(LocalizedTexts, IgnoringRightToLeftSetsTheTextAsItIsAndStillAligns) {
    SpeakWithFonts(true);
    engine::ui::Text* text = Label("hello", Alignment::LowerLeft, true);
    EXPECT_EQ(text->text, "שלום (חבר)");
    EXPECT_FALSE(text->visualOrder);
    EXPECT_EQ(text->alignment, Alignment::LowerRight);
}

// An Arabic letter takes its shape from its neighbours in reading order. Reversing first would
// give letters the wrong neighbours and so the wrong forms.
TEST_F(LocalizedTexts, ArabicIsJoinedInReadingOrderBeforeItIsReversed) {
    SpeakWithFonts(true);
    engine::ui::Text* text = Label("");
    LocalizedText::Show(text, "مرحبا بك", FontType::Hebrew);
    // fribidi joins and reorders in one go: the same letters, the same forms.
    EXPECT_EQ(text->text,
              engine::TextShaper::ToVisual(std::string("مرحبا بك"), engine::TextDirection::RightToLeft));
    EXPECT_TRUE(text->visualOrder);
}

TEST_F(LocalizedTexts, ChangingTheFontTypeRestoresTheAuthoredStyleFirst) {
    SpeakWithFonts(true);
    engine::ui::Text* text = Label("");
    auto* localized = text->gameObject()->GetComponent<LocalizedText>();
    localized->ChangeText("שלום", FontType::Hebrew);
    EXPECT_EQ(text->fontStyle, engine::FontStyle::Bold);
    // The Hebrew font left the style Bold. Going to English on the same component must not carry
    // that over.
    localized->ChangeText("Hi", FontType::English);
    EXPECT_EQ(text->font, "Comic Neue");
    EXPECT_EQ(text->fontStyle, engine::FontStyle::Regular);
    EXPECT_EQ(localized->fontType, FontType::English);
}

TEST_F(LocalizedTexts, AComponentWithoutATextSaysSo) {
    Speak(false);
    engine::Instantiate(engine::ObjectTemplate{
        "Bare", true, [](GameObject& root) { root.AddComponent<LocalizedText>()->key = "hello"; }});
    // Exactly one error is expected, so reporting the same lack twice would fail too.
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
