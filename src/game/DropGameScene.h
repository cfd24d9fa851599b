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
class BubbleDragDropItem;
}

namespace Farm {

// Building blocks of the drag games' scenes, in reference units of the shell's canvas.

// The built-in sprite, or null with a logged error.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);
// Centred on its parent's centre, moved by position.
engine::GameObject* CreateCentred(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 position = {});
// A picture that takes no pointer hits.
engine::ui::Image* AddPicture(engine::GameObject* object, const std::string& path);

// The item panel at the bottom centre of the screen: the strip of "Art/Shell/panel_background" with
// a row whose layout lays the items out once a group is shown. Items belong under Row().
constexpr float ITEM_PANEL_HEIGHT = 244;
struct ItemPanelShape {
    float width;
    float cell;  // one item's place in the row
    float spacing;
    // A taller tray may hold more rows, spacing apart.
    float height = ITEM_PANEL_HEIGHT;
    int rows = 1;
};
constexpr float ITEM_PANEL_MARGIN = 8;
// The strip's rounded ends, kept clear of items: the items share the rest evenly.
constexpr float ITEM_PANEL_END = 50;
RiloCore::DragItemsPanel* BuildItemPanel(engine::Transform* screen, const ItemPanelShape& shape);

// A bubble item's object in the panel's row, a cell square: its hint first (a grab ends the wiggle
// before the item, added after it by the caller, records its start), the bubble, and the item's
// picture of the art at artSize.
struct BubbleItemParts {
    engine::GameObject* object;
    engine::GameObject* bubble;
    engine::GameObject* picture;
};
BubbleItemParts BuildBubbleItemParts(const std::string& name, engine::Transform* row, float cell,
                                     const std::string& art, engine::Vector2 artSize);
// Hands the item its parts; in the panel its picture fills that much of the bubble.
void SetUpBubbleItem(BubbleDragDropItem& item, const BubbleItemParts& parts, float cell,
                     engine::Vector2 artSize, float fillOfBubble);

}  // namespace Farm
