#include "minigames/fixtractor/FixTractorScene.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/DragGameAutoPlayer.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"
#include "minigames/fixtractor/FixTractorFadingZone.h"
#include "minigames/fixtractor/FixTractorLayout.h"
#include "minigames/fixtractor/FixTractorManager.h"
#include "minigames/fixtractor/FixTractorTool.h"

namespace FixTractor {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;
using Farm::LoadSprite;
using Tool = FixTractorLayout::Tool;

// Sizes in reference units of the canvas (2048 x 945 landscape, 945 x 2048 upright), and of the
// playfield, which is in tractor pixels.
//
// The playfield is fitted to cover the screen, so it is made wider (landscape) or taller (upright)
// than any screen of that orientation: the covering then comes from the other side, and the tractor
// stays whole, with room above it for the progress bar and below it for the panel.
struct Shape {
    Vector2 playfield;
    Vector2 tractorPlace;  // the tractor's centre from the playfield's
    Vector2 yardSize;      // the yard's own size, scaled to cover the playfield
    Vector2 yardPlace;     // the yard's centre from the playfield's, so that the wheels are on its grass
    Farm::ItemPanelShape panel;
};
constexpr Shape kLandscape{{3800, 1720}, {0, 90}, {2048, 945}, {0, 0}, {1160, 216, 24}};
constexpr Shape kUpright{{1700, 3600}, {0, -400}, {945, 2400}, {0, -320}, {940, 204, 12}};

// How much of a bubble a thumbnail fills.
constexpr float kThumbnailInBubble = 0.68f;

// Tools are drawn this much bigger than their pictures' own size, so that a small hand finds them.
constexpr float kToolScale = 1.3f;
// A tool's collider: a square around its working end, in tool pixels.
constexpr float kToolColliderSide = 90;
// Where a tool sits from the finger that holds it: this share of the way from its handle to its
// working end, so the finger is on the handle and the working end shows ahead of it.
constexpr float kGripShare = 0.6f;

GameObject* CreatePicture(const std::string& name, Transform* parent, const std::string& path, Vector2 size,
                          Vector2 position = {}) {
    GameObject* object = CreateCentred(name, parent, size, position);
    AddPicture(object, path);
    return object;
}

// The centre of a box in tractor pixels, as a child of the tractor sees it.
Vector2 CentreOnTractor(const FixTractorLayout& layout, const engine::Rect& box) {
    return layout.FromTractorCentre(box.center());
}

// A point in tractor pixels as a child of the box's object sees it.
Vector2 PointInBox(const engine::Rect& box, Vector2 point) {
    return {point.x - box.center().x, box.center().y - point.y};
}

RiloCore::DragItemsPanel* BuildPanel(const std::string& name, Transform* screen, const Shape& shape) {
    RiloCore::DragItemsPanel* panel = Farm::BuildItemPanel(screen, shape.panel);
    panel->gameObject()->SetName(name);
    return panel;
}

GameObject* BuildBubble(Transform* parent, float cell) {
    GameObject* bubble = CreateCentred("Bubble", parent, {cell, cell});
    bubble->AddComponent<engine::ui::Image>()->sprite = LoadSprite("Art/Shell/bubble");
    return bubble;
}

struct Parts {
    std::vector<RiloCore::ZoneBase*> holes;
    std::vector<RiloCore::GroupedDragItemBase*> parts;
};

// A part waits in the panel row as a bubble-sized cell with its bubble behind its picture; fitted, it
// shows the picture at the tractor's scale over its hole.
Parts BuildParts(Transform* tractor, Transform* row, const FixTractorLayout& layout, float cell) {
    Parts built;
    for (const FixTractorLayout::Part& art : layout.parts) {
        GameObject* holeObject =
            CreateCentred("Hole " + art.id, tractor, art.bounds.size(), CentreOnTractor(layout, art.bounds));
        GameObject* picture = Farm::CreateFullScreen("Picture", holeObject->transform());
        AddPicture(picture, art.holePicture)->raycastTarget = true;  // a tap shows which part fits
        auto* hole = holeObject->AddComponent<RiloCore::DropZone>();
        hole->SetID(art.id);
        hole->SetImage(picture);

        GameObject* partObject = CreateCentred("Part " + art.id, row, {cell, cell});
        // Before the part's drag component: a grab ends the wiggle before the part records its start.
        auto* hint = partObject->AddComponent<RiloCore::ItemHint>();
        holeObject->AddComponent<RiloCore::ZoneHint>()->SetItemHint(hint);
        GameObject* bubble = BuildBubble(partObject->transform(), cell);
        GameObject* big =
            CreatePicture("Picture", partObject->transform(), art.partPicture, art.bounds.size());
        auto* part = partObject->AddComponent<FixTractorDragDropItem>();
        part->SetID(art.id);
        part->SetImages(nullptr, big);
        part->SetBubble(bubble);
        part->SetHoldsToolPlace(art.toolPlace);
        part->SetThumbScale(cell * kThumbnailInBubble / std::max(art.bounds.width, art.bounds.height));
        built.holes.push_back(hole);
        built.parts.push_back(part);
    }
    return built;
}

const char* ToolID(Tool tool) {
    switch (tool) {
        case Tool::ScrewDriver:
            return "screwdriver";
        case Tool::PaintBrush:
            return "brush";
        case Tool::WheelPump:
            return "pump";
    }
    return "";
}

int ToolGroup(const FixTractorLayout& layout, Tool tool) {
    for (const FixTractorLayout::ToolArt& art : layout.tools) {
        if (art.tool == tool) return art.group;
    }
    return RiloCore::DragManagerBase::NOT_USED_GROUP;
}

RiloCore::ActionZoneBase* AddPlaceComponent(GameObject* object, Tool tool, GameObject* look) {
    switch (tool) {
        case Tool::ScrewDriver: {
            auto* screw = object->AddComponent<FixTractorZoneToScrew>();
            screw->SetImage(look);
            return screw;
        }
        case Tool::PaintBrush: {
            auto* patch = object->AddComponent<FixTractorZoneToPaint>();
            patch->SetImage(look);
            return patch;
        }
        case Tool::WheelPump:
            return object->AddComponent<FixTractorWheelToPump>();
    }
    return nullptr;
}

std::vector<RiloCore::ZoneBase*> BuildPlaces(Transform* tractor, const FixTractorLayout& layout) {
    std::vector<RiloCore::ZoneBase*> places;
    int number = 0;
    for (const FixTractorLayout::Place& art : layout.places) {
        GameObject* object =
            CreateCentred(std::string("Place ") + ToolID(art.tool) + " " + std::to_string(number++), tractor,
                          art.bounds.size(), CentreOnTractor(layout, art.bounds));
        GameObject* look = nullptr;
        if (!art.picture.empty()) {
            look = Farm::CreateFullScreen("Look", object->transform());
            AddPicture(look, art.picture);
        }
        GameObject* point =
            CreateCentred("ActionPoint", object->transform(), {}, PointInBox(art.bounds, art.point));
        object->AddComponent<engine::BoxCollider2D>(art.bounds.size());
        RiloCore::ActionZoneBase* place = AddPlaceComponent(object, art.tool, look);
        place->SetID(ToolID(art.tool));
        place->SetGroup(ToolGroup(layout, art.tool));
        place->SetActionPoint(point->transform());
        places.push_back(place);
    }
    return places;
}

FixTractorTool* AddToolComponent(GameObject* object, Tool tool) {
    switch (tool) {
        case Tool::ScrewDriver:
            return object->AddComponent<FixTractorScrewDriver>();
        case Tool::PaintBrush:
            return object->AddComponent<FixTractorPaintBrush>();
        case Tool::WheelPump:
            return object->AddComponent<FixTractorWheelPump>();
    }
    return nullptr;
}

// A tool waits in the panel row as its picture inside a bubble. Held, it shows its big picture with
// its working end at the tool's own position, where its collider is: that end is what touches a
// place and what goes to the place's action point.
std::vector<RiloCore::GroupedDragItemBase*> BuildTools(Transform* row, const FixTractorLayout& layout,
                                                       float cell) {
    std::vector<RiloCore::GroupedDragItemBase*> tools;
    for (const FixTractorLayout::ToolArt& art : layout.tools) {
        GameObject* object = CreateCentred(std::string("Tool ") + ToolID(art.tool), row, {cell, cell});
        GameObject* thumb = CreateCentred("Thumb", object->transform(), {cell, cell});
        BuildBubble(thumb->transform(), cell);
        const float thumbSide = cell * kThumbnailInBubble;
        CreatePicture("Picture", thumb->transform(), art.picture,
                      {thumbSide, thumbSide * art.size.y / art.size.x});
        // The big picture scales about the working end.
        GameObject* big = CreateCentred("Tool", object->transform(), {});
        const Vector2 pictureCentre =
            Vector2{art.size.x / 2 - art.tip.x, art.tip.y - art.size.y / 2} * kToolScale;
        CreatePicture("Picture", big->transform(), art.picture, art.size * kToolScale, pictureCentre);
        object->AddComponent<engine::BoxCollider2D>(Vector2{kToolColliderSide, kToolColliderSide});
        FixTractorTool* tool = AddToolComponent(object, art.tool);
        tool->SetID(ToolID(art.tool));
        tool->SetGroup(art.group);
        tool->SetImages(thumb, big);
        tool->SetDragPositionOffset(Vector2{art.tip.x - art.grip.x, art.grip.y - art.tip.y} *
                                    (kGripShare * kToolScale));
        tools.push_back(tool);
    }
    return tools;
}

// The yard and the tractor standing in it, under one object that the controller may lift.
GameObject* BuildTractor(Transform* scenery, const FixTractorLayout& layout, const Shape& shape) {
    const float yardScale =
        std::max(shape.playfield.x / shape.yardSize.x, shape.playfield.y / shape.yardSize.y);
    CreatePicture("Yard", scenery, &shape == &kUpright ? layout.yardUprightPicture : layout.yardPicture,
                  shape.yardSize * yardScale, shape.yardPlace);
    return CreatePicture("Tractor", scenery, layout.tractorPicture, layout.tractorSize, shape.tractorPlace);
}

void BuildFixTractor(bool autoplay) {
    const std::optional<FixTractorLayout> layout = FixTractorLayout::Load();
    const Shape& shape = RiloCore::Utils::IsPortrait() ? kUpright : kLandscape;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    GameObject* content = CreateCentred("Content", screen->transform(), shape.playfield);
    // The tools' panel under the parts' one: both wait at the same place until the tools' hides.
    RiloCore::DragItemsPanel* toolPanel = BuildPanel("ToolPanel", screen->transform(), shape);
    RiloCore::DragItemsPanel* partPanel = BuildPanel("PartPanel", screen->transform(), shape);
    Parts parts;
    std::vector<RiloCore::ZoneBase*> places;
    std::vector<RiloCore::GroupedDragItemBase*> tools;
    GameObject* scenery = CreateCentred("Scenery", content->transform(), shape.playfield);
    GameObject* tractor = nullptr;
    if (layout) {
        tractor = BuildTractor(scenery->transform(), *layout, shape);
        parts = BuildParts(tractor->transform(), partPanel->horizontalLayoutGroup()->transform(), *layout,
                           shape.panel.cell);
        places = BuildPlaces(tractor->transform(), *layout);
        tools = BuildTools(toolPanel->horizontalLayoutGroup()->transform(), *layout, shape.panel.cell);
    }
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());

    // The drag managers come first on the object, so the unused parts are on the tractor before the
    // controller scales the playfield and the big pictures of the parts and tools still in a panel.
    GameObject* managerObject = GameObject::Create("FixTractorManager", canvas->transform());
    auto* dragDropManager = managerObject->AddComponent<FixTractorDragDropManager>();
    dragDropManager->SetPanel(partPanel);
    dragDropManager->SetZones(parts.holes);
    dragDropManager->SetItems(parts.parts);
    auto* dragActionManager = managerObject->AddComponent<FixTractorDragActionManager>();
    dragActionManager->SetPanel(toolPanel);
    dragActionManager->SetZones(places);
    dragActionManager->SetItems(tools);
    auto* manager = managerObject->AddComponent<FixTractorManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetScreen(screen->rectTransform());
    manager->SetContent(content->transform());
    manager->SetScenery(scenery->transform(), tractor ? tractor->rectTransform() : nullptr);

    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<Farm::DragGameAutoPlayer>();
        player->AddDropManager(dragDropManager);
        player->AddActionManager(dragActionManager);
        player->SetClickBlocker(hud.clickBlocker);
    }
}

}  // namespace

void RegisterFixTractorScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::FixTractor, BuildFixTractor, autoplay);
}

}  // namespace FixTractor
