#include "minigames/puzzle/PuzzleScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/DragGameAutoPlayer.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "minigames/puzzle/PuzzleDragDropItem.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"
#include "minigames/puzzle/PuzzleDropZone.h"
#include "minigames/puzzle/PuzzleLayout.h"
#include "minigames/puzzle/PuzzleManager.h"

namespace Puzzle {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using Farm::AddPicture;
using Farm::CreateCentred;
using Farm::LoadSprite;

// Sizes in reference units of the canvas (2048 x 945 landscape, 945 x 2048 upright).
//
// The playfield is fitted to cover the screen, so it is made wider (landscape) or taller (upright)
// than any screen of that orientation: the covering then comes from the other side, and the board
// stays whole, with room above it for the progress bar and below it for the panel.
struct Shape {
    Vector2 playfield;
    Vector2 boardPlace;  // the board's centre from the playfield's
    float panelWidth;
    float cell;  // one piece's place in the panel row, the size of its bubble
    float rowSpacing;
    float hudRoom;   // kept free above the board for the progress bar
    float sideRoom;  // kept free beside the board: the corner buttons' band, or a margin upright
    float panelHeight = Farm::ITEM_PANEL_HEIGHT;
    int panelRows = 1;
    bool boardOnPanel = false;
};
// Upright the progress bar sits below the corner buttons' row (GameHud), so the board needs no
// room beside it.
constexpr Shape kLandscape{{3400, 1345}, {0, 100}, 1160, 216, 24, 24 + 120 + 16, Farm::GameHud::CORNER_ROOM};
constexpr Shape kUpright{{1720, 3900}, {0, 300}, 940, 204, 12, 200 + 120 * 0.7f + 24, 16};
// A tall phone has height to spare: the pieces wait in a tray of two rows of bigger bubbles, right
// under the board, instead of leaving empty sky and meadow around a board the width already limits.
constexpr float kTallCell = 264;
constexpr Shape kUprightTall{
    {1720, 3900}, {0, 300}, 940, kTallCell, 28, 200 + 120 * 0.7f + 24, 16, 2 * kTallCell + 28 + 2 * 40, 2,
    true};
// Screens at most this wide for their height (9:16 and taller) get the tray.
constexpr float kTallAspect = 0.6f;
// Between the board's frame and the panel.
constexpr float kPanelGap = 16;

// The picture frame around a board: a wooden border with a dark line on either side.
constexpr float kFrameWood = 18;
constexpr float kFrameLine = 5;
constexpr engine::Color kOutline{0x4a / 255.0f, 0x2c / 255.0f, 0x1a / 255.0f, 1};
constexpr engine::Color kWood{0xc9 / 255.0f, 0x8a / 255.0f, 0x4b / 255.0f, 1};

// How much of a bubble a thumbnail fills.
constexpr float kThumbnailInBubble = 0.68f;

void AddColour(GameObject* object, engine::Color colour) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->raycastTarget = false;
}

void BuildFrame(Transform* content, Vector2 boardSize, Vector2 place) {
    const float line = kFrameLine, wood = kFrameWood;
    AddColour(CreateCentred("FrameOutside", content, boardSize + Vector2{2, 2} * (wood + 2 * line), place),
              kOutline);
    AddColour(CreateCentred("FrameWood", content, boardSize + Vector2{2, 2} * (wood + line), place), kWood);
    AddColour(CreateCentred("FrameInside", content, boardSize + Vector2{2, 2} * line, place), kOutline);
}

// The piece as it waits in its hole until the first frame sends it to the panel: a bubble-sized
// cell with its bubble behind its picture, which the panel shows at the thumbnail scale.
PuzzleDragDropItem* BuildPiece(Transform* hole, const std::string& id, int group,
                               const PuzzleLayout::Hole& art, float cell) {
    GameObject* object = CreateCentred("Piece " + id, hole, {cell, cell});
    // Before the piece's drag component: a grab ends the wiggle before the piece records its start.
    object->AddComponent<RiloCore::ItemHint>();
    GameObject* bubble = CreateCentred("Bubble", object->transform(), {cell, cell});
    bubble->AddComponent<engine::ui::Image>()->sprite = LoadSprite("Art/Shell/bubble");
    GameObject* picture = CreateCentred("Picture", object->transform(), art.bounds.size());
    picture->AddComponent<engine::ui::Image>()->sprite = LoadSprite(art.piecePicture);

    auto* piece = object->AddComponent<PuzzleDragDropItem>();
    piece->SetID(id);
    piece->SetGroup(group);
    piece->SetImages(nullptr, picture);
    piece->SetBubble(bubble);
    piece->SetThumbScale(cell * kThumbnailInBubble / std::max(art.bounds.width, art.bounds.height));
    return piece;
}

struct Pieces {
    std::vector<RiloCore::ZoneBase*> zones;
    std::vector<RiloCore::GroupedDragItemBase*> items;
};

void BuildHoles(Transform* board, int group, const PuzzleLayout& layout, float cell, Pieces& pieces) {
    for (const PuzzleLayout::Hole& art : layout.boards[group].holes) {
        // Unique across the boards, so that a piece fits only its own hole.
        const std::string id = std::to_string(group) + "-" + art.id;
        GameObject* object =
            CreateCentred("Hole " + id, board, art.bounds.size(), layout.HoleCentreOnBoard(art));
        GameObject* picture = Farm::CreateFullScreen("Picture", object->transform());
        AddPicture(picture, art.holePicture)->raycastTarget = true;  // a tap shows which piece fits
        auto* hole = object->AddComponent<PuzzleDropZone>();
        hole->SetID(id);
        hole->SetGroup(group);
        hole->SetImage(picture);
        PuzzleDragDropItem* piece = BuildPiece(object->transform(), id, group, art, cell);
        hole->SetItem(piece);
        object->AddComponent<RiloCore::ZoneHint>()->SetItemHint(piece->GetComponent<RiloCore::ItemHint>());
        pieces.zones.push_back(hole);
        pieces.items.push_back(piece);
    }
}

// With the board down on the tray, the open sky between it and the progress bar gets a few clouds,
// kept clear of the bar.
void BuildSkyAboveBoard(Transform* content, const PuzzleLayout& layout, const Shape& shape) {
    const float boardTop = shape.boardPlace.y + layout.boardSize.y / 2 + kFrameWood + 2 * kFrameLine;
    struct Cloud {
        Vector2 place;  // from the middle of the board's top edge
        float scale;
    };
    for (const Cloud& c : {Cloud{{-470, 200}, 1.5f}, Cloud{{430, 330}, 1.2f}}) {
        GameObject* cloud =
            CreateCentred("SkyCloud", content, Vector2{280, 130} * c.scale, c.place + Vector2{0, boardTop});
        AddPicture(cloud, "Art/Scenery/cloud");
    }
}

std::vector<GameObject*> BuildBoards(Transform* content, const PuzzleLayout& layout, const Shape& shape,
                                     Pieces& pieces) {
    BuildFrame(content, layout.boardSize, shape.boardPlace);
    std::vector<GameObject*> boards;
    for (int group = 0; group < static_cast<int>(layout.boards.size()); ++group) {
        GameObject* board =
            CreateCentred("Board " + std::to_string(group), content, layout.boardSize, shape.boardPlace);
        AddPicture(board, layout.boards[group].picture);
        BuildHoles(board->transform(), group, layout, shape.cell, pieces);
        boards.push_back(board);
    }
    return boards;
}

void BuildPuzzle(bool autoplay) {
    const std::optional<PuzzleLayout> layout = PuzzleLayout::Load();
    const Shape& shape = !RiloCore::Utils::IsPortrait()                           ? kLandscape
                         : RiloCore::Utils::GetScreenAspectRatio() <= kTallAspect ? kUprightTall
                                                                                  : kUpright;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    // Sky and meadow behind the framed board.
    Farm::CreateBackground(screen->transform(), "selection_background");

    GameObject* content = CreateCentred("Content", screen->transform(), shape.playfield);
    Pieces pieces;
    std::vector<GameObject*> boards;
    if (layout && shape.boardOnPanel) BuildSkyAboveBoard(content->transform(), *layout, shape);
    if (layout) boards = BuildBoards(content->transform(), *layout, shape, pieces);
    RiloCore::DragItemsPanel* panel = Farm::BuildItemPanel(
        screen->transform(),
        {shape.panelWidth, shape.cell, shape.rowSpacing, shape.panelHeight, shape.panelRows});
    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());

    // The drag manager comes first on the object, so the pieces are in the panel before the
    // controller scales the playfield and, with it, the pieces' big pictures.
    GameObject* managerObject = GameObject::Create("PuzzleManager", canvas->transform());
    auto* dragDropManager = managerObject->AddComponent<PuzzleDragDropManager>();
    dragDropManager->SetPanel(panel);
    dragDropManager->SetZones(pieces.zones);
    dragDropManager->SetItems(pieces.items);
    dragDropManager->SetBoards(boards);
    auto* manager = managerObject->AddComponent<PuzzleManager>();
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetScreen(screen->rectTransform());
    manager->SetContent(content->transform());
    Farm::StagedDropGame::BoardRoom room;
    if (layout) room.framedBoard = layout->boardSize + Vector2{2, 2} * (kFrameWood + 2 * kFrameLine);
    room.boardPlace = shape.boardPlace;
    // A card preview has no corner parts to keep clear of.
    const bool hudShown = !Farm::HudCornersHidden();
    room.top = hudShown ? shape.hudRoom : kPanelGap;
    room.bottom = Farm::ITEM_PANEL_MARGIN + shape.panelHeight + kPanelGap;
    room.onPanel = shape.boardOnPanel;
    room.sides = hudShown ? shape.sideRoom : kPanelGap;
    manager->SetBoardRoom(room);

    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<Farm::DragGameAutoPlayer>();
        player->AddDropManager(dragDropManager);
        player->SetClickBlocker(hud.clickBlocker);
    }
}

}  // namespace

void RegisterPuzzleScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::Puzzle, BuildPuzzle, autoplay);
}

}  // namespace Puzzle
