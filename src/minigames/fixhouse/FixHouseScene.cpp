#include "minigames/fixhouse/FixHouseScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/DragGameAutoPlayer.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "minigames/fixhouse/FixHouseDragDropItem.h"
#include "minigames/fixhouse/FixHouseDragDropManager.h"
#include "minigames/fixhouse/FixHouseDropZone.h"
#include "minigames/fixhouse/FixHouseFixEffect.h"
#include "minigames/fixhouse/FixHouseManager.h"

namespace FixHouse {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;

struct PartArt {
    const char* id;
    engine::Rect box;  // in house pixels from the picture's top-left corner, y down
    bool keepActive;
};

constexpr PartArt kParts[] = {
#include "minigames/fixhouse/FixHouseParts.inc"
};

constexpr Vector2 kHouseSize{1600, 780};
constexpr const char* kArt = "Art/FixHouse/";

// Sizes in reference units of the canvas (2048 x 945 landscape, 945 x 2048 upright). The playfield
// is fitted to cover the screen, so it is made wider (landscape) or taller (upright) than any screen
// of that orientation: the house stays whole, with room above it for the progress bar and below it
// for the panel.
struct Shape {
    Vector2 playfield;
    Vector2 housePlace;  // the house's centre from the playfield's
    Farm::ItemPanelShape panel;
};
constexpr Shape kLandscape{{3400, 1345}, {0, 90}, {900, 216, 24}};
// Upright the house stands low, on the meadow just above the panel.
constexpr Shape kUpright{{1720, 3900}, {0, -600}, {760, 204, 12}};

// How much of a bubble a thumbnail fills.
constexpr float kThumbnailInBubble = 0.72f;

Vector2 CentreOnHouse(const engine::Rect& box) {
    return {box.x + box.width / 2 - kHouseSize.x / 2, kHouseSize.y / 2 - (box.y + box.height / 2)};
}

FixHouseDropZone* BuildHole(Transform* house, const PartArt& art) {
    GameObject* object =
        CreateCentred(std::string("Hole ") + art.id, house, art.box.size(), CentreOnHouse(art.box));
    GameObject* picture = Farm::CreateFullScreen("Picture", object->transform());
    AddPicture(picture, std::string(kArt) + "hole_" + art.id)->raycastTarget =
        true;  // a tap shows which part fits
    auto* hole = object->AddComponent<FixHouseDropZone>();
    hole->SetID(art.id);
    hole->SetKeepActive(art.keepActive);
    hole->SetImage(picture);
    return hole;
}

FixHouseDragDropItem* BuildPart(Transform* row, const PartArt& art, float cell) {
    const Farm::BubbleItemParts parts = Farm::BuildBubbleItemParts(
        std::string("Part ") + art.id, row, cell, std::string(kArt) + "part_" + art.id, art.box.size());
    auto* part = parts.object->AddComponent<FixHouseDragDropItem>();
    part->SetID(art.id);
    Farm::SetUpBubbleItem(*part, parts, cell, art.box.size(), kThumbnailInBubble);
    return part;
}

// The hammer above the fitted part, knocking, and dust rising from it.
void BuildFixEffect(GameObject& root) {
    GameObject* hammer = CreateCentred("Hammer", root.transform(), {220, 220}, {90, 50});
    hammer->rectTransform()->pivot = {0.5f, 0.08f};
    AddPicture(hammer, std::string(kArt) + "hammer");

    engine::ParticleSettings settings;
    settings.emission.rateOverTime = 14;
    settings.emission.bursts = {{0, 8}};
    settings.startLifetime = {0.6f, 1.0f};
    settings.startSpeed = {60, 170};
    settings.startSize = {34, 64};
    settings.direction = 90;
    settings.spreadAngle = 160;
    settings.gravity = -30;
    settings.sizeAtDeath = 1.4f;
    settings.colorAtDeath = {1, 1, 1, 0};
    GameObject* dustObject = CreateCentred("Dust", root.transform(), {0, 0});
    auto* dust = dustObject->AddComponent<engine::ParticleSystem>(settings);
    dust->sprite = Farm::LoadSprite(std::string(kArt) + "dust");

    root.AddComponent<FixHouseFixEffect>()->SetParts(hammer, dust);
}

void BuildFixHouse(bool autoplay) {
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Farm::CreateBackground(screen->transform(), "selection_background");

    GameObject* playfield = CreateCentred("Playfield", screen->transform(), shape.playfield);
    GameObject* house = CreateCentred("House", playfield->transform(), kHouseSize, shape.housePlace);
    AddPicture(house, std::string(kArt) + "house");
    std::vector<RiloCore::ZoneBase*> holes;
    for (const PartArt& art : kParts) holes.push_back(BuildHole(house->transform(), art));
    GameObject* effects = Farm::CreateFullScreen("Effects", house->transform());

    RiloCore::DragItemsPanel* panel = Farm::BuildItemPanel(screen->transform(), shape.panel);
    Transform* row = panel->transform()->Find("Row");
    std::vector<RiloCore::GroupedDragItemBase*> parts;
    for (size_t i = 0; i < holes.size(); ++i) {
        FixHouseDragDropItem* part = BuildPart(row, kParts[i], shape.panel.cell);
        holes[i]->gameObject()->AddComponent<RiloCore::ZoneHint>()->SetItemHint(
            part->GetComponent<RiloCore::ItemHint>());
        parts.push_back(part);
    }
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());

    // The drag manager comes first on the object, so the parts are dealt before the controller
    // scales the playfield and, with it, the parts' big pictures.
    GameObject* managerObject = GameObject::Create("FixHouseManager", canvas->transform());
    auto* dragDropManager = managerObject->AddComponent<FixHouseDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(holes);
    dragDropManager->SetItems(parts);
    dragDropManager->SetFixEffect(std::make_shared<const engine::ObjectTemplate>(
                                      engine::ObjectTemplate{"FixEffect", true, BuildFixEffect}),
                                  effects->transform());
    auto* manager = managerObject->AddComponent<FixHouseManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetScreen(screen->rectTransform());
    manager->SetContent(playfield->transform());

    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<Farm::DragGameAutoPlayer>();
        player->AddDropManager(dragDropManager);
        player->SetClickBlocker(hud.clickBlocker);
    }
}

}  // namespace

void RegisterFixHouseScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::FixHouse, BuildFixHouse, autoplay);
}

}  // namespace FixHouse
