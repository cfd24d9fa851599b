/*
 * Builds the pieces of a drag game's screen in code: plain pictures, the item strip at the bottom
 * edge and the objects of a single bubble item. CreateCentred makes a sized UI object, LoadSprite
 * and AddPicture dress it, and the two builders combine them. A bubble item takes two steps,
 * BuildBubbleItemParts for its objects and SetUpBubbleItem to hand them to the item component;
 * give both the same cell and art size, or the scale in the panel no longer fits the picture.
 */
#include "game/DropGameScene.h"

#include <algorithm>

#include "drag/DragItemsPanel.h"
#include "drag/ItemHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/BubbleDragDropItem.h"

namespace Farm {

// A missing sprite does not stop a build: the callers here put the null on their image and carry
// on.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Log::Error("Sprite is null for path " + path);
    return sprite;
}

engine::GameObject* CreateCentred(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                  engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->rectTransform();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return object;
}

engine::ui::Image* AddPicture(engine::GameObject* object, const std::string& path) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->sprite = LoadSprite(path);
    image->raycastTarget = false;
    return image;
}

RiloCore::DragItemsPanel* BuildItemPanel(engine::Transform* screen, const ItemPanelShape& shape) {
    engine::GameObject* object = CreateCentred("ItemPanel", screen, {shape.width, shape.height});
    engine::RectTransform* rect = object->rectTransform();
    // With anchor and pivot both at the bottom centre, the y position is the gap between the
    // screen's lower edge and the strip's.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, ITEM_PANEL_MARGIN};
    AddPicture(object, "Art/Shell/panel_background");

    engine::GameObject* rowObject = CreateCentred("Row", object->transform(), {0, shape.cell});
    auto* row = rowObject->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = shape.spacing;
    row->childAlignment = engine::ui::Alignment::MiddleCenter;
    row->SetEnabled(false);
    auto* panel = object->AddComponent<RiloCore::DragItemsPanel>();
    panel->SetHorizontalLayoutGroup(row);
    // A strip 1000 wide leaves 1000 - 2 * 50 = 900 for the items.
    panel->spreadWidth = shape.width - 2 * ITEM_PANEL_END;
    panel->rows = shape.rows;
    // One spacing serves both directions: a cell of 180 and a spacing of 20 put the rows 200
    // apart.
    panel->rowPitch = shape.cell + shape.spacing;
    // The strip's top edge lies height + margin above the screen's edge, 244 + 8 = 252 by default;
    // a shorter way down would leave part of it in view.
    panel->hideDistance = std::max(RiloCore::DragItemsPanel::HIDE_DISTANCE, shape.height + ITEM_PANEL_MARGIN);
    return panel;
}

BubbleItemParts BuildBubbleItemParts(const std::string& name, engine::Transform* row, float cell,
                                     const std::string& art, engine::Vector2 artSize) {
    engine::GameObject* object = CreateCentred(name, row, {cell, cell});
    object->AddComponent<RiloCore::ItemHint>();
    engine::GameObject* bubble = CreateCentred("Bubble", object->transform(), {cell, cell});
    // Added directly, since AddPicture would switch raycastTarget off; the bubble and the picture
    // keep the image's default.
    bubble->AddComponent<engine::ui::Image>()->sprite = LoadSprite("Art/Shell/bubble");
    engine::GameObject* picture = CreateCentred("Picture", object->transform(), artSize);
    picture->AddComponent<engine::ui::Image>()->sprite = LoadSprite(art);
    return {object, bubble, picture};
}

void SetUpBubbleItem(BubbleDragDropItem& item, const BubbleItemParts& parts, float cell,
                     engine::Vector2 artSize, float fillOfBubble) {
    item.SetImages(nullptr, parts.picture);
    item.SetBubble(parts.bubble);
    // The longer side decides, so the whole picture fits: a cell of 200, a fill of 0.8 and art of
    // 400 x 250 give 160 / 400 = 0.4, a thumb of 160 x 100. At least one side must be above zero.
    item.SetThumbScale(cell * fillOfBubble / std::max(artSize.x, artSize.y));
}

}  // namespace Farm
