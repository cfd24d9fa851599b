#include "core/Message.h"

#include "engine/ui/Text.h"

namespace RiloCore {

void Message::SetMessage(const std::string& titleText, const std::string& messageText,
                         const std::string& buttonLabel) {
    if (title) title->text = titleText;
    if (text) text->text = messageText;
    if (buttonText) buttonText->text = buttonLabel;
}

void Message::GotIt() {
    CloseWindow();
}

void Message::CloseWindow() {
    Window::CloseWindow();
    CloseWindowEnd();
}

}  // namespace RiloCore
