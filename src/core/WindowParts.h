#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace RiloCore {

class Window;

// The building blocks of the popups, in the house look: a dimmed backdrop over the whole screen
// that takes every touch, a rounded white panel, round buttons of one strong colour with a white
// pictogram, and texts in the warm dark brown. Sizes are in reference pixels.
class WindowParts {
  public:
    static constexpr const char* ART_FOLDER = "Art/Windows/";
    // The panel fits a portrait screen's 945 reference pixels too.
    static constexpr engine::Vector2 PANEL_SIZE{880, 600};
    static constexpr float ROUND_BUTTON_SIZE = 150;
    static constexpr float CLOSE_BUTTON_SIZE = 110;
    static constexpr engine::Color TEXT_COLOR{0x4a / 255.0f, 0x2c / 255.0f, 0x1a / 255.0f, 1};

    WindowParts() = delete;

    // An empty object stretched over the parent.
    static engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
    // Stretched over the parent, which should itself cover the screen.
    static engine::GameObject* Backdrop(engine::Transform* parent);
    // The picture ART_FOLDER + art on the object, stretched over its rectangle.
    static engine::ui::Image* Picture(engine::GameObject* object, const std::string& art);
    // Centred on the parent; its children are mirrored in a right-to-left language (FlipLayout).
    static engine::GameObject* Panel(engine::Transform* parent, engine::Vector2 size = PANEL_SIZE);
    // A picture of ART_FOLDER that is a button, anchored to the parent's centre.
    static engine::ui::Button* PictureButton(engine::Transform* parent, const std::string& name,
                                             const std::string& art, engine::Vector2 position,
                                             engine::Vector2 size);
    // A centred text that shrinks to fit its box; it takes no touches.
    static engine::ui::Text* Label(engine::Transform* parent, const std::string& name,
                                   engine::Vector2 position, engine::Vector2 size, int fontSize,
                                   bool bold = true);
    // The round close button in the panel's top-right corner.
    static engine::ui::Button* CloseButton(engine::Transform* panel, engine::Vector2 panelSize);
    // A window's shell on its root: the backdrop, a panel that pops up, its title and its close
    // button, which closes the window. Returns the panel.
    static engine::GameObject* Shell(engine::GameObject& root, Window& window, const char* titleKey,
                                     engine::Vector2 panelSize);
    // A Label that shows the localized text of the key, in the chosen language.
    static engine::ui::Text* LocalizedLabel(engine::Transform* parent, const std::string& key,
                                            engine::Vector2 position, engine::Vector2 size, int fontSize,
                                            bool bold = true);
};

}  // namespace RiloCore
