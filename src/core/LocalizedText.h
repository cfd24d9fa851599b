#pragma once

#include <string>
#include <vector>

#include "core/FontType.h"
#include "core/LocalizedSentence.h"
#include "core/RTLUtils.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/FontTable.h"

namespace engine::ui {
class Text;
}

namespace RiloCore {

// Fills the text on its object from the localization tables: the sentence of its key, in the font
// its language needs, put in drawing order by RTLUtils (Arabic letters joined first, in reading
// order). Texts made in code without a key are set through ChangeText.
class LocalizedText : public engine::Component {
  public:
    std::string key;
    bool ignoreRTL = false;  // set the text as it is, without reordering
    RTLUtils::RTLData rtlData;
    engine::Ref<engine::ui::Text> text;
    engine::FontStyle defaultFontStyle = engine::FontStyle::Regular;
    FontType fontType = FontType::English;

    void ChangeText(const LocalizedSentence& sentence);
    void ChangeText(const std::string& txt, FontType requestFontType);

    // Sets a text made in code through its LocalizedText (added when it has none).
    static void Show(engine::ui::Text* text, const std::string& txt, FontType fontType);
    // The same in the current language's font type.
    static void Show(engine::ui::Text* text, const std::string& txt);

  protected:
    void Awake() override;

  private:
    bool TakeText();

    bool _took = false;
};

// The rich-text variant: it has its fields and does nothing.
class LocalizedTextTMPro : public engine::Component {
  public:
    bool ignoreRTL = false;
    std::string key;
    std::vector<std::string> formats;
    RTLUtils::RTLData rtlData;
    bool changeFontToLangauge = true;
    bool isInputField = false;
    bool ignoreCurrentFont = false;

    void ChangeText(const LocalizedSentence&) {}
    void ChangeText(const std::string&, FontType) {}
};

}  // namespace RiloCore
