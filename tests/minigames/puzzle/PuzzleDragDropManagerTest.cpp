/*
 * Builds a scene of three boards in code and checks what the drag-drop manager keeps, shuffles and
 * shows for a given random seed. ThreeBoards makes the holes, pieces and panel inside one
 * template, hands them to the manager and steps the world once, so its constructor returns with
 * the manager's start-up done. During that step a probe in the render phase notes which holes were
 * active. The tests then compare three views of the result: the manager's own lists, the
 * references in holes_ and the children of the panel's row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/System.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRuntime.h"
#include "minigames/puzzle/PuzzleDragDropItem.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"
#include "minigames/puzzle/PuzzleDropZone.h"

namespace {

using namespace engine;
using Puzzle::PuzzleDragDropItem;
using Puzzle::PuzzleDragDropManager;
using Puzzle::PuzzleDropZone;

// Calls back in the render phase of every frame.
class RenderProbe : public System {
  public:
    explicit RenderProbe(std::function<void()> probe) : probe_(std::move(probe)) {}
    // The phase needs no check, because the probe is registered for FramePhase::Render alone.
    void RunPhase(FramePhase) override { probe_(); }

  private:
    std::function<void()> probe_;
};

// Both references test false once their object is destroyed, which is how the tests tell a dropped
// hole from a kept one.
struct Hole {
    Ref<PuzzleDropZone> zone;
    Ref<PuzzleDragDropItem> piece;
};

// Three boards with 5, 6 and 3 holes, each hole holding its piece, and a panel, built in one go
// as a scene is; the manager's first frame has run.
class ThreeBoards {
  public:
    // The first two boards have more holes than the manager uses, 3 of 5 and 4 of 6 being kept,
    // while the last has only 3 and keeps them all.
    static constexpr int HOLES_PER_BOARD[PuzzleDragDropManager::GROUPS_AMOUNT] = {5, 6, 3};

    // The systems and the probe are installed before the canvas is built, and the step comes last,
    // so the probe sees the very first frame drawn. Both lambdas capture this, so the object has
    // to stay where it was constructed.
    explicit ThreeBoards(uint64_t seed) : w(WorldOptions{true, seed, 2048, 945}) {
        TweenSystem::Install(w.world());
        ui::UiRuntime::Install(w.world());
        w.world().AddSystem(std::make_unique<RenderProbe>([this] { RecordDrawnHoles(); }),
                            {FramePhase::Render});
        Instantiate(ObjectTemplate{"Canvas", true, [this](GameObject& canvas) { Build(canvas); }});
        w.Step();
    }

    // After the first frame the destroyed zones test false and are skipped, so this gives only the
    // holes that were kept.
    std::vector<Hole> HolesOfBoard(int group) const {
        std::vector<Hole> holes;
        for (const Hole& hole : holes_) {
            if (hole.zone && hole.zone->Group() == group) holes.push_back(hole);
        }
        return holes;
    }

    // Reads the manager's list and not holes_, so that the two can be checked against each other.
    // A zone listed twice would collapse into one ID and fail the size checks.
    std::set<std::string> KeptIDs(int group) const {
        std::set<std::string> ids;
        for (const auto& zone : manager->zones()) {
            if (zone && zone->Group() == group) ids.insert(zone->ID());
        }
        return ids;
    }

    // Declared first and therefore destroyed last, after the references below that point into it.
    farmtest::TestWorld w;
    PuzzleDragDropManager* manager = nullptr;
    RiloCore::DragItemsPanel* panel = nullptr;
    std::vector<Ref<GameObject>> boards;
    std::vector<Hole> holes_;
    // Holes whose object was active when the first frame was drawn.
    std::set<std::string> drawnHoles;
    // Set by the first render, so that later frames add nothing to drawnHoles.
    bool probed = false;

  private:
    void Build(GameObject& canvas) {
        canvas.AddComponent<ui::Canvas>();
        GameObject* panelObject = GameObject::CreateUI("Panel", canvas.transform());
        GameObject* rowObject = GameObject::CreateUI("Row", panelObject->transform());
        auto* row = rowObject->AddComponent<ui::HorizontalLayoutGroup>();
        row->SetEnabled(false);
        panel = panelObject->AddComponent<RiloCore::DragItemsPanel>();
        panel->SetHorizontalLayoutGroup(row);

        std::vector<RiloCore::ZoneBase*> zones;
        std::vector<RiloCore::GroupedDragItemBase*> items;
        std::vector<GameObject*> boardObjects;
        for (int group = 0; group < PuzzleDragDropManager::GROUPS_AMOUNT; ++group) {
            GameObject* board = GameObject::CreateUI("Board" + std::to_string(group), canvas.transform());
            boardObjects.push_back(board);
            boards.emplace_back(board);
            for (int i = 0; i < HOLES_PER_BOARD[group]; ++i) {
                // The fifth hole of board 1 gets "1-4". The ID is unique over all boards and
                // shared by hole and piece, which is what lets the tests match the two.
                const std::string id = std::to_string(group) + "-" + std::to_string(i);
                GameObject* holeObject = GameObject::CreateUI("Hole " + id, board->transform());
                GameObject* picture = GameObject::CreateUI("Picture", holeObject->transform());
                picture->AddComponent<ui::Image>();
                auto* zone = holeObject->AddComponent<PuzzleDropZone>();
                zone->SetID(id);
                zone->SetGroup(group);
                zone->SetImage(picture);
                // A piece starts as a child of its hole; by the end of the first frame the manager
                // has moved the kept ones into the panel's row.
                GameObject* pieceObject = GameObject::CreateUI("Piece " + id, holeObject->transform());
                GameObject* big = GameObject::CreateUI("Big", pieceObject->transform());
                big->AddComponent<ui::Image>();
                auto* piece = pieceObject->AddComponent<PuzzleDragDropItem>();
                piece->SetID(id);
                piece->SetGroup(group);
                piece->SetImages(nullptr, big);
                zone->SetItem(piece);
                zones.push_back(zone);
                items.push_back(piece);
                holes_.push_back({zone, piece});
            }
        }
        manager = GameObject::Create("Manager", canvas.transform())->AddComponent<PuzzleDragDropManager>();
        manager->SetPanel(panel);
        manager->SetZones(zones);
        manager->SetItems(items);
        manager->SetBoards(boardObjects);
    }

    // Looks at activeInHierarchy, as a kept hole on a hidden board is active itself but is not
    // drawn.
    void RecordDrawnHoles() {
        if (probed) return;
        probed = true;
        for (const Hole& hole : holes_) {
            if (hole.zone && hole.zone->gameObject()->activeInHierarchy()) drawnHoles.insert(hole.zone->ID());
        }
    }
};

// Which holes stay is random, so for the two larger boards only the number is fixed. Four of six
// holes can be chosen in 15 ways; more than two different choices over twelve seeds show that the
// seed matters.
TEST(PuzzleDragDropManager, KeepsARandomChoiceOfEachBoardsHolesAndDropsTheRestBeforeTheFirstDraw) {
    std::set<std::set<std::string>> choicesOfBoard1;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ThreeBoards b(seed);
        const std::set<std::string> kept0 = b.KeptIDs(0), kept1 = b.KeptIDs(1), kept2 = b.KeptIDs(2);
        EXPECT_EQ(kept0.size(), 3u) << "seed " << seed;
        EXPECT_EQ(kept1.size(), 4u) << "seed " << seed;
        // Fewer holes than the board may use: all stay.
        EXPECT_EQ(kept2, (std::set<std::string>{"2-0", "2-1", "2-2"})) << "seed " << seed;
        choicesOfBoard1.insert(kept1);

        // Pieces must be cut down by the same choice as holes: 3 + 4 + 3 = 10 IDs remain of 14 on
        // both sides.
        std::set<std::string> keptPieces;
        for (const auto& item : b.manager->items()) keptPieces.insert(item->ID());
        std::set<std::string> keptHoles = kept0;
        keptHoles.insert(kept1.begin(), kept1.end());
        keptHoles.insert(kept2.begin(), kept2.end());
        EXPECT_EQ(keptPieces, keptHoles) << "seed " << seed;
        for (const Hole& hole : b.holes_) {
            // What was dropped is gone after the first frame, and the first frame drew the shown
            // board's kept holes only.
            const bool kept = keptHoles.contains(hole.zone ? hole.zone->ID() : "");
            // A hole and its piece share one fate, so a piece that outlives its hole fails here
            // just as a surviving hole outside the manager's list does.
            EXPECT_EQ(static_cast<bool>(hole.zone), kept) << "seed " << seed;
            EXPECT_EQ(static_cast<bool>(hole.piece), kept) << "seed " << seed;
        }
        EXPECT_EQ(b.drawnHoles, kept0) << "seed " << seed;
    }
    EXPECT_GT(choicesOfBoard1.size(), 2u);
}

TEST(PuzzleDragDropManager, OffersTheFirstBoardsPiecesInTheRowInAShuffledOrder) {
    std::set<std::vector<std::string>> orders;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ThreeBoards b(seed);
        EXPECT_TRUE(b.boards[0]->activeSelf());
        EXPECT_FALSE(b.boards[1]->activeSelf());
        EXPECT_FALSE(b.boards[2]->activeSelf());
        Transform* row = b.panel->horizontalLayoutGroup()->transform();
        std::vector<std::string> rowOrder, shownInRow;
        for (int i = 0; i < row->childCount(); ++i) {
            GameObject* child = row->GetChild(i)->gameObject();
            rowOrder.push_back(child->name());
            if (child->activeSelf()) shownInRow.push_back(child->name());
        }
        // All 3 + 4 + 3 kept pieces sit in the row from the start; those of the two hidden boards
        // wait there inactive.
        EXPECT_EQ(rowOrder.size(), 10u);
        EXPECT_EQ(shownInRow.size(), 3u);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "Piece 0-4" gives 0, "Piece 1-0" gives npos.
        for (const std::string& name : shownInRow) EXPECT_EQ(name.rfind("Piece 0-", 0), 0u) << name;
        // The vector keeps the order, so the same pieces in another sequence count as a new entry.
        orders.insert(rowOrder);
    }
    EXPECT_GT(orders.size(), 6u);
}

// Goes straight to board 2 without filling the others, as its three holes are all kept whatever
// the seed.
TEST(PuzzleDragDropManager, ShowingAGroupShowsOnlyItsBoardAndAPlacedPieceTakesItsHoleAway) {
    ThreeBoards b(7);
    b.manager->ShowForGroup(2);
    EXPECT_FALSE(b.boards[0]->activeSelf());
    EXPECT_FALSE(b.boards[1]->activeSelf());
    EXPECT_TRUE(b.boards[2]->activeSelf());

    std::vector<int> completed;
    b.manager->OnGroupCompletedAction.Add([&](int group) { completed.push_back(group); });
    const std::vector<Hole> holes = b.HolesOfBoard(2);
    ASSERT_EQ(holes.size(), 3u);
    for (size_t i = 0; i < holes.size(); ++i) {
        // Does by hand what a drop would lead to: the piece is seated in the hole first, then the
        // fit is reported to the manager.
        holes[i].piece->SnapToDropZone(holes[i].zone.get(), false);
        b.manager->OnItemFitInsideDropZone(*holes[i].piece, *holes[i].zone);
        EXPECT_FALSE(holes[i].zone->gameObject()->activeSelf());
        // With three holes the count runs 0, 0, 1: completion is reported with the last piece, and
        // just once.
        EXPECT_EQ(completed.size(), i + 1 == holes.size() ? 1u : 0u);
    }
    EXPECT_EQ(completed, (std::vector<int>{2}));
}

}  // namespace
