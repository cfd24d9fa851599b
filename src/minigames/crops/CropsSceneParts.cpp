/*
 * Builds the pieces the two crop scenes share: centred rectangles, pictures, the fitted
 * background, the bottom panel and the hand-over cover. The larger builders rest on the smaller
 * ones: CreateCentred makes a rectangle, AddPicture puts an Image on it, and CreatePicture and
 * CreatePanel combine the two. The functions return plain pointers to what they made and keep no
 * state between calls.
 */
#include "minigames/crops/CropsSceneParts.h"

#include "core/FitContentToScreen.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/ShellCanvas.h"

namespace Crops {

namespace {
constexpr float PANEL_HEIGHT = 244;
constexpr float PANEL_MARGIN = 8;
constexpr float PANEL_PADDING = 60;
constexpr float PANEL_SPACING = 24;
constexpr engine::Color COVER_COLOUR{0xff / 255.0f, 0xfd / 255.0f, 0xf6 / 255.0f, 0};
}  // namespace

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
    image->sprite = engine::Resources::Load<engine::Sprite>(path);
    // The Image is returned even when its sprite is missing, so callers can chain on the result
    // without a null check.
    if (!image->sprite) engine::Log::Error("Sprite is null for path [" + path + "]");
    // Pictures let pointer hits through; a caller that wants them switches this back on, as the
    // tractor scene's crop item does.
    image->raycastTarget = false;
    return image;
}

engine::GameObject* CreatePicture(const std::string& name, engine::Transform* parent, const std::string& path,
                                  engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* object = CreateCentred(name, parent, size, position);
    AddPicture(object, path);
    return object;
}

engine::GameObject* CreateBackground(engine::Transform* screen, const std::string& path) {
    engine::GameObject* background = engine::GameObject::CreateUI("Background", screen);
    AddPicture(background, path)->SetNativeSize();
    auto* fit = background->AddComponent<RiloCore::FitContentToScreen>();
    fit->SetScreen(screen->gameObject()->rectTransform(), RiloCore::FitContentToScreen::EffectType::XY);
    return background;
}

RiloCore::DragItemsPanel* CreatePanel(const std::string& name, engine::Transform* screen, int cells) {
    // Spacing falls only between cells: 3 cells give 3 * 200 + 2 * 24 + 2 * 60 = 768.
    const float width = cells * PANEL_CELL + (cells - 1) * PANEL_SPACING + 2 * PANEL_PADDING;
    engine::GameObject* object = CreateCentred(name, screen, {width, PANEL_HEIGHT});
    engine::RectTransform* rect = object->rectTransform();
    // Anchors and pivot move to the bottom middle together, so the position below is the gap
    // between the screen's bottom edge and the panel's.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, PANEL_MARGIN};
    AddPicture(object, "Art/Shell/panel_background");

    engine::GameObject* rowObject = CreateCentred("Row", object->transform(), {0, PANEL_CELL});
    auto* row = rowObject->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row->spacing = PANEL_SPACING;
    row->childAlignment = engine::ui::Alignment::MiddleCenter;
    row->SetEnabled(false);
    auto* panel = object->AddComponent<RiloCore::DragItemsPanel>();
    panel->SetHorizontalLayoutGroup(row);
    return panel;
}

engine::GameObject* CreateHandOverCover(engine::Transform* screen, float alpha) {
    engine::GameObject* cover = Farm::CreateFullScreen("Cover", screen);
    auto* image = cover->AddComponent<engine::ui::Image>();
    image->color = COVER_COLOUR;
    // Set after the colour, because the assignment above also copies COVER_COLOUR's alpha of 0.
    image->color.a = alpha;
    cover->SetActive(false);
    return cover;
}

}  // namespace Crops
