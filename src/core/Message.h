#pragma once

#include <string>

#include "core/Window.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace RiloCore {

// A window that tells the player something: a title, a text and a button to close it.
class Message : public Window {
  public:
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> buttonText;

    void SetMessage(const std::string& titleText, const std::string& messageText,
                    const std::string& buttonLabel);
    // The button's action.
    void GotIt();
    void CloseWindow() override;
};

}  // namespace RiloCore
