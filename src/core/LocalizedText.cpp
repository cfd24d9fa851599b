/*
 * Puts sentences into the text component on the same object. Awake and both Show calls end in
 * ChangeText, which first takes the component, then switches the font if the type changed, and
 * last sets the string and its drawing order.
 */
#include "core/LocalizedText.h"

#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Unicode.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"

namespace RiloCore {

// Without a manager the key itself is shown, in the English font type. An empty key leaves the
// text alone, but TakeText has by then stored its style.
void LocalizedText::Awake() {
    if (!TakeText() || key.empty()) return;
    const LocalizationManager* texts = LocalizationManager::instance();
    ChangeText(texts ? texts->GetLocalizedSentence(key) : LocalizedSentence{key});
}

// Looks the component up once. _took is set before the lookup, so a missing text is logged a
// single time, and the style is stored before ChangeText can alter it.
bool LocalizedText::TakeText() {
    if (_took) return text.get() != nullptr;
    _took = true;
    text = gameObject()->GetComponent<engine::ui::Text>();
    if (!text) {
        engine::Log::Error("LocalizedText [" + name() + "] has no text to fill");
        return false;
    }
    defaultFontStyle = text->fontStyle;
    return true;
}

void LocalizedText::Show(engine::ui::Text* text, const std::string& txt, FontType fontType) {
    if (!text) return;
    auto* localized = text->gameObject()->GetComponent<LocalizedText>();
    if (!localized) localized = text->gameObject()->AddComponent<LocalizedText>();
    localized->ChangeText(txt, fontType);
}

void LocalizedText::Show(engine::ui::Text* text, const std::string& txt) {
    const LocalizationManager* texts = LocalizationManager::instance();
    Show(text, txt, texts ? texts->currentLanguage().fontType : FontType::English);
}

void LocalizedText::ChangeText(const LocalizedSentence& sentence) {
    ChangeText(sentence.sentence, sentence.fontType);
}

void LocalizedText::ChangeText(const std::string& txt, FontType requestFontType) {
    if (!TakeText()) return;
    const LocalizationManager* texts = LocalizationManager::instance();
    if (requestFontType != fontType) {
        // The stored style goes back before ChangeFont, which adds a style only to a text without
        // bold or italic; otherwise the last font's style would stay on.
        text->fontStyle = defaultFontStyle;
        fontType = requestFontType;
        if (texts) texts->ChangeFont(*text, requestFontType);
    }
    if (!ignoreRTL) {
        const std::string joined = engine::TextShaper::JoinArabic(txt);
        // What RTLUtils reordered is drawn as it comes; plain left-to-right text is left to the text's
        // own wrapping, which knows the size best fit chooses.
        text->visualOrder = rtlData.forceRTL || engine::ContainsRtl(joined);
        text->text = RTLUtils::GetRTLText(joined, &rtlData, text.get());
        return;
    }
    text->visualOrder = false;
    text->text = txt;
    if (rtlData.align) {
        // Alignment here follows the current language, not the requested font type.
        const SystemLanguage language =
            texts ? texts->currentLanguage().systemLanguage : SystemLanguage::English;
        RTLUtils::Aligned(language != SystemLanguage::Hebrew && language != SystemLanguage::Arabic,
                          text.get());
    }
}

}  // namespace RiloCore
