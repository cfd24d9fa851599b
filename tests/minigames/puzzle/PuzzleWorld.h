#pragma once

#include <map>
#include <vector>

#include "drag/DropZone.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/puzzle/PuzzleDragDropItem.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"
#include "minigames/puzzle/PuzzleManager.h"
#include "minigames/puzzle/PuzzleScene.h"

namespace puzzletest {

using PuzzleWorldOptions = minigametest::GameSceneOptions;

// The Puzzle scene in a headless world with what the game runs on (see GameSceneWorld); its first
// frame has run.
class PuzzleWorld : public minigametest::GameSceneWorld {
  public:
    explicit PuzzleWorld(PuzzleWorldOptions options = {})
        : GameSceneWorld(options, Puzzle::RegisterPuzzleScene, "Puzzle"),
          manager(FindInScene<Puzzle::PuzzleManager>()) {}

    // The pieces of the play, by group.
    std::map<int, std::vector<Puzzle::PuzzleDragDropItem*>> PiecesByGroup() const {
        std::map<int, std::vector<Puzzle::PuzzleDragDropItem*>> groups;
        for (const auto& item : dragDrop()->items()) {
            if (auto* piece = dynamic_cast<Puzzle::PuzzleDragDropItem*>(item.get()))
                groups[piece->Group()].push_back(piece);
        }
        return groups;
    }

    Puzzle::PuzzleDragDropManager* dragDrop() const { return manager ? manager->dragDropManager() : nullptr; }

    // The pieces shown in the panel that are not placed yet.
    std::vector<Puzzle::PuzzleDragDropItem*> PiecesOnOffer() const {
        std::vector<Puzzle::PuzzleDragDropItem*> pieces;
        for (const auto& group : PiecesByGroup()) {
            for (auto* piece : group.second) {
                if (piece->gameObject()->activeInHierarchy() && !piece->InsideDropZone())
                    pieces.push_back(piece);
            }
        }
        return pieces;
    }

    RiloCore::DropZone* HoleOf(const Puzzle::PuzzleDragDropItem& piece) const {
        for (const auto& zone : dragDrop()->zones()) {
            if (zone && zone->ID() == piece.ID()) return dynamic_cast<RiloCore::DropZone*>(zone.get());
        }
        return nullptr;
    }

    // Picks the piece up in the panel, carries it to the point and lets go.
    void Drop(const Puzzle::PuzzleDragDropItem& piece, engine::Vector2 to) {
        const engine::Vector2 from = Centre(piece);
        finger.Press(from.x, from.y);
        finger.DragTo(to.x, to.y);
        finger.Release();
    }

    // Puts every piece on offer into its hole and lets the last one settle.
    void FillBoard() {
        for (auto* piece : PiecesOnOffer()) {
            Drop(*piece, Centre(*HoleOf(*piece)));
            w.Advance(0.3);
        }
    }

    Puzzle::PuzzleManager* manager = nullptr;
};

}  // namespace puzzletest
