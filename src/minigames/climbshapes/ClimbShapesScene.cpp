/*
 * Lays out six hay stacks along one field, with a draggable piece for every hole, and adds the
 * chicks, the HUD and the managers that play three of the stacks. A table of holes drives the
 * building: each row that names a stack gives a drop zone and a piece with the same ID and group.
 * Stacks, walk paths and background targets all place stage g at g * kStretch, so a change of
 * spacing moves them together. The objects are built first and the managers wired last, because
 * these take pointers to what was built before.
 */
#include "minigames/climbshapes/ClimbShapesScene.h"

#include <array>
#include <string>
#include <vector>

#include "animation/MovingBackground.h"
#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "drag/DropZonesGroup.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "game/TroopScene.h"
#include "game/Walker.h"
#include "minigames/climbshapes/ClimbShapesDragDropItem.h"
#include "minigames/climbshapes/ClimbShapesDragDropManager.h"
#include "minigames/climbshapes/ClimbShapesManager.h"

namespace ClimbShapes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;

struct HoleArt {
    int stack;
    const char* shape;
    Vector2 place;  // the hole's centre from its stack's foot
};

// Rows are picked by their stack number, so stacks may be mixed; a number outside 0 to 5 matches
// no stack and its row is skipped. A shape may occur only once in a stack, as stack and shape
// together make the ID.
constexpr HoleArt kHoles[] = {
#include "minigames/climbshapes/ClimbShapesStacks.inc"
};

constexpr const char* kArt = "Art/ClimbShapes/";
// The pictures are looked up as stack_0 to stack_5, so a higher count needs more art and more rows
// in kHoles.
constexpr int kStacks = 6;
constexpr int kPlayed = ClimbShapesDragDropManager::VISIBLE_GROUPS_AMOUNT;

// The field's own units: stage g's stack stands with its foot at (g * kStretch, kFootY); the chicks
// walk on the grass at the stacks' foot.
constexpr float kStretch = 2400;
constexpr float kFootY = -300;
constexpr Vector2 kStackArt{860, 620};
// The stack's art ends 10 below its bales.
constexpr float kStackArtCentre = kStackArt.y / 2 - 10;
constexpr Vector2 kHoleSize{150, 150};
constexpr Vector2 kFieldArt{2400, 1000};
constexpr float kFieldTop = kFootY + 420;
constexpr float kDeepBottom = -3200;
constexpr engine::Color kGrassShade{0x3e / 255.0f, 0x9a / 255.0f, 0x3e / 255.0f, 1};

// The chicks wait left of a stack, so what must be seen is the stack and the waiting troop.
constexpr Vector2 kShown{1600, 700};
// For stage 0 the shown area runs from x -1050 to 550 and from y -340 to 360. That takes in the
// stack's art, whose top is at -300 + 610 = 310, and the waiting place at x -720.
constexpr Vector2 kShownCentre{-250, kFootY + 310};
constexpr float kRoomAtTop = 160;
constexpr float kRoomAtSides = 20;

// Over a stack: up the three steps of bales, down the other side; from the stack's foot.
constexpr std::array<Vector2, 7> kClimb{
    {{-560, 0}, {-350, 200}, {-210, 400}, {0, 600}, {210, 400}, {350, 200}, {560, 0}}};

// The troop walks in from the left in single file.
constexpr float kChickScale = 0.7f;
// Far left of the shown area's edge at -1050, so the troop has a way to walk before it reaches the
// first stack.
constexpr float kChickStartX = -2900;
constexpr float kChickSpacing = 75;
// Five chicks, a little apart in depth.
constexpr std::array<float, 5> kChickDepth{0, 14, -6, 18, -4};
constexpr float kDelayBetweenChicks = 0.45f;
// Measured from a stack's foot: 160 to the left of the climb's first point at -560.
constexpr float kWaitX = -720;
// Comes to 2400 * 2 + 3600 = 8400, which is 3600 past the foot of the last played stack at 4800.
constexpr float kWalkOffX = kStretch * (kPlayed - 1) + 3600;

constexpr Farm::ItemPanelShape kLandscapePanel{1000, 200, 24};
constexpr Farm::ItemPanelShape kUprightPanel{900, 190, 12};
constexpr float kThumbnailInBubble = 0.7f;

// The ground runs from -6000 to 8400 + 2400 = 10800, so it reaches beyond both the troop's start
// at -2900 and its exit at 8400.
void BuildField(Transform* landscape) {
    Farm::BuildGround(landscape, {std::string(kArt) + "field", kFieldArt, kFieldTop, -kStretch * 2.5f,
                                  kWalkOffX + kStretch, kDeepBottom, kGrassShade});
}

// Holes and pieces are filled in step: the same index in both lists means the same ID. The sets
// are in stack order.
struct Stacks {
    std::vector<RiloCore::DropZonesGroup*> sets;
    std::vector<RiloCore::ZoneBase*> holes;
    std::vector<RiloCore::GroupedDragItemBase*> pieces;
};

// The scene's first sets stand at the stages' places; the rest wait beyond the last until a play
// takes them.
GameObject* BuildStack(Transform* landscape, int i) {
    // The stack object has no size and sits at the foot, so its children's places, such as those
    // in kHoles, count from the foot.
    GameObject* stack =
        CreateCentred("Stack " + std::to_string(i), landscape, {0, 0}, {i * kStretch, kFootY});
    // Centred 300 above the foot, the 620 high art covers -10 to 610, which puts the bottom of the
    // bales on the foot line.
    GameObject* picture = CreateCentred("Picture", stack->transform(), kStackArt, {0, kStackArtCentre});
    AddPicture(picture, std::string(kArt) + "stack_" + std::to_string(i));
    return stack;
}

// The zone sits on the hole's own object and the picture on a child that fills it, so the picture
// can fade without the zone.
RiloCore::DropZone* BuildHole(Transform* stack, const HoleArt& art, const std::string& id, int group) {
    GameObject* object = CreateCentred("Hole " + id, stack, kHoleSize, art.place);
    GameObject* picture = Farm::CreateFullScreen("Picture", object->transform());
    // A tap on the hole shows which piece fits.
    AddPicture(picture, std::string(kArt) + "hole_" + art.shape)->raycastTarget = true;
    auto* hole = object->AddComponent<RiloCore::DropZone>();
    hole->SetID(id);
    hole->SetGroup(group);
    hole->SetImage(picture);
    return hole;
}

// The piece gets the same kHoleSize as its hole; changing the size for one of them alone would
// spoil the fit. The cell is the panel's and sizes the bubble.
ClimbShapesDragDropItem* BuildPiece(Transform* row, const HoleArt& art, const std::string& id, int group,
                                    float cell) {
    const Farm::BubbleItemParts parts = Farm::BuildBubbleItemParts(
        "Piece " + id, row, cell, std::string(kArt) + "piece_" + art.shape, kHoleSize);
    auto* piece = parts.object->AddComponent<ClimbShapesDragDropItem>();
    piece->SetID(id);
    piece->SetGroup(group);
    Farm::SetUpBubbleItem(*piece, parts, cell, kHoleSize, kThumbnailInBubble);
    return piece;
}

Stacks BuildStacks(Transform* landscape, Transform* row, float cell) {
    Stacks stacks;
    for (int i = 0; i < kStacks; ++i) {
        GameObject* stack = BuildStack(landscape, i);
        // Stacks 3 to 5 start in group 0 along with stack 0. Matching does not suffer from the
        // shared number, since the IDs differ from stack to stack.
        const int group = i < kPlayed ? i : 0;
        std::vector<RiloCore::DropZone*> holes;
        for (const HoleArt& art : kHoles) {
            if (art.stack != i) continue;
            // One ID per hole of the whole scene: a stack's pieces never fit another stack.
            const std::string id = "stack" + std::to_string(i) + "_" + art.shape;
            RiloCore::DropZone* hole = BuildHole(stack->transform(), art, id, group);
            ClimbShapesDragDropItem* piece = BuildPiece(row, art, id, group, cell);
            // Links the hole to the hint of its own piece, so the piece has to be built first.
            hole->gameObject()->AddComponent<RiloCore::ZoneHint>()->SetItemHint(
                piece->GetComponent<RiloCore::ItemHint>());
            holes.push_back(hole);
            stacks.holes.push_back(hole);
            stacks.pieces.push_back(piece);
        }
        // Added once the stack's holes are all collected. The first three sets are the ones that
        // stand at the stage places.
        auto* set = stack->AddComponent<RiloCore::DropZonesGroup>();
        set->SetDropZones(holes);
        stacks.sets.push_back(set);
    }
    return stacks;
}

// The walk-in to the first stack, then one path per stage: over its stack and on to the next, or off
// the field.
std::vector<Transform*> BuildPaths(Transform* landscape, Transform** walkIn) {
    *walkIn = Farm::BuildWalkPath(landscape, "WalkIn", {{kWaitX, kFootY}});
    // One path for each played stage, in stage order, which is also the order of the background
    // targets.
    std::vector<Transform*> stages;
    for (int g = 0; g < kPlayed; ++g) {
        const float x = g * kStretch;
        std::vector<Vector2> points;
        for (const Vector2& step : kClimb) points.push_back({x + step.x, kFootY + step.y});
        // Each path ends where the next climb is awaited: for stage 0 at 0 + 2400 - 720 = 1680,
        // left of the stack at 2400. The last stage has no next stack and ends at 8400.
        points.push_back({g + 1 < kPlayed ? x + kStretch + kWaitX : kWalkOffX, kFootY});
        stages.push_back(Farm::BuildWalkPath(landscape, "Path " + std::to_string(g), points));
    }
    return stages;
}

// Runs from the canvas inward: sky, field, panel, stacks, chicks, then HUD and managers. The panel
// comes before the stacks because the pieces are placed in its row.
void BuildClimbShapes(bool autoplay) {
    // The orientation is read once, while the scene is being built. Panel and pieces both take
    // their measures from this one shape, so the cells agree.
    const Farm::ItemPanelShape& panelShape = RiloCore::Utils::IsPortrait() ? kUprightPanel : kLandscapePanel;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Farm::CreateSky(screen->transform());

    GameObject* stage = Farm::CreateFullScreen("Stage", screen->transform());
    GameObject* landscape = CreateCentred("Landscape", stage->transform(), {0, 0});
    BuildField(landscape->transform());
    RiloCore::DragItemsPanel* panel = Farm::BuildItemPanel(screen->transform(), panelShape);
    const Stacks stacks =
        BuildStacks(landscape->transform(), panel->transform()->Find("Row"), panelShape.cell);
    Transform* walkIn = nullptr;
    const std::vector<Transform*> paths = BuildPaths(landscape->transform(), &walkIn);
    const std::vector<Farm::Walker*> walkers = Farm::BuildChickTroop(
        landscape->transform(),
        {kChickStartX, kFootY, kChickSpacing, kChickScale, {kChickDepth.begin(), kChickDepth.end()}});
    std::vector<engine::RectTransform*> targets;
    // The targets' centres lie at x -250, 2150 and 4550, each 250 left of its stack so that the
    // waiting troop is in view too.
    for (int g = 0; g < kPlayed; ++g)
        targets.push_back(CreateCentred("Target " + std::to_string(g), landscape->transform(), kShown,
                                        {g * kStretch + kShownCentre.x, kShownCentre.y})
                              ->rectTransform());
    auto* background = landscape->AddComponent<RiloCore::MovingBackground>();
    background->SetParent(stage->rectTransform());
    background->SetTargets(targets);

    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = Farm::BuildHandOverCover(screen->transform());

    GameObject* managerObject = GameObject::Create("ClimbShapesManager", canvas->transform());
    auto* dragDropManager = managerObject->AddComponent<ClimbShapesDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(stacks.holes);
    dragDropManager->SetItems(stacks.pieces);
    dragDropManager->SetDropZonesGroups(stacks.sets);
    auto* walkersManager = Farm::AddTroopManager(*managerObject, walkers, walkIn, paths, kDelayBetweenChicks);
    // Its Awake looks for the drag manager on this same object and hands it to the stage set-up,
    // so it would pass on null if the two were on different objects.
    auto* manager = managerObject->AddComponent<ClimbShapesManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetMovingBackground(background);
    manager->SetScreen(screen->rectTransform());
    // The third value keeps the item panel's height plus a margin above and below it free of the
    // shown area.
    manager->SetRoom(
        {kShown, kRoomAtTop, Farm::ITEM_PANEL_HEIGHT + 2 * Farm::ITEM_PANEL_MARGIN, kRoomAtSides});
    manager->SetCover(cover);

    if (autoplay) {
        Farm::AddTroopPlayer(dragDropManager, hud.clickBlocker, walkersManager);
    }
}

}  // namespace

void RegisterClimbShapesScene(bool autoplay) {
    // Only hands over the builder; BuildClimbShapes itself runs when the scene is loaded.
    Farm::RegisterGameScene(Farm::GameType::ClimbShapes, BuildClimbShapes, autoplay);
}

}  // namespace ClimbShapes
