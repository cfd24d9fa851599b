#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace RiloCore {
class DragItemsPanel;
}

namespace Crops {

// Building blocks of the two crop scenes. Sizes are in reference units of the canvas.

// A rectangle centred on a point of its parent, measured from the parent's centre.
engine::GameObject* CreateCentred(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 position = {});
// A picture (a resource path) that takes no pointer hits, of the given size; a missing one is logged.
engine::ui::Image* AddPicture(engine::GameObject* object, const std::string& path);
engine::GameObject* CreatePicture(const std::string& name, engine::Transform* parent, const std::string& path,
                                  engine::Vector2 size, engine::Vector2 position = {});
// A picture at its natural size, scaled to cover the whole screen rectangle.
engine::GameObject* CreateBackground(engine::Transform* screen, const std::string& path);
// The tool or crop panel along the bottom of the screen, with room for `cells` cells.
RiloCore::DragItemsPanel* CreatePanel(const std::string& name, engine::Transform* screen, int cells);
// The full-screen cover of the hand-over between the two scenes, inactive, at this alpha.
engine::GameObject* CreateHandOverCover(engine::Transform* screen, float alpha);

inline constexpr float PANEL_CELL = 200;

}  // namespace Crops
