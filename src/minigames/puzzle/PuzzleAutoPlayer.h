#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/AutoPlayer.h"

namespace engine {
class GameObject;
}

namespace RiloCore {
class DropZone;
}

namespace Puzzle {

class PuzzleDragDropItem;
class PuzzleDragDropManager;

// Plays the puzzle as a child would: picks a piece in the panel, carries it to its hole and lets
// go. Now and then it misses on purpose, dropping a piece far from every hole or on a hole of
// another piece, at most once per piece, so that every play still ends.
class PuzzleAutoPlayer : public Farm::AutoPlayer {
  public:
    static constexpr float MISS_CHANCE = 0.3f;
    // Drag speeds, in screen pixels per second.
    static constexpr float SLOWEST = 700;
    static constexpr float FASTEST = 1500;

    // Scene set-up.
    void SetGame(PuzzleDragDropManager* manager, engine::GameObject* clickBlocker);

  protected:
    void Start() override;
    bool IsInputBlocked() const override;

  private:
    engine::Routine Play();
    std::vector<PuzzleDragDropItem*> PiecesOnOffer() const;
    // Active holes that hold nothing.
    std::vector<RiloCore::DropZone*> FreeHoles() const;
    RiloCore::DropZone* HoleOf(const PuzzleDragDropItem& piece) const;
    // Where a deliberate miss of the piece lets go: another piece's hole, or far from every hole.
    engine::Vector2 MissPoint(const PuzzleDragDropItem& piece) const;
    engine::Vector2 FarFromEveryHole() const;

    engine::Ref<PuzzleDragDropManager> _manager;
    engine::Ref<engine::GameObject> _clickBlocker;
    std::set<std::string> _missed;
};

}  // namespace Puzzle
