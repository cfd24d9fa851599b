/*
 * Fills a message window's texts in the current language's font type and closes it in one call,
 * with no wait before the end step.
 */
#include "core/Message.h"

#include "core/LocalizedText.h"
#include "engine/ui/Text.h"

namespace RiloCore {

void Message::SetMessage(const std::string& titleText, const std::string& messageText,
                         const std::string& buttonLabel) {
    // Show skips a null text, so a window without a title still gets the rest.
    LocalizedText::Show(title.get(), titleText);
    LocalizedText::Show(text.get(), messageText);
    LocalizedText::Show(buttonText.get(), buttonLabel);
}

void Message::GotIt() {
    CloseWindow();
}

void Message::CloseWindow() {
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace RiloCore
