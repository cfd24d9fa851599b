#pragma once

#include <string>

#include "core/FontType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace RiloCore {

// Asks whether to leave the app. On this desktop the question is a dialog of our own on the window
// manager's canvas, with the platform dialog's texts and behaviour: yes quits, no closes it, and it
// can be cancelled (back key, a tap beside the panel).
class AndroidDialog : public engine::Component {
  public:
    // Texts of the localization tables; the message names the app as {0}.
    static constexpr const char* TITLE_KEY = "android_dialog_title";
    static constexpr const char* MESSAGE_KEY = "android_dialog_message";
    static constexpr const char* YES_KEY = "yes";
    static constexpr const char* NO_KEY = "no";

    std::string mTitle;
    std::string mMessage;
    std::string mYes;
    std::string mNo;

    // The dialog's own parts; `dialog` is active exactly while it shows.
    engine::Ref<engine::GameObject> dialog;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> yesText;
    engine::Ref<engine::ui::Text> noText;
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> cancelArea;

    // Shows the question; on Android only, as the platform dialog is.
    void ShowDialog();
    bool IsShowing() const;
    // Closes it; the app goes on.
    void Dismiss();

  protected:
    void Awake() override;

  private:
    void ReadTexts();

    // The language's font for all four texts.
    FontType _fontType = FontType::English;
};

}  // namespace RiloCore
