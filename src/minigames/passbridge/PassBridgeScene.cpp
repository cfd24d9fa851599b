#include "minigames/passbridge/PassBridgeScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "game/TroopScene.h"
#include "game/Walker.h"
#include "minigames/passbridge/PassBridgeDragDropItem.h"
#include "minigames/passbridge/PassBridgeDragDropManager.h"
#include "minigames/passbridge/PassBridgeDropZone.h"
#include "minigames/passbridge/PassBridgeFixEffect.h"
#include "minigames/passbridge/PassBridgeManager.h"

namespace PassBridge {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The landscape is laid out in its own units: stretch g of the way (a bank, a stream with its bridge,
// a bank) is centred at x = g * kStretch; the path along the banks and over the decks is at y = kPathY.
constexpr int kBridges = 3;
constexpr float kStretch = 2000;
constexpr float kPathY = -150;
constexpr Vector2 kStretchArt{2000, 800};
constexpr Vector2 kBankArt{1000, 800};
// How far below the top of the land's art its path is drawn.
constexpr float kPathInArt = 500;
constexpr float kArtTop = kPathY + kPathInArt;
// The art ends here; below it the grass and the stream go on in plain colour, far enough for the
// tallest screens.
constexpr float kDeepBottom = -2000;
constexpr float kStreamHalfWidth = 460;

// The part of a stretch that covers the screen, centred a little below the path's height, and how the
// troop gathers before a bridge: where its middle stops, from the bridge's middle, and how far apart
// the chicks walk in (upright screens show less of the bank, so the troop huddles closer).
struct Shape {
    Vector2 view;
    float viewY;
    float panelWidth;
    float waitX;
    float chickSpacing;
};
constexpr Shape kLandscape{{2000, 1050}, -200, 900, -640, 75};
constexpr Shape kUpright{{1250, 2600}, 100, 860, -590, 40};

// The bridge: its art and where its gaps are, from the middle of its deck's top.
constexpr Vector2 kBridgeArt{1000, 460};
constexpr float kBridgeArtCentreY = -100;
constexpr float kPlankHeight = 110;
constexpr float kPlankY = -kPlankHeight / 2;
constexpr float kDeckHalfWidth = 450;
struct Gap {
    BridgePartType type;
    float width;
    float rightX;  // the gap on the right half; the left one mirrors it
};
constexpr std::array<Gap, 2> kGaps{{{BridgePartType::A, 180, 360}, {BridgePartType::B, 150, 75}}};
const std::vector<std::string> kDesigns{"red", "blue", "green", "yellow", "purple", "orange", "pink", "wood"};

// The troop: five chicks walking in from the left in single file, each spreading into its place of
// the formation when it stops.
constexpr int kChicks = 5;
constexpr float kChickScale = 0.75f;
constexpr float kChickStartX = -2900;
constexpr std::array<float, kChicks> kChickDepth{0, 14, -6, 18, -4};
constexpr float kDelayBetweenChicks = 0.45f;
constexpr float kWalkOffX = 6400;

// The panel.
constexpr float kRowHeight = kPlankHeight;
constexpr float kRowSpacing = 40;

constexpr engine::Color kGrassShade{0x3e / 255.0f, 0x9a / 255.0f, 0x3e / 255.0f, 1};
constexpr engine::Color kDeepWater{0x3f / 255.0f, 0x9f / 255.0f, 0xd4 / 255.0f, 1};

GameObject* Place(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    return Farm::CreateCentred(name, parent, size, position);
}

engine::ui::Image* Picture(const std::string& name, Transform* parent, const std::string& art, Vector2 size,
                           Vector2 position) {
    return Farm::AddPicture(Farm::CreateCentred(name, parent, size, position), "Art/PassBridge/" + art);
}

void Colour(const std::string& name, Transform* parent, engine::Color colour, float left, float right,
            float top, float bottom) {
    auto* image = Place(name, parent, {right - left, top - bottom}, {(left + right) / 2, (top + bottom) / 2})
                      ->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = false;
}

// The land from the left bank before the first bridge to the land after the last, in plain colour
// below the art.
void BuildLand(Transform* landscape) {
    const float artBottom = kArtTop - kStretchArt.y;
    const float artCentreY = kArtTop - kStretchArt.y / 2;
    Colour("DeepGrass", landscape, kGrassShade, -4000, kWalkOffX + 1100, artBottom + 2, kDeepBottom);
    for (float x : {-3500.0f, -2500.0f, -1500.0f, kBridges * kStretch - 500, kBridges * kStretch + 500,
                    kBridges * kStretch + 1500})
        Picture("Bank", landscape, "bank", kBankArt, {x, artCentreY});
    for (int g = 0; g < kBridges; ++g) {
        const float x = g * kStretch;
        Colour("DeepStream", landscape, kDeepWater, x - kStreamHalfWidth, x + kStreamHalfWidth, artBottom + 2,
               kDeepBottom);
        Picture("Stretch " + std::to_string(g), landscape, "section", kStretchArt, {x, artCentreY});
    }
}

// A bridge of the way, its deck's top at its origin; the deal moves its gaps under it.
Transform* BuildBridge(Transform* landscape, int g) {
    GameObject* bridge = Place("Bridge " + std::to_string(g), landscape, {0, 0}, {g * kStretch, kPathY});
    Picture("Picture", bridge->transform(), "bridge", kBridgeArt, {0, kBridgeArtCentreY});
    return bridge->transform();
}

struct Planks {
    std::vector<RiloCore::ZoneBase*> zones;
    std::vector<RiloCore::GroupedDragItemBase*> items;
};

// Every design's gaps and planks of both kinds; the deal picks twelve of each.
void BuildGapsAndPlanks(Transform* gapsHolder, Transform* row, Planks& planks) {
    for (const std::string& design : kDesigns) {
        for (const Gap& gap : kGaps) {
            const std::string id = design + std::string(SuffixOf(gap.type));
            const Vector2 size{gap.width, kPlankHeight};

            GameObject* zoneObject = Place("Gap " + id, gapsHolder, size, {});
            auto* picture = Picture("Picture", zoneObject->transform(), "gap_" + id, size, {});
            auto* zone = zoneObject->AddComponent<PassBridgeDropZone>();
            zone->SetID(id);
            zone->SetType(gap.type);
            zone->SetImage(picture->gameObject());
            // Measured from the bridge's origin (the deck's top) to the gap's middle.
            zone->SetPositions({-gap.rightX, kPlankY}, {gap.rightX, kPlankY});
            planks.zones.push_back(zone);

            GameObject* plankObject = Place("Plank " + id, row, size, {});
            auto* plankPicture = Picture("Picture", plankObject->transform(), "plank_" + id, size, {});
            plankPicture->raycastTarget = true;
            auto* plank = plankObject->AddComponent<PassBridgeDragDropItem>();
            plank->SetID(id);
            plank->SetType(gap.type);
            plank->SetImages(nullptr, plankPicture->gameObject());
            planks.items.push_back(plank);
        }
    }
}

// The path holders: the walk-in, then one per bridge (over it and on to the next, or off the land).
struct Paths {
    Transform* walkIn;
    std::vector<Transform*> stages;
};

// Points along the path's line, at the given x.
Transform* BuildPath(Transform* landscape, const std::string& name, const std::vector<float>& xs) {
    std::vector<Vector2> points;
    for (const float x : xs) points.push_back({x, kPathY});
    return Farm::BuildWalkPath(landscape, name, points);
}

Paths BuildPaths(Transform* landscape, const Shape& shape) {
    Paths paths{BuildPath(landscape, "WalkIn", {shape.waitX}), {}};
    for (int g = 0; g < kBridges; ++g) {
        const float x = g * kStretch;
        const float end = g + 1 < kBridges ? x + kStretch + shape.waitX : kWalkOffX;
        paths.stages.push_back(
            BuildPath(landscape, "Path " + std::to_string(g), {x - kDeckHalfWidth, x + kDeckHalfWidth, end}));
    }
    return paths;
}

// The marked places of the landscape: where each bridge's stretch is brought to the screen's middle.
std::vector<engine::RectTransform*> BuildTargets(Transform* landscape, const Shape& shape) {
    std::vector<engine::RectTransform*> targets;
    for (int g = 0; g < kBridges; ++g)
        targets.push_back(
            Place("Target " + std::to_string(g), landscape, shape.view, {g * kStretch, shape.viewY})
                ->rectTransform());
    return targets;
}

void BuildPassBridge(bool autoplay) {
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Farm::CreateSky(screen->transform());

    GameObject* stage = Farm::CreateFullScreen("Stage", screen->transform());
    GameObject* landscape = Place("Landscape", stage->transform(), {0, 0}, {});
    BuildLand(landscape->transform());
    std::vector<Transform*> bridges;
    for (int g = 0; g < kBridges; ++g) bridges.push_back(BuildBridge(landscape->transform(), g));
    GameObject* gaps = Place("Gaps", landscape->transform(), {0, 0}, {});
    const Paths paths = BuildPaths(landscape->transform(), shape);
    const std::vector<Farm::Walker*> walkers = Farm::BuildChickTroop(
        landscape->transform(),
        {kChickStartX, kPathY, shape.chickSpacing, kChickScale, {kChickDepth.begin(), kChickDepth.end()}});
    auto* background = landscape->AddComponent<RiloCore::MovingBackground>();
    background->SetParent(stage->rectTransform());
    background->SetTargets(BuildTargets(landscape->transform(), shape));
    background->SetScaleForScreen(true);
    background->SetOnlyMoveOnXAxis(false);

    RiloCore::DragItemsPanel* panel =
        Farm::BuildItemPanel(screen->transform(), {shape.panelWidth, kRowHeight, kRowSpacing});
    Planks planks;
    BuildGapsAndPlanks(gaps->transform(), panel->horizontalLayoutGroup()->transform(), planks);
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = Farm::BuildHandOverCover(screen->transform());

    GameObject* managerObject = GameObject::Create("PassBridgeManager", canvas->transform());
    auto* dragDropManager = managerObject->AddComponent<PassBridgeDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(planks.zones);
    dragDropManager->SetItems(planks.items);
    dragDropManager->SetBridges(bridges);
    auto* walkersManager =
        Farm::AddTroopManager(*managerObject, walkers, paths.walkIn, paths.stages, kDelayBetweenChicks);
    auto* manager = managerObject->AddComponent<PassBridgeManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetMovingBackground(background);
    manager->SetCover(cover);

    if (autoplay) {
        Farm::AddTroopPlayer(dragDropManager, hud.clickBlocker, walkersManager);
    }
}

}  // namespace

void RegisterPassBridgeScene(bool autoplay) {
    PassBridgeFixEffect::Register();
    Farm::RegisterGameScene(Farm::GameType::PassBridge, BuildPassBridge, autoplay);
}

}  // namespace PassBridge
