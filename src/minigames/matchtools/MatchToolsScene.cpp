/*
 * Builds the scene in code: a wide landscape with the walls side by side, a shape on a wall and a
 * tool in the panel for each entry of kTools, then the HUD, the managers and, on request, the
 * automatic player. The landscape moves as one piece under a full-screen stage, and one target per
 * wall tells the background what to bring into view. An entry's wall number serves as index into
 * the walls, as drag group and as target index, so these must stay in step.
 */
#include "minigames/matchtools/MatchToolsScene.h"

#include <string>
#include <vector>

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/DragGameAutoPlayer.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "game/TroopScene.h"
#include "minigames/matchtools/MatchToolsDragDropItem.h"
#include "minigames/matchtools/MatchToolsDragDropManager.h"
#include "minigames/matchtools/MatchToolsManager.h"

namespace MatchTools {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;

// One entry makes both a shape and a tool. The id becomes the ID of both and part of both picture
// names, and the size is used for both. The wall must lie from 0 to kWalls - 1, because it indexes
// the list of walls without a check.
struct ToolArt {
    const char* id;
    int wall;
    Vector2 size;
    Vector2 place;  // the tool's centre from its wall's board centre
};

constexpr ToolArt kTools[] = {
#include "minigames/matchtools/MatchToolsWalls.inc"
};

constexpr const char* kArt = "Art/MatchTools/";
constexpr int kWalls = 3;

// The landscape's own units: wall g's board is centred at (g * kWallSpacing, 0), on posts in the
// meadow; a slide from one wall to the next passes a stretch of empty meadow.
constexpr float kWallSpacing = 2400;
// With its centre at -60 the art reaches from 330 down to -450, so its top 660 units lie evenly
// about the wall's origin, from 330 to -330.
constexpr Vector2 kWallArt{1400, 780};
// The board is the art's top 660; the posts hang below it.
constexpr float kWallArtCentreY = -60;
constexpr Vector2 kMeadowArt{2400, 1000};
constexpr float kMeadowTop = 50;
// Below the meadow's art the grass goes on in plain colour, far enough for the tallest screens.
constexpr float kDeepBottom = -3000;
constexpr engine::Color kGrassShade{0x3e / 255.0f, 0x9a / 255.0f, 0x3e / 255.0f, 1};

// The board with a little margin is what must be seen whole.
constexpr Vector2 kShownWall{1440, 690};
constexpr float kRoomAtTop = 160;
constexpr float kRoomAtSides = 20;

constexpr Farm::ItemPanelShape kLandscapePanel{1100, 216, 24};
constexpr Farm::ItemPanelShape kUprightPanel{920, 196, 12};
// How much of a bubble a thumbnail fills.
constexpr float kThumbnailInBubble = 0.78f;

// The ground runs from -3600 to 8400, which is 3600 units beyond the centres of the first wall (0)
// and the last (4800), so grass remains at both sides when an end wall is in view.
void BuildMeadow(Transform* landscape) {
    Farm::BuildGround(landscape, {std::string(kArt) + "meadow", kMeadowArt, kMeadowTop, -kWallSpacing * 1.5f,
                                  kWallSpacing * (kWalls + 0.5f), kDeepBottom, kGrassShade});
}

// The wall is an empty point at the board's centre, and the picture is a child shifted down from
// it. Shapes parented to the returned transform can therefore use their place as it is, without
// allowing for the posts.
Transform* BuildWall(Transform* landscape, int g) {
    GameObject* wall = CreateCentred("Wall " + std::to_string(g), landscape, {0, 0}, {g * kWallSpacing, 0});
    GameObject* picture = CreateCentred("Picture", wall->transform(), kWallArt, {0, kWallArtCentreY});
    AddPicture(picture, std::string(kArt) + "wall_" + std::to_string(g));
    return wall->transform();
}

// The zone sits on the outer object and is handed the child picture as its image. Its ID and group
// come from the same entry as the tool's, which is what pairs the two.
RiloCore::DropZone* BuildShape(Transform* wall, const ToolArt& art) {
    GameObject* object = CreateCentred(std::string("Shape ") + art.id, wall, art.size, art.place);
    GameObject* picture = Farm::CreateFullScreen("Picture", object->transform());
    // A tap on the shape shows which tool hangs there.
    AddPicture(picture, std::string(kArt) + "shape_" + art.id)->raycastTarget = true;
    auto* zone = object->AddComponent<RiloCore::DropZone>();
    zone->SetID(art.id);
    zone->SetGroup(art.wall);
    zone->SetImage(picture);
    return zone;
}

MatchToolsDragDropItem* BuildTool(Transform* row, const ToolArt& art, float cell) {
    const Farm::BubbleItemParts parts = Farm::BuildBubbleItemParts(
        std::string("Tool ") + art.id, row, cell, std::string(kArt) + "tool_" + art.id, art.size);
    auto* tool = parts.object->AddComponent<MatchToolsDragDropItem>();
    tool->SetID(art.id);
    tool->SetGroup(art.wall);
    Farm::SetUpBubbleItem(*tool, parts, cell, art.size, kThumbnailInBubble);
    return tool;
}

void BuildMatchTools(bool autoplay) {
    // The orientation is read once, while the scene is built. The chosen shape also supplies the
    // cell size for the tools, so the panel and its bubbles match.
    const Farm::ItemPanelShape& panelShape = RiloCore::Utils::IsPortrait() ? kUprightPanel : kLandscapePanel;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    // The sky hangs from the screen and not from the landscape, so it stays still while the walls
    // slide past.
    Farm::CreateSky(screen->transform());

    GameObject* stage = Farm::CreateFullScreen("Stage", screen->transform());
    GameObject* landscape = CreateCentred("Landscape", stage->transform(), {0, 0});
    BuildMeadow(landscape->transform());
    std::vector<Transform*> walls;
    std::vector<engine::RectTransform*> targets;
    for (int g = 0; g < kWalls; ++g) {
        walls.push_back(BuildWall(landscape->transform(), g));
        // The target shares its wall's centre but is a little larger than the board: 1440 against
        // 1400 across and 690 against 660 in height, which leaves 20 units at each side and 15
        // above and below.
        targets.push_back(CreateCentred("Target " + std::to_string(g), landscape->transform(), kShownWall,
                                        {g * kWallSpacing, 0})
                              ->rectTransform());
    }
    auto* background = landscape->AddComponent<RiloCore::MovingBackground>();
    background->SetParent(stage->rectTransform());
    background->SetTargets(targets);

    RiloCore::DragItemsPanel* panel = Farm::BuildItemPanel(screen->transform(), panelShape);
    Transform* row = panel->transform()->Find("Row");
    std::vector<RiloCore::ZoneBase*> shapes;
    std::vector<RiloCore::GroupedDragItemBase*> tools;
    for (const ToolArt& art : kTools) {
        RiloCore::DropZone* shape = BuildShape(walls[art.wall], art);
        MatchToolsDragDropItem* tool = BuildTool(row, art, panelShape.cell);
        // The hint is looked up on the finished tool, so BuildTool has to come before this link
        // from the shape to its own tool.
        shape->gameObject()->AddComponent<RiloCore::ZoneHint>()->SetItemHint(
            tool->GetComponent<RiloCore::ItemHint>());
        shapes.push_back(shape);
        tools.push_back(tool);
    }
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());

    GameObject* managerObject = GameObject::Create("MatchToolsManager", canvas->transform());
    // Added ahead of the controller because the controller's Awake looks for this component on the
    // same object and gives up its subscription if it is not there.
    auto* dragDropManager = managerObject->AddComponent<MatchToolsDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(shapes);
    dragDropManager->SetItems(tools);
    auto* manager = managerObject->AddComponent<MatchToolsManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetMovingBackground(background);
    manager->SetScreen(screen->rectTransform());
    // The room kept at the bottom is the panel's height plus two margins, one below the panel and
    // one between it and the wall.
    manager->SetRoom(
        {kShownWall, kRoomAtTop, Farm::ITEM_PANEL_HEIGHT + 2 * Farm::ITEM_PANEL_MARGIN, kRoomAtSides});

    // The player works through the same drag manager as a person would, and gets the same click
    // blocker that the controller raises during a slide.
    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<Farm::DragGameAutoPlayer>();
        player->AddDropManager(dragDropManager);
        player->SetClickBlocker(hud.clickBlocker);
    }
}

}  // namespace

void RegisterMatchToolsScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::MatchTools, BuildMatchTools, autoplay);
}

}  // namespace MatchTools
