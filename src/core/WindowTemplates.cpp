/*
 * Builds the popup layer in code: a recipe pairs a name with a function that receives a root
 * object, adds components and children to it, and stores the pieces in the component that will
 * drive them. The manager's tree carries its notification and dialog along, both hidden at first,
 * while the message window is put into the resources to be found by path. Tap handlers wired here
 * reach their popup through a Ref and do nothing once it is gone.
 */
#include "core/WindowTemplates.h"

#include "core/AndroidDialog.h"
#include "core/Constants.h"
#include "core/GrownUpsTemplates.h"
#include "core/Message.h"
#include "core/MoreGamesTemplates.h"
#include "core/PopupAppear.h"
#include "core/RiloNotification.h"
#include "core/WindowManager.h"
#include "core/WindowParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Text;

constexpr engine::Color BUTTON_TEXT_COLOR{1, 0.992f, 0.965f, 1};

// A short word under a round button.
Text* ButtonCaption(engine::Transform* panel, const char* name, Vector2 buttonPosition) {
    // Counted from the button's centre: a button 150 tall ends 75 below it, and the 60 tall
    // caption spans 70 to 130 below. With a button at y -85 the caption's centre is at -185.
    return WindowParts::Label(panel, name, buttonPosition + Vector2{0, -100}, {260, 60}, 40);
}

void BuildNotification(GameObject& root, RiloNotification& popup) {
    GameObject* banner = GameObject::CreateUI("Window", root.transform());
    engine::RectTransform* rect = banner->rectTransform();
    // Both anchors share one point, so sizeDelta is the banner's real size and the position is
    // counted from the middle of the parent's top edge, whatever the screen's height.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {0, -130};
    rect->sizeDelta = {900, 170};
    WindowParts::Picture(banner, "notification");
    popup.window = banner;
    // Shifted right by 70, the text box spans -275 to 415 inside a banner reaching from -450 to
    // 450, which leaves 175 free on the left.
    popup.massage = WindowParts::Label(banner->transform(), "Massage", {70, 0}, {690, 130}, 44, false);
    // A tap on the banner sends it away early.
    Ref<RiloNotification> self = &popup;
    banner->AddComponent<Button>()->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
}

void BuildDialog(GameObject& root, AndroidDialog& dialog) {
    // The visible part is a child of its own, so hiding it at the end does not switch off the root
    // that holds the AndroidDialog component.
    GameObject* shown = WindowParts::FullScreen("Dialog", root.transform());
    shown->AddComponent<engine::ui::CanvasGroup>();
    GameObject* backdrop = WindowParts::Backdrop(shown->transform());
    auto* cancel = backdrop->AddComponent<Button>();
    // The backdrop acts as a button, but a press on it must not show as a change of colour.
    cancel->pressedColor = cancel->normalColor;
    GameObject* panel = WindowParts::Panel(shown->transform());
    shown->AddComponent<PopupAppear>()->panel = panel;

    engine::Transform* inside = panel->transform();
    dialog.titleText = WindowParts::Label(inside, "Title", {0, 190}, {760, 90}, 58);
    dialog.messageText = WindowParts::Label(inside, "Message", {0, 75}, {760, 130}, 42, false);
    const Vector2 noAt{-170, -85}, yesAt{170, -85};
    const Vector2 buttonSize{WindowParts::ROUND_BUTTON_SIZE, WindowParts::ROUND_BUTTON_SIZE};
    dialog.noButton = WindowParts::PictureButton(inside, "No", "button_no", noAt, buttonSize);
    dialog.noText = ButtonCaption(inside, "NoText", noAt);
    dialog.yesButton = WindowParts::PictureButton(inside, "Yes", "button_yes", yesAt, buttonSize);
    dialog.yesText = ButtonCaption(inside, "YesText", yesAt);
    dialog.cancelArea = cancel;
    dialog.dialog = shown;
    shown->SetActive(false);
}

void BuildManager(GameObject& root) {
    root.AddComponent<engine::ui::Canvas>()->sortingOrder = WindowManager::CANVAS_SORTING_ORDER;
    root.AddComponent<engine::ui::CanvasScaler>();
    auto* manager = root.AddComponent<WindowManager>();
    manager->prentelControlPopUpSoundName = "PopUp Show";

    GameObject* notification = WindowParts::FullScreen("Notification", root.transform());
    BuildNotification(*notification, *notification->AddComponent<RiloNotification>());
    // Here the object that holds the component is itself switched off, unlike the dialog below,
    // where only a child is.
    notification->SetActive(false);
    manager->notification = notification;

    GameObject* dialog = WindowParts::FullScreen("AndroidDialog", root.transform());
    auto* androidDialog = dialog->AddComponent<AndroidDialog>();
    BuildDialog(*dialog, *androidDialog);
    manager->androidDialog = androidDialog;

    GrownUpsTemplates::AddParentalControl(root, *manager);
}

void BuildMessage(GameObject& root) {
    // The backdrop stretches over this root, so the root has to fill its own parent for the whole
    // screen to be covered.
    root.rectTransform()->StretchToParent();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto* message = root.AddComponent<Message>();
    message->openWindowSoundName = "Window Open";
    WindowParts::Backdrop(root.transform());
    GameObject* panel = WindowParts::Panel(root.transform());
    root.AddComponent<PopupAppear>()->panel = panel;

    engine::Transform* inside = panel->transform();
    message->title = WindowParts::Label(inside, "Title", {0, 200}, {760, 100}, 60);
    message->text = WindowParts::Label(inside, "Text", {0, 40}, {760, 220}, 42, false);
    Button* gotIt = WindowParts::PictureButton(inside, "Button", "button_wide", {0, -190}, {360, 120});
    message->buttonText = WindowParts::Label(gotIt->transform(), "ButtonText", {0, 4}, {300, 90}, 48);
    message->buttonText->color = BUTTON_TEXT_COLOR;
    // Half the panel is {440, 300}, so the close button's centre is at {400, 260}. Being 110 wide,
    // it reaches to {455, 315} and sticks out 15 beyond the panel's edges.
    const Vector2 corner = WindowParts::PANEL_SIZE / 2 - Vector2{40, 40};
    Button* close =
        WindowParts::PictureButton(inside, "Close", "button_close", corner,
                                   {WindowParts::CLOSE_BUTTON_SIZE, WindowParts::CLOSE_BUTTON_SIZE});
    Ref<Message> self = message;
    gotIt->onClick.Add([self] {
        if (self) self->GotIt();
    });
    close->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
}

}  // namespace

void WindowTemplates::Register() {
    GrownUpsTemplates::Register();
    MoreGamesTemplates::Register();
    // Inside this class Message() names the static method below, not the window component of the
    // same name that BuildMessage adds.
    engine::Resources::Add<engine::ObjectTemplate>(
        std::string(WindowManager::WINDOWS_PATH) + Constants::WindowsNames::Message, Message());
}

std::shared_ptr<engine::ObjectTemplate> WindowTemplates::Manager() {
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"WindowManager", true, BuildManager});
}

std::shared_ptr<engine::ObjectTemplate> WindowTemplates::Message() {
    return std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{Constants::WindowsNames::Message, true, BuildMessage});
}

}  // namespace RiloCore
