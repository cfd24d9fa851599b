/*
 * Builds the common parts of popup windows in code: backdrop, panel, picture buttons, labels and
 * the close button. Shell puts them together on a window's root and returns the panel, which the
 * caller then fills with its own content. Positions are counted from the middle of the parent, so
 * places near an edge are worked out from half the panel's size. The parts belong to the object
 * tree, and the pointers returned are only for further setup.
 */
#include "core/WindowParts.h"

#include "core/FlipLayout.h"
#include "core/LocalizedText.h"
#include "core/PopupAppear.h"
#include "core/Utils.h"
#include "core/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RiloCore {

namespace {

constexpr engine::Color BACKDROP_COLOR{0.16f, 0.10f, 0.06f, 0.55f};

// With both anchors at the parent's middle, position is an offset from that middle and size is the
// full size, whatever the parent measures.
engine::RectTransform* Place(engine::GameObject* object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

// Adds an image to an existing object and looks art up under ART_FOLDER, so callers pass only the
// bare name, such as "panel".
engine::ui::Image* WindowParts::Picture(engine::GameObject* object, const std::string& art) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->sprite = Utils::LoadFromResources<engine::Sprite>(ART_FOLDER + art);
    return image;
}

engine::GameObject* WindowParts::FullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    object->rectTransform()->StretchToParent();
    return object;
}

engine::GameObject* WindowParts::Backdrop(engine::Transform* parent) {
    engine::GameObject* backdrop = engine::GameObject::CreateUI("Backdrop", parent);
    backdrop->rectTransform()->StretchToParent();
    backdrop->AddComponent<engine::ui::Image>()->color = BACKDROP_COLOR;
    return backdrop;
}

engine::GameObject* WindowParts::Panel(engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", parent);
    Place(panel, {0, 0}, size);
    Picture(panel, "panel");
    // Mirrored for right-to-left readers once the window's recipe has filled it.
    panel->AddComponent<FlipLayout>();
    return panel;
}

engine::ui::Button* WindowParts::PictureButton(engine::Transform* parent, const std::string& name,
                                               const std::string& art, engine::Vector2 position,
                                               engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    Place(object, position, size);
    Picture(object, art);
    return object->AddComponent<engine::ui::Button>();
}

engine::ui::Text* WindowParts::Label(engine::Transform* parent, const std::string& name,
                                     engine::Vector2 position, engine::Vector2 size, int fontSize,
                                     bool bold) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    Place(object, position, size);
    auto* text = object->AddComponent<engine::ui::Text>();
    text->font = "Comic Neue";
    text->fontSize = fontSize;
    text->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Regular;
    text->alignment = engine::ui::Alignment::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    // Long translations shrink to no less than half the size: 60 may go down to 30, and an odd 25
    // to 12, as the division drops the remainder.
    text->resizeTextMinSize = fontSize / 2;
    text->color = TEXT_COLOR;
    // A label takes no taps, so one laid over a button leaves the tap to the button.
    text->raycastTarget = false;
    object->AddComponent<LocalizedText>();
    return text;
}

// The key also becomes the object's name, so two labels with one key under the same parent share a
// name.
engine::ui::Text* WindowParts::LocalizedLabel(engine::Transform* parent, const std::string& key,
                                              engine::Vector2 position, engine::Vector2 size, int fontSize,
                                              bool bold) {
    engine::ui::Text* text = Label(parent, key, position, size, fontSize, bold);
    text->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* WindowParts::CloseButton(engine::Transform* panel, engine::Vector2 panelSize) {
    // The button's centre lies 40 inside the upper right corner: a panel of 800 by 600 gives (400
    // - 40, 300 - 40) = (360, 260).
    const engine::Vector2 corner = panelSize / 2 - engine::Vector2{40, 40};
    return PictureButton(panel, "Close", "button_close", corner, {CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE});
}

// Expects a bare root that already carries the window. Only the opening sound is set here; the
// closing sound is left to the window, which takes the settings' default if it has none.
engine::GameObject* WindowParts::Shell(engine::GameObject& root, Window& window, const char* titleKey,
                                       engine::Vector2 panelSize) {
    root.rectTransform()->StretchToParent();
    root.AddComponent<engine::ui::CanvasGroup>();
    window.openWindowSoundName = "Window Open";
    // Created before the panel, so it comes earlier among the siblings and is drawn beneath it.
    Backdrop(root.transform());
    engine::GameObject* panel = Panel(root.transform(), panelSize);
    root.AddComponent<PopupAppear>()->panel = panel;
    // For a panel of 800 by 600 the title sits at height 300 - 80 = 220 and is 800 - 260 = 540
    // wide, which keeps it clear of the close button. A panel has to be wider than 260 for the
    // title to have any room.
    LocalizedLabel(panel->transform(), titleKey, {0, panelSize.y / 2 - 80}, {panelSize.x - 260, 90}, 60);
    // The handler keeps a Ref and tests it, so a click that arrives after the window has been
    // destroyed does nothing.
    engine::Ref<Window> self = &window;
    CloseButton(panel->transform(), panelSize)->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
    return panel;
}

}  // namespace RiloCore
