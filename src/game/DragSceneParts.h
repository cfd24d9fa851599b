#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
struct Sprite;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace RiloCore {
class DragItemsPanel;
}

namespace Farm {

// Building blocks of the drag games' scenes. Sizes are in reference units of the canvas, or of the
// playfield for what lies on it.

// The built-in sprite at path; null, logged, when there is none.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);
// A rectangle of the size centred on its parent's centre, moved by position.
engine::GameObject* CreateCentred(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 position = {});
// A picture that takes no pointer hits.
engine::ui::Image* AddPicture(engine::GameObject* object, const std::string& path);
engine::GameObject* CreateCentredPicture(const std::string& name, engine::Transform* parent,
                                         const std::string& path, engine::Vector2 size,
                                         engine::Vector2 position = {});

// The item panel: a strip along the bottom of the screen with a row of cells, laid out once a group
// is shown.
struct ItemPanelShape {
    float width;
    float cell;  // one item's place in the row, the size of its bubble
    float rowSpacing;
};
RiloCore::DragItemsPanel* BuildItemPanel(const std::string& name, engine::Transform* screen,
                                         const ItemPanelShape& shape);

}  // namespace Farm
