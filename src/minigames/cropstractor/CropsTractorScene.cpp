/*
 * Builds the tractor scene when the scene manager loads it. BuildTractorScene picks a layout for
 * the screen's orientation, then creates the canvas, background, vehicle, panel, HUD and cover,
 * and after them the manager object whose components are wired to them. BuildVehicle returns the
 * tractor with the trailer's drop zones, which go to the drop manager, while CropItem gives the
 * storage a template per theme. The layout is written as sizes and offsets in code, so several
 * numbers depend on one another.
 */
#include "minigames/cropstractor/CropsTractorScene.h"

#include <string>
#include <vector>

#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/GameHud.h"
#include "game/ShellCanvas.h"
#include "minigames/crops/CropsSceneParts.h"
#include "minigames/cropstractor/CropsTractorAutoPlayer.h"
#include "minigames/cropstractor/CropsTractorDragDropItem.h"
#include "minigames/cropstractor/CropsTractorDragDropManager.h"
#include "minigames/cropstractor/CropsTractorManager.h"
#include "minigames/cropstractor/CropsTractorStorageManager.h"
#include "minigames/cropstractor/CropsTractorTractor.h"

namespace CropsTractor {

namespace {

using Crops::CreateCentred;
using Crops::CreatePicture;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const char* const ART = "Art/Crops/Tractor/";

// The playfield in reference units; the road runs across its lower part, and the tractor parks in
// the middle with its trailer behind it.
struct Shape {
    Vector2 playfield;
    float road;    // the wheels' axle line
    float scale;   // of the whole vehicle
    float startX;  // off the screen to the right
};
constexpr Shape kLandscape{{2400, 945}, -80, 0.9f, 1400};
// The vehicle is 1160 units long before scaling and 1160 * 0.72 = 835 after, which fits the
// 945-wide playfield.
constexpr Shape kUpright{{945, 2300}, -200, 0.72f, 1250};

// The parts reach from the cabin's left edge, 0 - 240, to the trailer's right edge, 540 + 380 =
// 920, so their middle is at 340 and this shift brings it to the root's origin. Recompute it when
// a part at either end moves or changes size.
constexpr float VEHICLE_MIDDLE_X = -340;
constexpr Vector2 TRAILER_PLACE_SIZE{150, 150};
constexpr float TRAILER_PLACES_X[] = {340, 540, 740};
constexpr Vector2 CROP_SIZE{200, 220};
// Shared by the places and the crops, so no crop is tied to one particular place.
const char* const CROP_ID = "Harvest";

Transform* Wheel(Transform* parent, const char* art, float size, Vector2 at) {
    return CreatePicture(art, parent, std::string(ART) + art, {size, size}, at)->transform();
}

engine::ParticleSystem* Smoke(Transform* pipe) {
    // The offset of 60 is half the pipe's height of 120, which puts the source at the pipe's top
    // edge.
    GameObject* object = CreateCentred("Smoke", pipe, {40, 40}, {0, 60});
    engine::ParticleSettings settings;
    // In world space the puffs stay where they were released while the tractor drives on.
    settings.simulationSpace = engine::ParticleSettings::Space::World;
    // With lifetimes of 0.9 to 1.4 s, 8 a second keeps about 7 to 11 puffs alive.
    settings.emission.rateOverTime = 8;
    settings.startLifetime = {0.9f, 1.4f};
    settings.startSpeed = {60, 110};
    settings.startSize = {34, 50};
    settings.direction = 70;
    settings.spreadAngle = 15;
    settings.sizeAtDeath = 2.2f;
    settings.colorAtDeath = {1, 1, 1, 0};
    auto* smoke = object->AddComponent<engine::ParticleSystem>(settings);
    smoke->sprite = engine::Resources::Load<engine::Sprite>(std::string(ART) + "smoke");
    object->SetActive(false);
    return smoke;
}

struct Vehicle {
    CropsTractorTractor* tractor;
    std::vector<RiloCore::ZoneBase*> places;
};

// The tractor faces left; its trailer hangs on behind, to the right.
Vehicle BuildVehicle(Transform* content, const Shape& shape) {
    GameObject* root = CreateCentred("Tractor", content, {0, 0}, {shape.startX, shape.road});
    // Scaling the root scales the frame's offset and the parts with it, so the part sizes below
    // are the same in both layouts.
    root->transform()->SetLocalScale({shape.scale, shape.scale, 1});
    // The parts are laid out from the tractor's middle; the frame puts the whole vehicle's middle
    // where the tractor parks, so the trailer stays on even a narrow screen.
    Transform* at = CreateCentred("Frame", root->transform(), {0, 0}, {VEHICLE_MIDDLE_X, 0})->transform();

    GameObject* trailer = CreatePicture("Trailer", at, std::string(ART) + "trailer", {760, 190}, {540, 60});
    std::vector<Transform*> cartWheels{Wheel(at, "wheel_cart", 130, {420, 0}),
                                       Wheel(at, "wheel_cart", 130, {660, 0})};
    Vehicle vehicle;
    for (int k = 0; k < 3; ++k) {
        // The trailer's centre is at 540, so subtracting it turns the frame positions into -200, 0
        // and 200 relative to the trailer. Moving the trailer means changing both numbers.
        GameObject* object = CreateCentred("Place" + std::to_string(k), trailer->transform(),
                                           TRAILER_PLACE_SIZE, {TRAILER_PLACES_X[k] - 540, 120});
        GameObject* picture =
            CreatePicture("Picture", object->transform(), std::string(ART) + "place", TRAILER_PLACE_SIZE);
        auto* place = object->AddComponent<RiloCore::DropZone>();
        place->SetID(CROP_ID);
        place->SetImage(picture);
        vehicle.places.push_back(place);
    }

    GameObject* body = CreateCentred("Body", at, {0, 0});
    GameObject* pipe =
        CreatePicture("Pipe", body->transform(), std::string(ART) + "pipe", {50, 120}, {-110, 230});
    CreatePicture("Cabin", body->transform(), std::string(ART) + "tractor_body", {480, 290}, {0, 120});
    // Both kinds of tractor wheel end on one ground line: 40 - 140 = -100 for the big, -20 - 80 =
    // -100 for the small.
    std::vector<Transform*> bigWheels{Wheel(at, "wheel_big", 280, {120, 40})};
    std::vector<Transform*> smallWheels{Wheel(at, "wheel_small", 160, {-150, -20})};

    auto* tractor = root->AddComponent<CropsTractorTractor>();
    tractor->SetWheels(bigWheels, smallWheels, cartWheels);
    tractor->SetBody(body, pipe, Smoke(pipe->transform()));
    vehicle.tractor = tractor;
    return vehicle;
}

engine::ObjectTemplate CropItem(Crops::ThemeType theme) {
    // The theme is captured by value because the builder outlives this call.
    return {"Crop", true, [theme](GameObject& root) {
                root.rectTransform()->sizeDelta = {Crops::PANEL_CELL, Crops::PANEL_CELL};
                GameObject* bubble = CreatePicture("Bubble", root.transform(), "Art/Shell/bubble",
                                                   {Crops::PANEL_CELL, Crops::PANEL_CELL});
                // AddPicture turns hits off, so the item's pictures turn them on again, here and
                // below.
                bubble->GetComponent<engine::ui::Image>()->raycastTarget = true;
                // 0.7 of 200 by 220 is 140 by 154, which fits the 200-unit bubble.
                GameObject* thumb = CreatePicture("Thumb", bubble->transform(),
                                                  Crops::HarvestedCropPicture(theme), CROP_SIZE * 0.7f);
                GameObject* big =
                    CreatePicture("Big", root.transform(), Crops::HarvestedCropPicture(theme), CROP_SIZE);
                big->GetComponent<engine::ui::Image>()->raycastTarget = true;
                thumb->GetComponent<engine::ui::Image>()->raycastTarget = true;
                auto* item = root.AddComponent<CropsTractorDragDropItem>();
                item->SetID(CROP_ID);
                item->SetImages(bubble, big);
            }};
}

void BuildTractorScene(bool autoplay) {
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Crops::CreateBackground(screen->transform(), std::string(ART) + "road_background");
    GameObject* content = CreateCentred("Content", screen->transform(), shape.playfield);
    const Vehicle vehicle = BuildVehicle(content->transform(), shape);
    // One cell for each of the ITEMS_AMOUNT crops; keep the two equal.
    RiloCore::DragItemsPanel* panel = Crops::CreatePanel("CropPanel", screen->transform(), 3);
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = Crops::CreateHandOverCover(screen->transform(), 1);

    GameObject* managerObject = GameObject::Create("CropsTractorManager", canvas->transform());
    auto* dropManager = managerObject->AddComponent<CropsTractorDragDropManager>();
    dropManager->SetPanel(panel);
    dropManager->SetZones(vehicle.places);
    auto* storage = managerObject->AddComponent<CropsTractorStorageManager>();
    // Every theme gets a template, since Theme is set by another scene and can be any of them.
    for (int t = 0; t < Crops::THEME_COUNT; ++t)
        storage->SetTemplate(static_cast<Crops::ThemeType>(t), CropItem(static_cast<Crops::ThemeType>(t)));
    // Added after the two managers because its Awake looks them up on this object.
    auto* manager = managerObject->AddComponent<CropsTractorManager>();
    manager->SetHud(hud);
    manager->SetCover(cover);
    manager->SetTractor(vehicle.tractor);
    manager->SetClickBlocker(hud.clickBlocker);
    // The playfield is fitted to the screen from its own first step.
    auto* fit = content->AddComponent<RiloCore::FitContentToScreen>();
    fit->SetScreen(screen->rectTransform());

    if (autoplay) AddCropsTractorAutoPlayer(*dropManager, hud.clickBlocker);
}

}  // namespace

void RegisterCropsTractorScene(bool autoplay) {
    // Registration builds nothing yet; the lambda keeps its own copy of autoplay for when the
    // scene loads.
    engine::SceneManager::Register(CropsTractorManager::SCENE_NAME,
                                   [autoplay](engine::Scene&) { BuildTractorScene(autoplay); });
}

}  // namespace CropsTractor
