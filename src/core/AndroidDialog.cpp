/*
 * Fills a yes/no dialog with localized texts, shows it and closes it. Awake connects the buttons
 * once, and each ShowDialog writes the texts anew before it activates the dialog object. No flag
 * records that it is open: the object's active state is the only record, and both ShowDialog and
 * Dismiss check it, so a repeated call neither changes anything nor emits a second trace event.
 */
#include "core/AndroidDialog.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

// Without the localization manager a text shows its key, as an unknown key does.
LocalizedSentence Localized(const char* key) {
    LocalizationManager* texts = LocalizationManager::instance();
    return texts ? texts->GetLocalizedSentence(key) : LocalizedSentence{key};
}

std::string ReplacePlaceholder(std::string text, const std::string& argument) {
    const std::string placeholder = "{0}";
    // The search resumes behind the inserted text, so an argument that itself contains {0} is not
    // replaced again and cannot keep the loop running.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + argument.size()))
        text.replace(at, placeholder.size(), argument);
    return text;
}

std::string ProductName() {
    SettingsManager* settings = SettingsManager::instance();
    // Without settings the name is empty, and {0} just disappears from the message.
    return settings ? settings->MainSettings().productName : std::string();
}

void TraceDialog(const char* ev) {
    engine::Trace::Emit(ev, engine::Json::Object({{"name", "AndroidDialog"}}));
}

}  // namespace

void AndroidDialog::Awake() {
    ReadTexts();
    if (yesButton)
        yesButton->onClick.Add([this] {
            // Closed before quitting, so that window_close is emitted ahead of the request to
            // quit.
            Dismiss();
            engine::Application::Quit();
        });
    if (noButton) noButton->onClick.Add([this] { Dismiss(); });
    if (cancelArea) cancelArea->onClick.Add([this] { Dismiss(); });
}

void AndroidDialog::ReadTexts() {
    const LocalizedSentence title = Localized(TITLE_KEY);
    mTitle = title.sentence;
    mMessage = ReplacePlaceholder(Localized(MESSAGE_KEY).sentence, ProductName());
    mYes = Localized(YES_KEY).sentence;
    mNo = Localized(NO_KEY).sentence;
    _fontType = title.fontType;
}

void AndroidDialog::ShowDialog() {
    if (!Utils::IsAndroid() || !dialog || IsShowing()) return;
    // Read again: the language may have changed since the app started.
    ReadTexts();
    LocalizedText::Show(titleText.get(), mTitle, _fontType);
    LocalizedText::Show(messageText.get(), mMessage, _fontType);
    LocalizedText::Show(yesText.get(), mYes, _fontType);
    LocalizedText::Show(noText.get(), mNo, _fontType);
    dialog->SetActive(true);
    TraceDialog("window_open");
}

bool AndroidDialog::IsShowing() const {
    // Asks about the hierarchy, so a dialog under an inactive parent counts as not showing.
    return dialog && dialog->activeInHierarchy();
}

void AndroidDialog::Dismiss() {
    if (!IsShowing()) return;
    dialog->SetActive(false);
    TraceDialog("window_close");
}

}  // namespace RiloCore
